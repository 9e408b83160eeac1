// Writes the seed inputs of the model fuzzer into a corpus directory (the fuzz preset):
//   model_fuzz_seeds DIR
#include "model_fuzz_seeds.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir(argv[1]);
  std::filesystem::create_directories(dir);
  const auto seeds = models::fuzz::seedInputs(MODEL_FUZZ_UNIT_TESTS_DIR, MODEL_FUZZ_SAMPLE_FIXTURES_DIR);
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    std::ofstream file(dir / ("seed-" + std::to_string(i)), std::ios::binary);
    file.write(seeds[i].data(), static_cast<std::streamsize>(seeds[i].size()));
  }
  std::printf("%zu seeds written to %s\n", seeds.size(), argv[1]);
  return 0;
}
