layout(location = 0) in vec4 iCenter;  // world position, radius
layout(location = 1) in vec4 iNormal;  // the ground's normal, opacity
uniform mat4 uViewProjection;
out vec2 vLocal;
out vec3 vWorld;
out float vOpacity;
void main() {
  vec3 n = normalize(iNormal.xyz);
  vec3 side = abs(n.y) < 0.99 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0);
  vec3 t = normalize(cross(n, side));
  vec3 b = cross(n, t);
  vLocal = Corner();
  vWorld = iCenter.xyz + n * 0.02 + (t * vLocal.x + b * vLocal.y) * iCenter.w;
  vOpacity = iNormal.w;
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
