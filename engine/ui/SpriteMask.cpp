/*
 * Looks a sprite up by address in the mask's list, so an empty list masks nothing, and spans the
 * mask's rectangle evenly about its origin.
 */
#include "engine/ui/SpriteMask.h"

#include <algorithm>

#include "engine/ui/Sprite.h"

namespace engine::ui {

bool SpriteMask::Masks(const Sprite& sprite) const {
  return std::any_of(_maskedSprites.begin(), _maskedSprites.end(), [&](const Ref<Sprite>& s) { return s == &sprite; });
}

Quad3 SpriteMask::WorldCorners() const { return ui::WorldCorners(GetTransform(), {-_size * 0.5f, _size * 0.5f}); }

}  // namespace engine::ui
