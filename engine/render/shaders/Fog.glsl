// Linear fog from the camera towards the horizon colour; z switches it off (0) or on (1).
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFogRange;  // start, 1 / (end - start), on
float FogAmount(vec3 world) {
  return uFogRange.z * clamp((distance(world, uCameraPosition) - uFogRange.x) * uFogRange.y, 0.0, 1.0);
}
