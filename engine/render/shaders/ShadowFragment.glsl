in vec2 vLocal;
in vec3 vWorld;
in float vOpacity;
flat in int vSky;
uniform vec3 uShadowColor;
out vec4 oColor;
void main() {
  // Opaque, so the blending the shadows need leaves the sky's colour as it is.
  if (vSky != 0) {
    oColor = vec4(SkyColor(vLocal), 1.0);
    return;
  }
  float d = dot(vLocal, vLocal);
  float a = vOpacity * clamp(1.0 - d, 0.0, 1.0) * (1.0 - FogAmount(vWorld));
  oColor = vec4(uShadowColor, a);
}
