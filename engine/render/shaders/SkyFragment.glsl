// The sky's gradient seen through a point of the screen (normalized device coordinates), from
// the horizon (and everything below it) up to the zenith. Uses Fog's uCameraPosition and Light's
// sky colours.
uniform mat4 uInverseViewProjection;
vec3 SkyColor(vec2 ndc) {
  vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
  vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
  float t = smoothstep(-0.15, 0.7, direction.y);
  return mix(uSkyHorizon, uSkyTop, t);
}
