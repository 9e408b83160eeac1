#include "notification_data_fixture.h"

#include "fixture_json.h"
#include "fixture_random.h"

std::string makeNotificationDocument(std::size_t keys, std::uint64_t seed) {
  FixtureRandom random(seed);
  std::string out = R"({"id":"n-)" + random.word(12, 12).toStdString() + R"(","data":{)";
  for (std::size_t i = 0; i < keys; ++i) {
    if (i) out += ',';
    // A word and the index: keys stay distinct and share no fixed prefix.
    out += jsonString(random.word(3, 10) + u'_' + QString::number(i)).toStdString();
    out += ':';
    out += jsonString(random.text("de", 1, 6)).toStdString();
  }
  out += R"(},"notification_topic":"learn_reminder","date":"2026-12-15T09:30:00.250Z"})";
  return out;
}
