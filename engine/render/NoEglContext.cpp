/*
 * Refuses every request for an EGL context, returning null and an optional reason.
 */
#include "engine/render/EglContext.h"

namespace engine::render {

std::unique_ptr<EglContext> EglContext::Create(std::string* why) {
  if (why) *why = "this build draws only into its page's canvas";
  return nullptr;
}

EglContext::~EglContext() = default;

}  // namespace engine::render
