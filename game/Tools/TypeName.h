#pragma once
#include <string>
#include <string_view>

namespace Tools {

// The full name of a type as the game's messages show it: namespaces joined by dots
// ("Game.Player.PlayerCrowdHandler"), and the runtime names of the built-in value types.
template <class T>
std::string TypeFullName() {
  if constexpr (std::is_same_v<T, float>) return "System.Single";
  else if constexpr (std::is_same_v<T, double>) return "System.Double";
  else if constexpr (std::is_same_v<T, int>) return "System.Int32";
  else if constexpr (std::is_same_v<T, long long> || std::is_same_v<T, long>) return "System.Int64";
  else if constexpr (std::is_same_v<T, unsigned>) return "System.UInt32";
  else if constexpr (std::is_same_v<T, short>) return "System.Int16";
  else if constexpr (std::is_same_v<T, char>) return "System.Char";
  else if constexpr (std::is_same_v<T, bool>) return "System.Boolean";
  else if constexpr (std::is_same_v<T, std::string>) return "System.String";
  else {
    std::string_view f = __PRETTY_FUNCTION__;  // "... [with T = Game::Player::PlayerCrowdHandler; ...]"
    const auto start = f.find("T = ") + 4;
    const auto end = f.find_first_of(";]", start);
    std::string name(f.substr(start, end - start));
    for (size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
    return name;
  }
}

}  // namespace Tools
