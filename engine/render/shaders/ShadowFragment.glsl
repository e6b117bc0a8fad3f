in vec2 vLocal;
in vec3 vWorld;
in float vOpacity;
flat in int vKind;
flat in vec3 vColor;
flat in vec3 vAcross, vUpward;
uniform vec3 uShadowColor;
out vec4 oColor;
void main() {
  // The sky and the figures are opaque, so the blending the shadows need leaves their colour as it is.
  if (vKind == 1) {
    oColor = vec4(SkyColor(vLocal), 1.0);
    return;
  }
  if (vKind == 2) {
    vec3 n;
    if (!ImpostorSurface(vLocal, n)) discard;
    n = normalize(vAcross * n.x + vUpward * n.y + cross(vUpward, vAcross) * n.z);
    oColor = vec4(mix(Lit(vColor, n), uFogColor, FogAmount(vWorld)), 1.0);
    return;
  }
  float d = dot(vLocal, vLocal);
  float a = vOpacity * clamp(1.0 - d, 0.0, 1.0) * (1.0 - FogAmount(vWorld));
  oColor = vec4(uShadowColor, a);
}
