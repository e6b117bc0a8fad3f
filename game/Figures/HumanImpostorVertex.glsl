// The far figure's quad: where the ends of its parts are on it in its pose, for
// HumanImpostorFragment, and how far they reach. HumanPose comes before this text.
// vParts: the head's centre, the torso's bottom and top, each leg's foot and top (left, right),
// each arm's hand and top (left, right), then the figure's height and the torso's tilt. vTilts:
// the legs' and arms' tilts (left, right). A tilt is how far a part's axis, from its bottom to
// its top, leans towards the camera (the cosine between them).
flat out vec4 vParts[6];
flat out vec4 vTilts;

// Where a point of a part of a figure one unit tall goes, the figure `height` tall.
vec3 Placed(int part, Pose pose, vec3 joint, vec3 point, float height) {
  vec3 p = point * height, n = vec3(0.0);
  Turn(part, pose, joint * height, height, p, n);
  return p;
}

float Tilt(vec3 bottom, vec3 top, vec3 towards) {
  vec3 axis = top - bottom;
  return dot(axis, towards) / max(length(axis), 1e-6);
}

vec4 ImpostorBox(vec3 across, vec3 upward, vec4 parameters) {
  float h = parameters.w;
  Pose pose = PoseOf(int(parameters.x + 0.5), parameters.y, parameters.z);
  vec3 hip = vec3(LegSide, HipHeight, 0.0), shoulder = vec3(ArmSide, ShoulderHeight, 0.0);
  vec3 left = vec3(-1.0, 1.0, 1.0);
  vec3 ends[11];
  ends[0] = Placed(Head, pose, vec3(0.0, NeckHeight, 0.0), vec3(0.0, HeadHeight, 0.0), h);
  ends[1] = Placed(Torso, pose, vec3(0.0, HipHeight, 0.0), vec3(0.0, TorsoShape.x, 0.0), h);
  ends[2] = Placed(Torso, pose, vec3(0.0, HipHeight, 0.0), vec3(0.0, TorsoShape.y, 0.0), h);
  ends[3] = Placed(LeftLeg, pose, hip * left, vec3(-LegSide, LegShape.x, 0.0), h);
  ends[4] = Placed(LeftLeg, pose, hip * left, vec3(-LegSide, LegShape.y, 0.0), h);
  ends[5] = Placed(RightLeg, pose, hip, vec3(LegSide, LegShape.x, 0.0), h);
  ends[6] = Placed(RightLeg, pose, hip, vec3(LegSide, LegShape.y, 0.0), h);
  ends[7] = Placed(LeftArm, pose, shoulder * left, vec3(-ArmSide, ArmShape.x, 0.0), h);
  ends[8] = Placed(LeftArm, pose, shoulder * left, vec3(-ArmSide, ArmShape.y, 0.0), h);
  ends[9] = Placed(RightArm, pose, shoulder, vec3(ArmSide, ArmShape.x, 0.0), h);
  ends[10] = Placed(RightArm, pose, shoulder, vec3(ArmSide, ArmShape.y, 0.0), h);
  vec2 onQuad[11];
  for (int i = 0; i < 11; ++i) onQuad[i] = vec2(dot(ends[i], across), dot(ends[i], upward));
  vec2 lo = onQuad[0], hi = onQuad[0];
  for (int i = 1; i < 11; ++i) {
    lo = min(lo, onQuad[i]);
    hi = max(hi, onQuad[i]);
  }
  for (int i = 0; i < 5; ++i) vParts[i] = vec4(onQuad[2 * i], onQuad[2 * i + 1]);
  vec3 towards = cross(upward, across);
  vParts[5] = vec4(onQuad[10], h, Tilt(ends[1], ends[2], towards));
  vTilts = vec4(Tilt(ends[3], ends[4], towards), Tilt(ends[5], ends[6], towards), Tilt(ends[7], ends[8], towards),
                Tilt(ends[9], ends[10], towards));
  // The torso's top is the widest of the parts.
  float reach = TorsoShape.w * h;
  return vec4(lo - reach, hi + reach);
}
