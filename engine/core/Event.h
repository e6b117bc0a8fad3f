/*
 * Keeps handlers in one vector and calls them through type-erased functions. A handler is found
 * again either by its object and member function or by the token its Add returned. While a raise
 * is running, removal only marks an entry, since Raise walks the vector by index and raises can
 * nest; marked entries are erased when the outermost raise ends. Each call runs through Guarded,
 * so a handler that throws does not keep the later ones from running.
 */
#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Object.h"

namespace engine {

// A multicast list of handlers. A raise calls the handlers present when it began, in the
// order they were added; a handler added during a raise waits for the next one. A handler
// on an Object that has been destroyed is dropped instead of called.
template <class... Args>
class Event {
 public:
  using Token = std::uint64_t;

  template <class T>
  void Add(T* object, void (T::*member)(Args...)) {
    // Adding the same pair twice makes two entries, and each Remove takes out the earliest one
    // left. A target not derived from Object has no life to check, so it must be removed before it
    // dies.
    Handler h = MakeKey(object, member);
    h.fn = [object, member](Args... args) { (object->*member)(args...); };
    if constexpr (std::is_base_of_v<Object, T>) h.life = object->Life();
    handlers_.push_back(std::move(h));
  }

  template <class T>
  void Remove(T* object, void (T::*member)(Args...)) {
    const Handler key = MakeKey(object, member);
    for (auto& h : handlers_)
      if (!h.removed && h.object == key.object && h.memberSize == key.memberSize &&
          std::memcmp(h.member, key.member, key.memberSize) == 0) {
        Drop(h);
        return;
      }
  }

  Token Add(std::function<void(Args...)> fn) {
    Handler h;
    h.fn = std::move(fn);
    h.token = ++lastToken_;
    handlers_.push_back(std::move(h));
    return h.token;
  }

  void Remove(Token token) {
    for (auto& h : handlers_)
      if (!h.removed && h.token == token) return Drop(h);
  }

  bool HasHandlers() const {
    for (auto& h : handlers_)
      if (!h.removed && (!h.life || h.life->alive)) return true;
    return false;
  }

  void Clear() {
    for (auto& h : handlers_) Drop(h);
  }

  void Raise(Args... args) {
    ++raising_;
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
      if (handlers_[i].removed) continue;
      if (handlers_[i].life && !handlers_[i].life->alive) {
        Drop(handlers_[i]);
        continue;
      }
      // The copy also keeps the callable alive when the handler removes itself, which empties the
      // stored fn.
      auto fn = handlers_[i].fn;  // the list may grow during the call
      Guarded([&] { fn(args...); });
    }
    if (--raising_ == 0 && holes_) Compact();
  }
  void operator()(Args... args) { Raise(args...); }

 private:
  struct Handler {
    std::function<void(Args...)> fn;
    const void* object = nullptr;
    unsigned char member[2 * sizeof(void*) + sizeof(std::ptrdiff_t)] = {};
    size_t memberSize = 0;
    std::shared_ptr<LifeState> life;
    Token token = 0;
    bool removed = false;
  };

  template <class T, class M>
  static Handler MakeKey(T* object, M member) {
    static_assert(sizeof(M) <= sizeof(Handler::member));
    Handler h;
    h.object = object;
    h.memberSize = sizeof(M);
    // Member pointers of different classes share no common type, so the raw bytes serve as the
    // key.
    std::memcpy(h.member, &member, sizeof(M));
    return h;
  }

  void Drop(Handler& h) {
    if (h.removed) return;
    h.removed = true;
    h.fn = nullptr;
    holes_ = true;
    if (raising_ == 0) Compact();
  }

  void Compact() {
    std::erase_if(handlers_, [](const Handler& h) { return h.removed; });
    holes_ = false;
  }

  std::vector<Handler> handlers_;
  Token lastToken_ = 0;
  int raising_ = 0;
  bool holes_ = false;
};

}  // namespace engine
