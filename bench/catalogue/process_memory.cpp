#include "process_memory.h"

#include <fstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace process_memory {

namespace {

// A "Name:   123 kB" line of /proc/self/status, in bytes.
std::int64_t statusField(const std::string& name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(name + ":", 0) == 0) return std::stoll(line.substr(name.size() + 1)) * 1024;
  }
  return 0;
}

}  // namespace

void resetPeak() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
  // "5" resets the high-water mark to the current resident size (Linux 4.0 and later).
  std::ofstream("/proc/self/clear_refs") << "5";
}

std::int64_t residentBytes() { return statusField("VmRSS"); }
std::int64_t peakResidentBytes() { return statusField("VmHWM"); }

}  // namespace process_memory
