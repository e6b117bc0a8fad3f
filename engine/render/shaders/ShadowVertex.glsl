// The first instance is the sky; every other one a round shadow on the ground under a mesh.
layout(location = 0) in vec4 iCenter;  // world position, radius
layout(location = 1) in vec4 iNormal;  // the ground's normal, opacity
uniform mat4 uViewProjection;
out vec2 vLocal;  // a shadow's point on its unit disc; the sky's normalized device coordinates
out vec3 vWorld;
out float vOpacity;
flat out int vSky;
void main() {
  if (gl_InstanceID == 0) {
    vLocal = SkyCorner();
    vWorld = vec3(0.0);
    vOpacity = 1.0;
    vSky = 1;
    gl_Position = vec4(vLocal, 1.0, 1.0);
    return;
  }
  vec3 n = normalize(iNormal.xyz);
  vec3 side = abs(n.y) < 0.99 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0);
  vec3 t = normalize(cross(n, side));
  vec3 b = cross(n, t);
  vLocal = Corner();
  vWorld = iCenter.xyz + n * 0.02 + (t * vLocal.x + b * vLocal.y) * iCenter.w;
  vOpacity = iNormal.w;
  vSky = 0;
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
