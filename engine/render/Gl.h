#pragma once
// The one place the OpenGL ES 3.0 API comes in.
#include <GLES3/gl3.h>
