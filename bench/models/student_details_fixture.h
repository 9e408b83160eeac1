#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A seeded answer of a learner's details as the staff see them, with `purchases` purchases,
// each with two purchase offerings (an offering that lists an education path of 40 steps) and
// two invoices with their positions and transactions.
std::string makeStudentDetailsDocument(std::size_t purchases, std::uint64_t seed);
