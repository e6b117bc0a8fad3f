// The human figure's poses, for its vertex shader and its far figure: a pose of a kind at a time
// in it, and where it turns a point of a body part. The parts' and poses' numbers (Torso, ...,
// Idle, Run, ...) and the figure's proportions (HipHeight, ...) come before this text, from
// HumanFigure.cpp.

mat3 RotX(float a) { float c = cos(a), s = sin(a); return mat3(1.0, 0.0, 0.0, 0.0, c, s, 0.0, -s, c); }
mat3 RotZ(float a) { float c = cos(a), s = sin(a); return mat3(c, s, 0.0, -s, c, 0.0, 0.0, 0.0, 1.0); }

// Angles in radians. Swings turn a limb forwards from hanging down, raises lift an arm out to
// its side; lean tips the upper body forwards about the hips; lift raises the whole figure, in
// heights. x is the left limb, y the right one.
struct Pose {
  float lean;
  float lift;
  vec2 armSwing;
  vec2 armRaise;
  vec2 legSwing;
};

Pose Blend(Pose a, Pose b, float t) {
  return Pose(mix(a.lean, b.lean, t), mix(a.lift, b.lift, t), mix(a.armSwing, b.armSwing, t),
              mix(a.armRaise, b.armRaise, t), mix(a.legSwing, b.legSwing, t));
}

// A software renderer runs every branch for every vertex, so each sine is taken once, at the rate of
// the instance's own pose: every moving pose but the cheer swings with one sine, and the cheer
// blends two of its three poses, which take three sines between them.
Pose PoseOf(int kind, float t, float cheer) {
  float k = clamp(cheer, 0.0, 2.0);
  bool armsUp = k < 1.0;  // the cheer's arms up and clapping, else clapping and waving
  float rate = 2.0;
  if (kind == Run) rate = 15.0;
  if (kind == Greet) rate = 10.0;
  if (kind == Swim) rate = 12.0;
  if (kind == Cheer) rate = armsUp ? 12.0 : 8.0;
  float s = sin(t * rate);
  float hop = sin(t * (armsUp ? 6.0 : 4.0));
  float clap = sin(t * 14.0);
  if (kind == Run) return Pose(0.22, abs(s) * 0.04, vec2(-s, s) * 0.75, vec2(0.15), vec2(s, -s) * 0.8);
  if (kind == Greet) return Pose(0.0, 0.0, vec2(0.0, 0.3), vec2(0.15, 2.55 + 0.35 * s), vec2(0.0));
  if (kind == Jump) return Pose(-0.1, 0.0, vec2(0.3), vec2(2.6), vec2(0.6, -0.3));
  if (kind == Flip) return Pose(0.55, 0.0, vec2(1.2), vec2(0.25), vec2(1.9));
  if (kind == Swim) {
    float kick = s * 0.2;
    return Pose(0.0, 0.0, vec2(3.0), vec2(0.12), vec2(kick, -kick));
  }
  if (kind == Cheer) {
    Pose clapping = Pose(0.1, abs(clap) * 0.03, vec2(1.35), vec2(-0.1 + 0.3 * clap), vec2(0.0));
    // Not a ?: choice: WebGL's shader compiler refuses one between structures.
    if (armsUp) return Blend(Pose(0.0, abs(hop) * 0.12, vec2(0.2), vec2(2.7 + 0.25 * s), vec2(0.0)), clapping, k);
    Pose waving = Pose(-0.05, abs(hop) * 0.08, vec2(0.0), vec2(2.3 - 0.5 * s, 2.3 + 0.5 * s), vec2(0.1 * s, -0.1 * s));
    return Blend(clapping, waving, k - 1.0);
  }
  return Pose(0.0, 0.0, vec2(0.0), vec2(0.1 + 0.03 * s), vec2(0.0));
}

// Turns a point of `part` (and its normal) as the pose turns that part about its joint, and the
// upper body about the hips; the figure is `height` tall.
void Turn(int part, Pose pose, vec3 joint, float height, inout vec3 p, inout vec3 n) {
  // One limb's turns, so that one swing and one raise are taken whatever the part.
  float swing = 0.0, raise = 0.0;
  if (part == LeftArm) { swing = -pose.armSwing.x; raise = -pose.armRaise.x; }
  if (part == RightArm) { swing = -pose.armSwing.y; raise = pose.armRaise.y; }
  if (part == LeftLeg) swing = -pose.legSwing.x;
  if (part == RightLeg) swing = -pose.legSwing.y;
  mat3 swung = RotX(swing);
  mat3 r = mat3(1.0);
  if (part == LeftLeg || part == RightLeg) r = swung;
  if (part == LeftArm || part == RightArm) r = RotZ(raise) * swung;
  p = joint + r * (p - joint);
  n = r * n;
  if (part != LeftLeg && part != RightLeg) {
    vec3 hip = vec3(0.0, HipHeight * height, 0.0);
    mat3 lean = RotX(pose.lean);
    p = hip + lean * (p - hip);
    n = lean * n;
  }
  p.y += pose.lift * height;
}
