// Counts the allocations made through the global operator new, so a benchmark can show that a
// path makes none. Linking allocation_counter.cpp into a program replaces its operator new.
#pragma once

#include <cstdint>

// Allocations made by the whole program since it started.
uint64_t AllocationCount();

// The allocations made between its construction and a call of Count.
class TAllocationScope {
public:
  TAllocationScope() : FStart(AllocationCount()) {}
  uint64_t Count() const { return AllocationCount() - FStart; }

private:
  uint64_t FStart;
};
