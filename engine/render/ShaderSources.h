#pragma once
#include <string>
#include <string_view>

namespace engine::render::shaders {

// GLSL ES 3.00 sources of the renderer's programs, put together from the files in shaders/.
// Vertex attribute locations are fixed in the sources and matched by the passes that feed them.
extern const std::string MeshFragment;
// The sky, the round shadows and the far figures, drawn together: the sky is the first instance.
// The figures are drawn by a shape's impostor (see visual::MeshShapes); empty texts draw none.
std::string SkyShadowVertex(std::string_view impostor);
std::string SkyShadowFragment(std::string_view impostor);
extern const std::string ParticleVertex, ParticleFragment;
extern const std::string QuadVertex, QuadFragment;

// The mesh vertex shader with the Deform function of a material's own vertex shader; empty
// `deform` gives the plain one.
std::string MeshVertex(std::string_view deform);

}  // namespace engine::render::shaders
