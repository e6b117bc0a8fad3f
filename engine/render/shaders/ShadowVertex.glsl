// The first instance is the sky; then come the round shadows on the ground under meshes, then the
// far figures, each a quad facing the camera on which its shape's impostor draws the figure.
layout(location = 0) in vec4 iCenter;      // shadow: world position, radius; figure: its origin, its scale
layout(location = 1) in vec4 iNormal;      // shadow: the ground's normal, opacity; figure: its up, the height
                                           // of its bounds' centre above its origin (in the world)
layout(location = 2) in vec4 iFacing;      // figure: its forward
layout(location = 3) in vec4 iColor;       // figure
layout(location = 4) in vec4 iParameters;  // figure: what its impostor asks of its renderer
uniform mat4 uViewProjection;
uniform int uFirstFigure;
out vec2 vLocal;  // a shadow's point on its unit disc; the sky's normalized device coordinates; a
                  // figure's point on its quad, in its mesh's units from its origin
out vec3 vWorld;
out float vOpacity;
flat out int vKind;  // 0 a shadow, 1 the sky, 2 a figure
flat out vec3 vColor;
flat out vec3 vAcross, vUpward;  // a figure's quad in the world: its x and y (across them, the camera)

void Figure() {
  vec3 up = normalize(iNormal.xyz);
  vec3 forward = normalize(iFacing.xyz);
  vec3 right = cross(up, forward);
  vec3 center = iCenter.xyz + up * iNormal.w;
  vec3 toCamera = normalize(uCameraPosition - center);
  // Seen from straight above its head, the figure's quad lies across its right.
  vec3 across = cross(toCamera, up);
  across = dot(across, across) > 1e-8 ? normalize(across) : right;
  vec3 upward = cross(across, toCamera);
  mat3 toFigure = transpose(mat3(right, up, forward));
  vec4 box = ImpostorBox(toFigure * across, toFigure * upward, iParameters);
  vLocal = mix(box.xy, box.zw, Corner() * 0.5 + 0.5);
  // The quad stands through the figure's centre, so the ground it stands on does not cut its feet.
  vec3 onQuad = iCenter.xyz + toCamera * dot(center - iCenter.xyz, toCamera);
  vWorld = onQuad + (across * vLocal.x + upward * vLocal.y) * iCenter.w;
  vOpacity = 1.0;
  vKind = 2;
  vColor = iColor.rgb;
  vAcross = across;
  vUpward = upward;
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}

void main() {
  vColor = vec3(0.0);
  vAcross = vec3(0.0);
  vUpward = vec3(0.0);
  if (gl_InstanceID >= uFirstFigure) {
    Figure();
    return;
  }
  if (gl_InstanceID == 0) {
    vLocal = SkyCorner();
    vWorld = vec3(0.0);
    vOpacity = 1.0;
    vKind = 1;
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
  vKind = 0;
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
