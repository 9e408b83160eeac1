#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A seeded answer of a colleague's appointments with `lessons` driving lessons, each with one
// or two booked learners whose education path holds 3 definitions of 40 steps, beside the
// lessons' teachers, place and vehicle, a few courses, exam lists and time entries.
std::string makeAppointmentsDocument(std::size_t lessons, std::uint64_t seed);
