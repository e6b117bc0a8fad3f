#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"
#include "engine/track/Track.h"
#include "engine/visual/MeshDescription.h"

namespace engine::visual {

class Material;
class MeshDrawList;

// Draws a procedural mesh at its object's placement with a material. Its own colour, once set,
// replaces the material's colour for this renderer alone (stairs lit step by step, fans in
// their colours, scenery fading out), so the shared material is never changed. Renderers of
// the same mesh and material are drawn together in one instanced draw. While it is enabled on an
// active object it is a member of its scene's MeshDrawList, which is what gets drawn.
//
// A shape made along a track (see MeshShapes) follows `track`, or the Track on this object when
// none is set, and is drawn at that track's placement.
class MeshRenderer : public Component {
 public:
  static void Reflect(data::TypeBuilder<MeshRenderer>& b);

  // Says in the log when its shape or its material's vertex shader names nothing known: such a
  // renderer draws nothing, or draws its mesh unmoved.
  void Awake() override;

  const MeshDescription& Mesh() const { return _mesh; }
  void SetMesh(const MeshDescription& mesh) { _mesh = mesh; }
  const Material* GetMaterial() const { return _material; }
  void SetMaterial(const Material* material);

  // The own colour when there is one, else the material's colour (white without a material).
  Color GetColor() const;
  // Gives this renderer its own colour.
  void SetColor(Color color);
  bool HasOwnColor() const { return _ownColor; }
  // Back to the material's colour.
  void ClearOwnColor();

  // A soft round shadow on the ground under the object.
  bool CastShadow() const { return _castShadow; }
  void SetCastShadow(bool cast) { _castShadow = cast; }

  void SetTrack(track::Track* track) { _track = track; }
  // The track a shape made along a track follows; null when there is none.
  track::Track* TubeTrack() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class MeshDrawList;

  MeshDescription _mesh;
  const Material* _material = nullptr;
  Color _color{1, 1, 1, 1};
  bool _ownColor = false;
  bool _castShadow = false;
  Ref<track::Track> _track;
  MeshDrawList* list_ = nullptr;  // while a member
  std::uint32_t slot_ = 0;
};

}  // namespace engine::visual
