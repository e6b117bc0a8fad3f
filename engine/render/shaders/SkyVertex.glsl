// The sky is one triangle over the whole screen (a strip's fourth corner repeats its third),
// at the far end of the depth range so that it only fills what nothing opaque covered.
vec2 SkyCorner() {
  int i = min(gl_VertexID, 2);
  return vec2(float((i << 1) & 2), float(i & 2)) * 2.0 - 1.0;
}
