bool ImpostorSurface(vec2 local, out vec3 normal) {
  normal = vec3(0.0, 0.0, 1.0);
  return false;
}
