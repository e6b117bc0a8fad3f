/*
 * Creates a GL texture, sets its sampling once and fills it with bytes; later uploads replace the
 * whole image at the same size and format. Creating and uploading bind to whichever texture unit
 * is active, displacing the 2D texture bound there, while Bind selects the unit first.
 */
#include "engine/render/Texture.h"

#include "engine/render/Gl.h"

namespace engine::render {

Texture::Texture(int width, int height, Format format, const unsigned char* pixels, bool mipmapped)
    : width_(width), height_(height), format_(format), mipmapped_(mipmapped) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  if (mipmapped) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, MaxMipLevel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  Upload(pixels);
}

Texture::~Texture() { glDeleteTextures(1, &texture_); }

void Texture::Upload(const unsigned char* pixels) {
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Rows are tightly packed: a Red row 5 pixels wide is 5 bytes, and GL's default alignment of 4
  // would step 8 bytes per row and skew the image.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (format_ == Format::Red)
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width_, height_, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // glTexImage2D replaces level 0 alone, so the smaller levels are rebuilt after each upload.
  if (mipmapped_) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace engine::render
