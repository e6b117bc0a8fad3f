in vec2 vLocal;
in vec3 vWorld;
in float vOpacity;
uniform vec3 uShadowColor;
out vec4 oColor;
void main() {
  float d = dot(vLocal, vLocal);
  float a = vOpacity * clamp(1.0 - d, 0.0, 1.0) * (1.0 - FogAmount(vWorld));
  oColor = vec4(uShadowColor, a);
}
