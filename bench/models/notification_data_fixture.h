#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A seeded notification whose "data" holds `keys` distinct text keys with text values, as the
// back-end writes them (escapes included).
std::string makeNotificationDocument(std::size_t keys, std::uint64_t seed);
