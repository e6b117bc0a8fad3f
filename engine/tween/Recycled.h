#pragma once
// Tweens are made and dropped all the time (a progress bar slides to every new value, a portal
// bounces each human it adds). Their blocks go back onto free lists kept by size and are handed
// out again, so once the first few have been made a running game makes tweens without touching
// the heap. The lists hold at most as many blocks as were ever alive at once.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine::tween {

namespace recycled {
void* Take(std::size_t bytes);
void Give(void* block, std::size_t bytes) noexcept;
}  // namespace recycled

template <class T>
struct RecycledAllocator {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "recycled blocks have the default alignment");
  using value_type = T;
  RecycledAllocator() = default;
  template <class U>
  RecycledAllocator(const RecycledAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(recycled::Take(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { recycled::Give(block, n * sizeof(T)); }
  template <class U>
  bool operator==(const RecycledAllocator<U>&) const noexcept {
    return true;
  }
};

template <class T, class... Args>
std::shared_ptr<T> MakeRecycled(Args&&... args) {
  return std::allocate_shared<T>(RecycledAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace engine::tween
