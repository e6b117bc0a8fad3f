// The corners of a quad drawn as a four-vertex triangle strip.
vec2 Corner() { return vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0; }
