#pragma once
// Pieces of the seeded staff answers: ids, dates, texts and a whole education path with its
// definitions and steps, as the back-end nests it in a lesson's learner or an offering.

#include "fixture_random.h"

#include <nlohmann/json.hpp>

#include <string>

std::string fixtureText(const QString& value);
std::string fixtureId(FixtureRandom& random, const char* prefix);
std::string fixtureDate(FixtureRandom& random);  // a date-time in 2026, in UTC

// An education path of `definitions` definitions with `steps` steps each.
nlohmann::ordered_json educationPathJson(FixtureRandom& random, int definitions, int steps);
