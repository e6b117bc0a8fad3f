/*
 * Keeps a renderer's fields and its entry in the scene's MeshDrawList in step. OnEnable joins the
 * list, which sets list_ and slot_; while list_ is set, the material and colour setters write both
 * copies. At other times they change the fields alone, and the next Join copies those in.
 */
#include "engine/visual/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/track/Track.h"
#include "engine/visual/Material.h"
#include "engine/visual/MeshDrawList.h"
#include "engine/visual/MeshShapes.h"
#include "engine/visual/VertexShaders.h"

namespace engine::visual {

// Checks the shape and material held at this moment; a later SetMesh or SetMaterial is not
// checked.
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

void MeshRenderer::SetMaterial(const Material* material) {
  _material = material;
  if (list_) list_->materials[slot_] = material;
}

void MeshRenderer::SetColor(Color color) {
  _color = color;
  _ownColor = true;
  if (!list_) return;
  list_->ownColors[slot_] = color;
  list_->hasOwnColor[slot_] = 1;
}

void MeshRenderer::ClearOwnColor() {
  // The old colour stays in _color and in the list but is ignored, as readers look at the flag
  // first.
  _ownColor = false;
  if (list_) list_->hasOwnColor[slot_] = 0;
}

void MeshRenderer::OnEnable() { GetGameObject().GetScene().Service<MeshDrawList>().Join(*this); }

void MeshRenderer::OnDisable() {
  if (list_) list_->Leave(*this);
}

track::Track* MeshRenderer::TubeTrack() const {
  // A track that was set wins over the one on this object.
  if (track::Track* t = _track.Get()) return t;
  return GetGameObject().GetComponent<track::Track>();
}

}  // namespace engine::visual
