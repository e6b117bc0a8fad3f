/*
 * Carries a rectangle reaching half the size either way from the origin through the object's
 * transform.
 */
#include "engine/ui/Sprite.h"

namespace engine::ui {

Quad3 Sprite::WorldCorners() const { return ui::WorldCorners(GetTransform(), {-_size * 0.5f, _size * 0.5f}); }

}  // namespace engine::ui
