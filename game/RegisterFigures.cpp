#include "RegisterTypes.h"

#include "Figures/HumanFigure.h"
#include "Figures/TrackTube.h"
#include "engine/visual/MeshShapes.h"
#include "engine/visual/VertexShaders.h"

namespace game {

void RegisterFigures() {
  using engine::visual::MeshShapes;
  MeshShapes::Add("Human", Figures::BuildHumanShape, {Figures::BuildCoarseHumanShape, Figures::CoarseHumanBeyond});
  MeshShapes::AddAlongTrack("TrackTube", Figures::BuildTrackTubeShape);
  engine::visual::VertexShaders::Add("HumanFigure", Figures::HumanFigureShader(), Figures::HumanFigureParameters);
}

}  // namespace game
