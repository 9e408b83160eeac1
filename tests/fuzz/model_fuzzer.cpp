// libFuzzer's entry points for every model reader (the fuzz preset). A fault is an exception
// that escapes: a PropertyViolation or anything but ModelReadError.

#include "model_fuzz_check.h"
#include "model_fuzz_mutator.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  models::fuzz::checkInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}

// Half of the changes are the JSON-aware ones of the seeded test, half libFuzzer's own.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  std::mt19937_64 random(seed);
  if (random() % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  std::string input(reinterpret_cast<const char*>(data), size);
  models::fuzz::mutateInput(input, random, maxSize);
  std::memcpy(data, input.data(), input.size());
  return input.size();
}
