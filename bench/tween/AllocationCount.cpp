// Replaces the global operator new to count its calls. Kept apart from the code it measures so
// that the compiler cannot inline the replacement into it.
#include "bench/tween/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> g_count{0};
}

long long AllocationCount() { return g_count.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) {
  g_count.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
