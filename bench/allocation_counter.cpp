// The program's global operator new and delete in all their forms: every allocation is counted
// before it is handed to malloc. Replacing every form keeps each pair on malloc and free, also
// where a sanitizer's runtime brings forms of its own.
#include "bench/allocation_counter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
// Relaxed order is enough because the value is only a tally: no other memory is published through
// it.
std::atomic<uint64_t> Allocations{0};

// Counts each attempt, including failing ones, then returns the block, or null if the C allocator
// fails.
void *TryAllocate(std::size_t size, std::size_t alignment) noexcept {
  Allocations.fetch_add(1, std::memory_order_relaxed);
  // A zero-size request becomes one byte, so new never passes zero to malloc, which may return
  // null for it and make Allocate throw.
  if (size == 0)
    size = 1;
  if (alignment <= alignof(std::max_align_t))
    return std::malloc(size);
  // aligned_alloc wants the size to be a multiple of the alignment, so it is rounded up: size 100
  // at alignment 64 gives (100 + 63) / 64 * 64 = 128.
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

// Used by the throwing forms of new; the nothrow forms call TryAllocate and pass null on to the
// caller.
void *Allocate(std::size_t size, std::size_t alignment) {
  if (void *block = TryAllocate(size, alignment))
    return block;
  throw std::bad_alloc();
}

// This alignment always takes the malloc branch of TryAllocate.
constexpr std::size_t Plain = alignof(std::max_align_t);
} // namespace

// TAllocationScope subtracts two of these readings to count the allocations on one path.
uint64_t AllocationCount() {
  return Allocations.load(std::memory_order_relaxed);
}

void *operator new(std::size_t size) {
  return Allocate(size, Plain);
}
void *operator new[](std::size_t size) {
  return Allocate(size, Plain);
}
void *operator new(std::size_t size, const std::nothrow_t &) noexcept {
  return TryAllocate(size, Plain);
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept {
  return TryAllocate(size, Plain);
}
void *operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void *operator new[](std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void *operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept {
  return TryAllocate(size, static_cast<std::size_t>(alignment));
}
void *operator new[](std::size_t size, std::align_val_t alignment,
                     const std::nothrow_t &) noexcept {
  return TryAllocate(size, static_cast<std::size_t>(alignment));
}

// Each delete form calls free, which releases blocks from both malloc and aligned_alloc; the size
// and alignment arguments go unused.
void operator delete(void *block) noexcept {
  std::free(block);
}
void operator delete[](void *block) noexcept {
  std::free(block);
}
void operator delete(void *block, std::size_t) noexcept {
  std::free(block);
}
void operator delete[](void *block, std::size_t) noexcept {
  std::free(block);
}
void operator delete(void *block, const std::nothrow_t &) noexcept {
  std::free(block);
}
void operator delete[](void *block, const std::nothrow_t &) noexcept {
  std::free(block);
}
void operator delete(void *block, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete[](void *block, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete(void *block, std::size_t, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete[](void *block, std::size_t, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete(void *block, std::align_val_t, const std::nothrow_t &) noexcept {
  std::free(block);
}
void operator delete[](void *block, std::align_val_t, const std::nothrow_t &) noexcept {
  std::free(block);
}
