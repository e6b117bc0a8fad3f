/*
 * Holds the one table that Add, AddAlongTrack and Find share. Each way of adding fills its own
 * build function and leaves the other null, which tells the two kinds of shape apart.
 */
#include "engine/visual/MeshShapes.h"

#include <functional>
#include <map>

#include "engine/visual/ProceduralMeshes.h"

namespace engine::visual {
namespace {

// Made on first use, so it is ready however early a shape is added. The transparent std::less<>
// lets Find search with a string_view.
std::map<std::string, MeshShapes::Shape, std::less<>>& Table() {
  static std::map<std::string, MeshShapes::Shape, std::less<>> table{
      {"Box", {BuildBox}},       {"Sphere", {BuildSphere}}, {"Capsule", {BuildCapsule}}, {"Cylinder", {BuildCylinder}},
      {"Plane", {BuildPlane}},   {"Quad", {BuildQuad}},     {"Ring", {BuildRing}}};
  return table;
}

}  // namespace

void MeshShapes::Add(std::string name, Build build, Far far) { Table()[std::move(name)] = {build, nullptr, far}; }

void MeshShapes::AddAlongTrack(std::string name, BuildAlongTrack build) {
  Table()[std::move(name)] = {nullptr, build, {}};
}

const MeshShapes::Shape* MeshShapes::Find(std::string_view name) {
  const auto& table = Table();
  auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace engine::visual
