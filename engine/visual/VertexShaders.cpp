/*
 * Keeps the vertex shaders in one process-wide map that Add fills and Find reads.
 */
#include "engine/visual/VertexShaders.h"

#include <functional>
#include <map>

namespace engine::visual {
namespace {

std::map<std::string, VertexShaders::Shader, std::less<>>& Table() {
  // Built on first use, so Add works even during static initialisation.
  static std::map<std::string, VertexShaders::Shader, std::less<>> table;
  return table;
}

}  // namespace

void VertexShaders::Add(std::string name, std::string_view deform, Parameters parameters) {
  // Replacing a shader reuses its map node, so pointers Find returned earlier stay valid and show
  // the new one.
  Table()[std::move(name)] = {deform, parameters};
}

const VertexShaders::Shader* VertexShaders::Find(std::string_view name) {
  const auto& table = Table();
  auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace engine::visual
