#pragma once
#include <string>

namespace engine::render::shaders {

// GLSL ES 3.00 sources of the renderer's programs. Vertex attribute locations are fixed in the
// sources and matched by the passes that feed them.
extern const std::string MeshVertex, MeshFragment;
extern const std::string SkyVertex, SkyFragment;
extern const std::string ShadowVertex, ShadowFragment;
extern const std::string ParticleVertex, ParticleFragment;
extern const std::string QuadVertex, QuadFragment;

}  // namespace engine::render::shaders
