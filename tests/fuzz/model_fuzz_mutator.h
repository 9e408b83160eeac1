#pragma once

// Changes a model fuzz input (model_fuzz_check.h) the ways hostile or broken answers differ
// from good ones.

#include <cstddef>
#include <random>
#include <string>

namespace models::fuzz {

// Now and then picks another reader, then changes the document once: where it parses, one of
// its values becomes a value of another kind, a number past 64 bits, a deep nest, a huge map,
// an object with a duplicate key, a copy of another value, or goes; else, or sometimes anyway,
// its bytes change. The result stays within `maxSize` bytes.
void mutateInput(std::string& input, std::mt19937_64& random, std::size_t maxSize);

}  // namespace models::fuzz
