#pragma once
#include <string_view>

#include "engine/math/Math.h"
#include "engine/visual/MeshData.h"
#include "engine/visual/MeshDescription.h"
#include "engine/visual/MeshShapes.h"

namespace engine::visual {
class MeshRenderer;
}

namespace Figures {

// Parts of the human figure, each turned about its own joint when the figure is posed: the group
// of its vertices, as the vertex shader reads them.
enum class BodyPart : int { None = 0, Torso, Head, LeftArm, RightArm, LeftLeg, RightLeg };

// The low-poly person: legs, a torso, arms and a head, each part tagged with its joint (hips,
// shoulders, neck) so the vertex shader can pose thousands of them in one draw. `height` is the
// distance from the soles to the top of the head; the figure stands on the origin facing +z. Its
// bounds allow for raised arms, and its shadow is a little narrower than the figure is tall.
engine::visual::MeshData BuildHumanFigure(float height);
// The "Human" shape: a figure `height` tall, drawn as its impostor beyond this many radii of its
// bounds from the camera (some 40 times its height away, some 20 pixels tall on a phone's screen):
// where the crowd is a few pixels a head, posing its vertices is most of a frame.
engine::visual::MeshData BuildHumanShape(const engine::visual::MeshDescription& description);
inline constexpr float FarHumanBeyond = 60;

// The poses of the figure's vertex shader, chosen by the name of the animator's current state;
// any other state (or no animator) stands idle.
enum class HumanPose : int { Idle = 0, Run, Greet, Jump, Flip, Swim, Cheer };

HumanPose PoseForState(int stateId);

// The figure's vertex shader (HumanPose.glsl and HumanFigure.glsl) after the parts' and poses'
// numbers and the figure's proportions, so that the shader and this file share them.
std::string_view HumanFigureShader();
// The far figure: the same parts in the same pose, drawn on a quad facing the camera
// (HumanImpostorVertex.glsl and HumanImpostorFragment.glsl), posed by HumanFigureParameters.
const engine::visual::MeshShapes::Impostor& HumanImpostor();

// What the figure's vertex shader gets for one renderer: the pose of the Animator on its object
// or the nearest one above it, the time in that state, the animator's "CheerType" and the
// figure's height. Without an enabled animator the figure stands idle.
engine::vec4 HumanFigureParameters(const engine::visual::MeshRenderer& renderer);

}  // namespace Figures
