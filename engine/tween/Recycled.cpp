#include "engine/tween/Recycled.h"

#include <array>

namespace engine::tween::recycled {

namespace {

constexpr std::size_t Grain = 16;
constexpr std::size_t Largest = 1024;

std::size_t ClassOf(std::size_t bytes) { return (bytes + Grain - 1) / Grain; }

// One set of lists a thread; a block dropped after the thread's lists are gone (a tween kept by
// something destroyed later at exit) goes straight back to the heap.
struct Lists {
  std::array<void*, Largest / Grain + 1> heads{};
  ~Lists();
};
thread_local bool g_gone = false;
thread_local Lists g_lists;

Lists::~Lists() {
  for (void*& head : heads)
    while (head) {
      void* next = *static_cast<void**>(head);
      ::operator delete(head);
      head = next;
    }
  g_gone = true;
}

}  // namespace

void* Take(std::size_t bytes) {
  const std::size_t size = ClassOf(bytes);
  if (size * Grain > Largest || g_gone) return ::operator new(size * Grain);
  void*& head = g_lists.heads[size];
  if (!head) return ::operator new(size * Grain);
  void* block = head;
  head = *static_cast<void**>(block);
  return block;
}

void Give(void* block, std::size_t bytes) noexcept {
  const std::size_t size = ClassOf(bytes);
  if (size * Grain > Largest || g_gone) {
    ::operator delete(block);
    return;
  }
  void*& head = g_lists.heads[size];
  *static_cast<void**>(block) = head;
  head = block;
}

}  // namespace engine::tween::recycled
