#pragma once
#include <string>

namespace engine::render {

// A linked vertex and fragment shader pair.
class ShaderProgram {
 public:
  // Throws engine::Error with the compiler's log when a stage does not compile or link;
  // `name` goes into the message.
  ShaderProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const;
  // -1 when the program has no such active uniform (GL ignores writes to -1).
  int Uniform(const char* name) const;

 private:
  unsigned program_ = 0;
};

}  // namespace engine::render
