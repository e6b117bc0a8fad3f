#include "engine/visual/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/track/Track.h"
#include "engine/visual/Material.h"

namespace engine::visual {

Color MeshRenderer::GetColor() const {
  if (_ownColor) return _color;
  return _material ? _material->GetColor() : Color(1, 1, 1, 1);
}

void MeshRenderer::SetColor(Color color) {
  _color = color;
  _ownColor = true;
}

track::Track* MeshRenderer::TubeTrack() const {
  if (track::Track* t = _track.Get()) return t;
  return GetGameObject().GetComponent<track::Track>();
}

}  // namespace engine::visual
