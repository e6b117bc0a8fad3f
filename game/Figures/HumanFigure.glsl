// The human figure's vertex shader: every vertex knows its body part (the group of aPivot) and
// that part's joint (its pivot), and each instance carries its pose, the time in it, its cheer
// type and the figure's height (iParameters). The parts' and poses' numbers (Torso, ..., Idle,
// Run, ...) and HipHeight come before this text, from HumanFigure.cpp.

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

Pose CheerPose(float t, float type) {
  float pump = sin(t * 12.0);
  Pose armsUp = Pose(0.0, abs(sin(t * 6.0)) * 0.12, vec2(0.2), vec2(2.7 + 0.25 * pump), vec2(0.0));
  float clap = sin(t * 14.0);
  Pose clapping = Pose(0.1, abs(clap) * 0.03, vec2(1.35), vec2(-0.1 + 0.3 * clap), vec2(0.0));
  float wave = sin(t * 8.0);
  Pose waving = Pose(-0.05, abs(sin(t * 4.0)) * 0.08, vec2(0.0), vec2(2.3 - 0.5 * wave, 2.3 + 0.5 * wave),
                     vec2(0.1 * wave, -0.1 * wave));
  float k = clamp(type, 0.0, 2.0);
  // Not a ?: choice: WebGL's shader compiler refuses one between structures.
  if (k < 1.0) return Blend(armsUp, clapping, k);
  return Blend(clapping, waving, k - 1.0);
}

Pose PoseOf(int kind, float t, float cheer) {
  if (kind == Run) {
    float s = sin(t * 15.0);
    return Pose(0.22, abs(s) * 0.04, vec2(-s, s) * 0.75, vec2(0.15), vec2(s, -s) * 0.8);
  }
  if (kind == Greet) {
    float w = sin(t * 10.0);
    return Pose(0.0, 0.0, vec2(0.0, 0.3), vec2(0.15, 2.55 + 0.35 * w), vec2(0.0));
  }
  if (kind == Jump) return Pose(-0.1, 0.0, vec2(0.3), vec2(2.6), vec2(0.6, -0.3));
  if (kind == Flip) return Pose(0.55, 0.0, vec2(1.2), vec2(0.25), vec2(1.9));
  if (kind == Swim) {
    float kick = sin(t * 12.0) * 0.2;
    return Pose(0.0, 0.0, vec2(3.0), vec2(0.12), vec2(kick, -kick));
  }
  if (kind == Cheer) return CheerPose(t, cheer);
  return Pose(0.0, 0.0, vec2(0.0), vec2(0.1 + 0.03 * sin(t * 2.0)), vec2(0.0));
}

void Deform(inout vec3 p, inout vec3 n) {
  int part = int(aPivot.w + 0.5);
  if (part == 0) return;
  float height = iParameters.w;
  Pose pose = PoseOf(int(iParameters.x + 0.5), iParameters.y, iParameters.z);
  mat3 r = mat3(1.0);
  if (part == LeftArm) r = RotZ(-pose.armRaise.x) * RotX(-pose.armSwing.x);
  if (part == RightArm) r = RotZ(pose.armRaise.y) * RotX(-pose.armSwing.y);
  if (part == LeftLeg) r = RotX(-pose.legSwing.x);
  if (part == RightLeg) r = RotX(-pose.legSwing.y);
  p = aPivot.xyz + r * (p - aPivot.xyz);
  n = r * n;
  if (part != LeftLeg && part != RightLeg) {
    vec3 hip = vec3(0.0, HipHeight * height, 0.0);
    mat3 lean = RotX(pose.lean);
    p = hip + lean * (p - hip);
    n = lean * n;
  }
  p.y += pose.lift * height;
}
