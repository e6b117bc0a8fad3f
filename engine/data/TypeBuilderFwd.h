#pragma once

namespace engine::data {

// All a type needs to declare its `static void Reflect(TypeBuilder<T>&)`, without the registry
// and the codecs behind it.
template <class T>
class TypeBuilder;

}  // namespace engine::data
