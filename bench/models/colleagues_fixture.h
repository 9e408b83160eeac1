#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A seeded list of `colleagues` employees, each with every relation of the employee record
// filled one level deep: a single relation holds one record of its type, a list relation two,
// each with all of its own keys and its texts filled, but no relations of its own.
// `schemaPath` is the schema file that declares the employee record and its relations.
std::string makeColleaguesDocument(std::size_t colleagues, std::uint64_t seed, const std::string& schemaPath);
