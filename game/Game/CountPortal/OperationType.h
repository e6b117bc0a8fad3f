#pragma once
#include <cstdint>
#include <optional>

#include "engine/math/Math.h"

namespace Game::CountPortal {

// What a count portal does to the crowd with its number.
enum class OperationType : std::int32_t { Add = 0, Remove = 1, Multiply = 2, Divide = 3 };

// Green for the operations that grow the crowd, red for those that shrink it; none for a value
// that names no operation.
inline std::optional<engine::Color> OperationColor(OperationType type) {
  switch (type) {
    case OperationType::Add:
    case OperationType::Multiply: return engine::Color(0, 1, 0, 1);
    case OperationType::Remove:
    case OperationType::Divide: return engine::Color(1, 0, 0, 1);
  }
  return std::nullopt;
}

}  // namespace Game::CountPortal
