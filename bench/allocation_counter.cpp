// The program's global operator new, counting every allocation before it hands it to malloc.
// The array, nothrow and sized forms of the standard library all end in these.
#include "allocation_counter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> Allocations{0};

void *Allocate(std::size_t size, std::size_t alignment) {
  Allocations.fetch_add(1, std::memory_order_relaxed);
  if (size == 0)
    size = 1;
  void *block = alignment > alignof(std::max_align_t)
                    ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                    : std::malloc(size);
  if (!block)
    throw std::bad_alloc();
  return block;
}
} // namespace

uint64_t AllocationCount() {
  return Allocations.load(std::memory_order_relaxed);
}

void *operator new(std::size_t size) {
  return Allocate(size, alignof(std::max_align_t));
}

void *operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}

void operator delete(void *block) noexcept {
  std::free(block);
}

void operator delete(void *block, std::size_t) noexcept {
  std::free(block);
}

void operator delete(void *block, std::align_val_t) noexcept {
  std::free(block);
}

void operator delete(void *block, std::size_t, std::align_val_t) noexcept {
  std::free(block);
}
