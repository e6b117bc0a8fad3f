#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// An error that ends the engine callback in which it is thrown; the engine logs it and goes on.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Access through a reference whose object was destroyed or never set.
class MissingReferenceError : public Error {
 public:
  using Error::Error;
};

// An index outside a list: turned into an error instead of undefined behaviour.
class OutOfRangeError : public Error {
 public:
  using Error::Error;
};

template <class List>
auto& At(List& list, long long index) {
  if (index < 0 || static_cast<unsigned long long>(index) >= list.size())
    throw OutOfRangeError("Index was out of range: " + std::to_string(index) + " of " +
                          std::to_string(list.size()));
  return list[static_cast<size_t>(index)];
}

}  // namespace engine
