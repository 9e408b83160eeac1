#pragma once
// Resident memory of this process, for benchmarks that report a peak. Linux only; 0 elsewhere.

#include <cstdint>

namespace process_memory {

// Gives free heap pages back and restarts the peak from the current resident size.
void resetPeak();
std::int64_t residentBytes();
std::int64_t peakResidentBytes();

}  // namespace process_memory
