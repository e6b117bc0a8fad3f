#include "engine/visual/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/track/Track.h"
#include "engine/visual/Material.h"
#include "engine/visual/MeshShapes.h"
#include "engine/visual/VertexShaders.h"

namespace engine::visual {

void MeshRenderer::Awake() {
  auto where = [this] { return "MeshRenderer on \"" + GetGameObject().Name() + "\": "; };
  if (!MeshShapes::Find(_mesh.shape))
    Log::Error(where() + "no mesh shape named \"" + _mesh.shape + "\"; it draws nothing");
  if (_material && !_material->VertexShader().empty() && !VertexShaders::Find(_material->VertexShader()))
    Log::Error(where() + "no vertex shader named \"" + _material->VertexShader() + "\"; its mesh is drawn unmoved");
}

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
