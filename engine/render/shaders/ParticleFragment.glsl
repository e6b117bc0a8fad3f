in vec2 vLocal;
in vec3 vWorld;
in vec4 vColor;
out vec4 oColor;
void main() {
  float d = length(vLocal);
  float a = vColor.a * (1.0 - smoothstep(0.55, 1.0, d));
  if (a <= 0.0) discard;
  oColor = vec4(mix(vColor.rgb, uFogColor, FogAmount(vWorld)), a);
}
