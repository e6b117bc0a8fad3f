layout(location = 0) in vec4 iPosition;  // world position, size
layout(location = 1) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vLocal;
out vec3 vWorld;
out vec4 vColor;
void main() {
  vLocal = Corner();
  vWorld = iPosition.xyz + (uCameraRight * vLocal.x + uCameraUp * vLocal.y) * (0.5 * iPosition.w);
  vColor = iColor;
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
