#pragma once
#include <cstdint>

namespace ObjectPoolerDemo {

// An example enumeration for the pooler's demonstration data; nothing reads it.
enum class SomeType : std::int32_t { Type1 = 0, Type2 = 1 };

}  // namespace ObjectPoolerDemo
