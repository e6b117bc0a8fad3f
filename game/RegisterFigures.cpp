/*
 * Gives the engine the builders for the human and track shapes and the human's vertex shader. The
 * calls are static, so unlike the other registration functions this one needs no registry.
 */
#include "RegisterTypes.h"

#include "Figures/HumanFigure.h"
#include "Figures/TrackTube.h"
#include "engine/visual/MeshShapes.h"
#include "engine/visual/VertexShaders.h"

namespace game {

void RegisterFigures() {
  using engine::visual::MeshShapes;
  MeshShapes::Add("Human", Figures::BuildHumanShape, {&Figures::HumanImpostor(), Figures::FarHumanBeyond});
  MeshShapes::AddAlongTrack("TrackTube", Figures::BuildTrackTubeShape);
  engine::visual::VertexShaders::Add("HumanFigure", Figures::HumanFigureShader(), Figures::HumanFigureParameters);
}

}  // namespace game
