#pragma once
#include <string>
#include <type_traits>

#include "Tools/TypeName.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace Tools {

// A typed value kept in the stored settings under a key. It holds no copy: every read asks
// the store and every write goes to it at once. Integers, bools (as 1/0) and strings only;
// any other type fails at its first read or write.
template <class T>
class PlayerPrefsProperty {
 public:
  PlayerPrefsProperty(std::string key, T defaultValue) : _key(std::move(key)), _defaultValue(std::move(defaultValue)) {}

  T Value() const { return Load(); }
  void SetValue(const T& value) { Save(value); }

  T Load() const {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool>) {
      // Text where a whole number goes would read as the default forever without a word.
      if (engine::Prefs::HasKey(_key) && engine::Prefs::GetInt(_key, 0) != engine::Prefs::GetInt(_key, 1))
        SetAside("is not a whole number");
    }
    if constexpr (std::is_same_v<T, int>) {
      return engine::Prefs::GetInt(_key, _defaultValue);
    } else if constexpr (std::is_same_v<T, bool>) {
      return engine::Prefs::GetInt(_key, _defaultValue ? 1 : 0) == 1;
    } else if constexpr (std::is_same_v<T, std::string>) {
      return engine::Prefs::GetString(_key, _defaultValue);
    } else {
      throw NotImplemented();
    }
  }

  // Moves a stored value that cannot be used to "<key>.corrupt", where it is kept for whoever
  // looks, and logs it; the key then reads as the default.
  void SetAside(const std::string& reason) const {
    const std::string text = engine::Prefs::GetString(_key, std::to_string(engine::Prefs::GetInt(_key, 0)));
    engine::Prefs::SetString(_key + ".corrupt", text);
    engine::Prefs::DeleteKey(_key);
    engine::Log::Error("stored \"" + _key + "\" " + reason + " (\"" + text + "\"); kept aside as \"" + _key +
                       ".corrupt\"");
  }

  void Save(const T& value) {
    if constexpr (std::is_same_v<T, int>) {
      engine::Prefs::SetInt(_key, value);
    } else if constexpr (std::is_same_v<T, bool>) {
      engine::Prefs::SetInt(_key, value ? 1 : 0);
    } else if constexpr (std::is_same_v<T, std::string>) {
      engine::Prefs::SetString(_key, value);
    } else {
      (void)value;
      throw NotImplemented();
    }
  }

 private:
  static engine::Error NotImplemented() { return engine::Error("Not implemented for type " + TypeFullName<T>()); }

  std::string _key;
  T _defaultValue;
};

}  // namespace Tools
