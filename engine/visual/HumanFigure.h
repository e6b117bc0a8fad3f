#pragma once
#include "engine/visual/MeshData.h"

namespace engine::visual {

// The low-poly person: legs, a torso, arms and a head, each part tagged with its joint (hips,
// shoulders, neck) so the vertex shader can pose thousands of them in one draw. `height` is the
// distance from the soles to the top of the head; the figure stands on the origin facing +z.
MeshData BuildHumanFigure(float height);

// The poses the renderer knows, chosen by the name of the animator's current state; any other
// state (or no animator) stands idle.
enum class HumanPose : int { Idle = 0, Run, Greet, Jump, Flip, Swim, Cheer };

HumanPose PoseForState(int stateId);

}  // namespace engine::visual
