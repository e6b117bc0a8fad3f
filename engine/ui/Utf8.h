#pragma once
#include <string>
#include <string_view>

namespace engine::ui {

// The code points of a UTF-8 text. Each byte that does not start a well-formed sequence (a
// stray continuation, a cut-off or overlong sequence, a surrogate, a value past U+10FFFF)
// becomes one U+FFFD, so a bad text still lays out.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine::ui
