// The sun and the sky's light on a surface of colour `base` facing `n` (a unit world normal).
uniform vec3 uLightDirection;  // towards the light
uniform vec3 uLightColor;      // times its intensity
uniform float uAmbient;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
vec3 Lit(vec3 base, vec3 n) {
  float diffuse = max(dot(n, uLightDirection), 0.0);
  vec3 sky = mix(uSkyHorizon, uSkyTop, n.y * 0.5 + 0.5);
  vec3 ambient = uAmbient * mix(vec3(1.0), sky, 0.5);
  return base * (ambient + uLightColor * diffuse);
}
