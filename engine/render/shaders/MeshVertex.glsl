// Every mesh, instanced. A material may bring its own vertex shader: a Deform function that moves
// the vertices before they are placed, reading the vertex's group and pivot (aPivot) and the
// instance's parameters (iParameters). The plain one leaves them where they are.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aPivot;  // the pivot of the vertex's group, the group
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iParameters;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void Deform(inout vec3 position, inout vec3 normal);

void main() {
  vec3 p = aPosition;
  vec3 n = aNormal;
  Deform(p, n);
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(p, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(model) * n;
  vUv = aUv;
  vColor = iColor;
  gl_Position = uViewProjection * world;
}
