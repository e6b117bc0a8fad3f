#pragma once
#include <type_traits>

namespace engine {

// The bits of `from` read as a `To`. Some standard libraries the game builds with have no
// std::bit_cast; the compiler builtin behind it exists in both GCC and clang.
template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
  return __builtin_bit_cast(To, from);
}

}  // namespace engine
