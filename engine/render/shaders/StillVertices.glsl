// The plain vertex shader: the mesh as it was built.
void Deform(inout vec3 position, inout vec3 normal) {}
