/*
 * Builds tweens that read the shown colour through GetColor and write through SetColor, so the
 * material shared with other renderers is never touched.
 */
#include "engine/visual/MaterialTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/visual/MeshRenderer.h"

namespace engine::visual {

tween::Tween ColorTo(MeshRenderer& renderer, Color end, float duration) {
  MeshRenderer* r = &renderer;
  return tween::To([r] { return r->GetColor(); }, [r](Color c) { r->SetColor(c); }, end, duration, renderer.Life())
      .SetTarget(&renderer);
}

tween::Tween FadeTo(MeshRenderer& renderer, float alpha, float duration) {
  MeshRenderer* r = &renderer;
  return tween::To([r] { return r->GetColor().a; },
                   [r](float a) {
                     // Read again at every step, so a change made meanwhile to red, green or blue
                     // is kept.
                     Color c = r->GetColor();
                     c.a = a;
                     r->SetColor(c);
                   },
                   alpha, duration, renderer.Life())
      .SetTarget(&renderer);
}

}  // namespace engine::visual
