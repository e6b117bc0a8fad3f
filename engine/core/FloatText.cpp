#include "engine/core/FloatText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string ShortestFloatText(float v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  // Nine significant digits always read back as the same float; the first count that does is
  // the shortest, and printf rounds to the nearest text of that length.
  char text[32];
  int digits = 1;
  for (; digits < 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(v));
    if (std::strtof(text, nullptr) == v) break;
  }
  std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(v));
  // text is [-]d[.ddd]e±XX: written out plainly when that is no longer than the exponent form.
  const std::string s = text;
  const bool negative = s[0] == '-';
  const size_t e = s.find('e');
  std::string mantissa;
  for (size_t i = negative ? 1 : 0; i < e; ++i)
    if (s[i] != '.') mantissa += s[i];
  const int exponent = std::atoi(s.c_str() + e + 1);
  std::string plain;
  if (exponent < 0) {
    plain = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
  } else if (static_cast<size_t>(exponent) + 1 >= mantissa.size()) {
    plain = mantissa + std::string(static_cast<size_t>(exponent) + 1 - mantissa.size(), '0');
  } else {
    plain = mantissa.substr(0, static_cast<size_t>(exponent) + 1) + "." + mantissa.substr(static_cast<size_t>(exponent) + 1);
  }
  const std::string scientific = s.substr(negative ? 1 : 0);
  return (negative ? "-" : "") + (plain.size() <= scientific.size() ? plain : scientific);
}

}  // namespace engine
