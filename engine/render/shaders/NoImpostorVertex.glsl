// No shape has a far figure: nothing is drawn past the shadows.
vec4 ImpostorBox(vec3 across, vec3 upward, vec4 parameters) { return vec4(0.0); }
