// The far figure on its quad: its parts are the cylinders and the ball they are made of, seen
// from the camera, and a point takes the normal of the part it lies deepest in. The ends of the
// parts come from HumanImpostorVertex.
flat in vec4 vParts[6];
flat in vec4 vTilts;

// How deep `p` lies in a limb from `a` to `b` on the quad, a tapered cylinder `shape` (bottom,
// top, bottom radius, top radius, for a figure one unit tall) of a figure `height` tall whose axis
// leans `tilt` towards the camera: 1 on its axis, 0 on its outline. Its flat ends show as ellipses
// as thin as the limb is foreshortened. Its side's normal is square to its axis.
void Limb(vec2 p, vec2 a, vec2 b, vec4 shape, float height, float tilt, inout float best, inout vec3 normal) {
  vec2 ab = b - a;
  float l = length(ab);
  float standing = (shape.y - shape.x) * height;
  vec2 along = l > 1e-4 * standing ? ab / l : vec2(0.0, 1.0);
  vec2 side = vec2(-along.y, along.x);
  float u = dot(p - a, along), v = dot(p - a, side);
  float r = mix(shape.z, shape.w, clamp(u / max(l, 1e-4 * standing), 0.0, 1.0)) * height;
  float end = r * abs(tilt);
  float past = max(max(-u, u - l), 0.0);
  float across = v / r;
  float depth = 1.0 - across * across - past * past / max(end * end, 1e-12);
  if (depth > best) {
    best = depth;
    float upright = sqrt(max(1.0 - tilt * tilt, 0.0));
    float front = sqrt(max(1.0 - across * across, 0.0));
    vec3 axis = vec3(along * upright, tilt);
    vec3 facing = (vec3(0.0, 0.0, 1.0) - tilt * axis) / max(upright, 1e-3);  // square to the axis
    normal = past > 0.0 ? axis * sign(u) : vec3(side * across, 0.0) + front * facing;
  }
}

bool ImpostorSurface(vec2 p, out vec3 normal) {
  float h = vParts[5].z;
  normal = vec3(0.0, 0.0, 1.0);
  vec2 head = (p - vParts[0].xy) / (HeadRadius * h);
  float best = 1.0 - dot(head, head);
  if (best > 0.0) normal = vec3(head, sqrt(best));
  Limb(p, vParts[0].zw, vParts[1].xy, TorsoShape, h, vParts[5].w, best, normal);
  Limb(p, vParts[1].zw, vParts[2].xy, LegShape, h, vTilts.x, best, normal);
  Limb(p, vParts[2].zw, vParts[3].xy, LegShape, h, vTilts.y, best, normal);
  Limb(p, vParts[3].zw, vParts[4].xy, ArmShape, h, vTilts.z, best, normal);
  Limb(p, vParts[4].zw, vParts[5].xy, ArmShape, h, vTilts.w, best, normal);
  return best > 0.0;
}
