/*
 * Holds a pointer to the scene's sky material without owning it, and works out the gradient afresh
 * on each request.
 */
#include "engine/visual/Sky.h"

#include "engine/visual/SkyMaterial.h"

namespace engine::visual {

void Sky::SetCurrent(const Material* skyMaterial) {
  if (skyMaterial) current_ = skyMaterial;
}

Sky::Colors Sky::CurrentColors() const {
  if (!current_) {
    static const SkyMaterial clearDay;
    return {clearDay.TopColor(), clearDay.HorizonColor()};
  }
  if (auto* sky = dynamic_cast<const SkyMaterial*>(current_)) return {sky->TopColor(), sky->HorizonColor()};
  const Color c = current_->GetColor();
  // Moves 35% of the way to white: a channel of 0.2 becomes 0.2 + 0.8 * 0.35 = 0.48.
  return {c, math::Lerp(c, Color(1, 1, 1, 1), 0.35f)};
}

}  // namespace engine::visual
