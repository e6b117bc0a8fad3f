/*
 * Builds the GLSL text of the renderer's shader stages by joining embedded pieces in a set order.
 * Texts that do not vary are joined once at startup; those that take a caller's piece are joined
 * on each call, with a default piece used when it is empty.
 */
#include "engine/render/ShaderSources.h"

#include "engine/render/EmbeddedShaders.h"

namespace engine::render::shaders {
namespace {

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

}  // namespace

// The version piece leads each list because GLSL wants #version before any other code. These
// strings are filled by dynamic initialization, so a global initializer in another source file
// cannot count on them being ready.
const std::string MeshFragment = Join({glsl::Version, glsl::Fog, glsl::Light, glsl::MeshFragment});
const std::string ParticleVertex = Join({glsl::Version, glsl::Corner, glsl::ParticleVertex});
const std::string ParticleFragment = Join({glsl::Version, glsl::Fog, glsl::ParticleFragment});
const std::string QuadVertex = Join({glsl::Version, glsl::QuadVertex});
const std::string QuadFragment = Join({glsl::Version, glsl::Fog, glsl::QuadFragment});

std::string SkyShadowVertex(std::string_view impostor) {
  return Join({glsl::Version, glsl::Fog, glsl::Corner, glsl::SkyVertex,
               impostor.empty() ? glsl::NoImpostorVertex : impostor, glsl::ShadowVertex});
}

std::string SkyShadowFragment(std::string_view impostor) {
  return Join({glsl::Version, glsl::Fog, glsl::Light, glsl::SkyFragment,
               impostor.empty() ? glsl::NoImpostorFragment : impostor, glsl::ShadowFragment});
}

std::string MeshVertex(std::string_view deform) {
  return Join({glsl::Version, glsl::MeshVertex, deform.empty() ? glsl::StillVertices : deform});
}

}  // namespace engine::render::shaders
