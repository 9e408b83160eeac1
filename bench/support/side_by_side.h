#pragma once
// Two pieces of work timed in turn in one run, each on this thread's CPU clock (so that other
// processes of a busy machine count less), each figure the median of its runs.

#include <algorithm>
#include <ctime>
#include <vector>

inline double threadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

template <class Work>
double cpuSecondsOf(Work&& work) {
  const double start = threadCpuSeconds();
  work();
  return threadCpuSeconds() - start;
}

// Collects the runs of one figure.
class Runs {
 public:
  void add(double seconds) { seconds_.push_back(seconds); }
  double median() const {
    if (seconds_.empty()) return 0;
    std::vector<double> sorted = seconds_;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
  }

 private:
  std::vector<double> seconds_;
};
