#pragma once
// glibc leaves the merging of small freed blocks to the next request too large for its fast
// lists. A result freed just before a timed read would have that merging charged to the read;
// the benchmarks settle it where the freeing is (timed with it, or outside any timing).

#include <benchmark/benchmark.h>

#include <cstdlib>

inline void mergeFreedBlocks() {
  void* large = std::malloc(64 * 1024);  // below any mmap threshold: served from the heap
  benchmark::DoNotOptimize(large);
  std::free(large);
}
