/*
 * Decodes UTF-8 in one forward pass. The lead byte gives the length and the lowest code point that
 * length may carry, each continuation byte adds six bits, and one check decides between the code
 * point and U+FFFD.
 */
#include "engine/ui/Utf8.h"

namespace engine::ui {

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t Replacement = 0xFFFD;
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t cp = 0, lowest = 0;
    if (lead < 0x80) {
      length = 1;
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      cp = lead & 0x1F;
      lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      cp = lead & 0x0F;
      lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      cp = lead & 0x07;
      lowest = 0x10000;
    }
    bool ok = length > 0 && i + static_cast<size_t>(length) <= text.size();
    for (int k = 1; ok && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      ok = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    // Being below the lowest means overlong: C0 80 decodes to 0 where two bytes start at 0x80.
    ok = ok && cp >= lowest && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    out.push_back(ok ? cp : Replacement);
    // A bad sequence is left by one byte only, so what follows is tried as a lead: E2 82 41 gives
    // U+FFFD, U+FFFD, A.
    i += ok ? static_cast<size_t>(length) : 1;
  }
  return out;
}

}  // namespace engine::ui
