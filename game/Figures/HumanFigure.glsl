// The human figure's vertex shader: every vertex knows its body part (the group of aPivot) and
// that part's joint (its pivot), and each instance carries its pose, the time in it, its cheer
// type and the figure's height (iParameters). HumanPose comes before this text.
void Deform(inout vec3 p, inout vec3 n) {
  int part = int(aPivot.w + 0.5);
  if (part == 0) return;
  Turn(part, PoseOf(int(iParameters.x + 0.5), iParameters.y, iParameters.z), aPivot.xyz, iParameters.w, p, n);
}
