#include "engine/render/SceneItems.h"

#include "engine/core/Scene.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteMask.h"
#include "engine/ui/WorldTextLabel.h"
#include "engine/visual/MeshRenderer.h"

namespace engine::render {

void SceneItems::Collect(const Scene& scene) {
  meshes.clear();
  labels.clear();
  overlayLabels.clear();
  particles.clear();
  sprites.clear();
  masks.clear();
  for (const Transform* root : scene.Roots()) Visit(root->GetGameObject());
}

void SceneItems::Visit(const GameObject& object) {
  if (!object.ActiveInHierarchy() || object.IsPendingDestroy()) return;
  for (const auto& c : object.Components()) {
    if (!c->Enabled()) continue;
    Component* component = c.get();
    if (auto* m = dynamic_cast<const visual::MeshRenderer*>(component))
      meshes.push_back(m);
    else if (auto* l = dynamic_cast<ui::WorldTextLabel*>(component))
      (l->Overlay() ? overlayLabels : labels).push_back(l);
    else if (auto* p = dynamic_cast<const fx::ParticleEffect*>(component))
      particles.push_back(p);
    else if (auto* s = dynamic_cast<const ui::Sprite*>(component))
      sprites.push_back(s);
    else if (auto* k = dynamic_cast<const ui::SpriteMask*>(component))
      masks.push_back(k);
  }
  for (const Transform* child : object.GetTransform().Children()) Visit(child->GetGameObject());
}

}  // namespace engine::render
