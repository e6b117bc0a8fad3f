// Flat quads: world text, sprites, the mask's hole, and the whole screen-space interface.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;  // from the quad's centre, in the units of its size
layout(location = 4) in vec4 aShape;  // mode, half width, half height, corner radius
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec4 vShape;
void main() {
  vWorld = aPosition;
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
