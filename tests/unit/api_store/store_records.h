#pragma once
// Records of the fake back-end's answers, as JSON text, built from a small base per type.

#include <nlohmann/json.hpp>

#include <QByteArray>

namespace morvik::test {

using nlohmann::ordered_json;

inline QByteArray text(const ordered_json& json) { return QByteArray::fromStdString(json.dump()); }
// A JSON array of the records (a braced list of one object would be that object).
inline QByteArray textList(std::initializer_list<ordered_json> items) {
  ordered_json list = ordered_json::array();
  for (const ordered_json& item : items) list.push_back(item);
  return text(list);
}

// The learner "s1" of a school without features or white label, on German; `changes` is merged
// over it (RFC 7386).
inline ordered_json studentJson(const ordered_json& changes = ordered_json::object()) {
  ordered_json student = {
      {"id", "s1"},
      {"language_id", "de"},
      {"driving_school",
       {{"id", "school-1"},
        {"name", "Fahrschule"},
        {"features", ordered_json::array()},
        {"learning_algorithm", ordered_json::object()}}},
      {"goal", ordered_json::object()},
      {"theme", ordered_json::object()},
  };
  student.merge_patch(changes);
  return student;
}

// A white label whose schemes differ only in their primary colour.
inline ordered_json whiteLabelJson(const char* lightPrimary, const char* darkPrimary) {
  ordered_json label = {{"name_in_app", "Label"}, {"appointments_color_scheme", ordered_json::object()}};
  if (lightPrimary) label["light_color_scheme"] = {{"primary", lightPrimary}};
  if (darkPrimary) label["dark_color_scheme"] = {{"primary", darkPrimary}};
  return label;
}

// One catalogue with the given version ids (the first selected) and one topic of questions.
inline ordered_json catalogJson(qint64 id, const std::vector<qint64>& versionIds,
                                const std::vector<qint64>& questionIds = {}) {
  ordered_json versions = ordered_json::array();
  for (size_t i = 0; i < versionIds.size(); ++i) versions.push_back({{"id", versionIds[i]}, {"selected", i == 0}});
  ordered_json questions = ordered_json::array();
  for (const qint64 question : questionIds) questions.push_back({{"id", question}});
  return {{"id", id},
          {"versions", versions},
          {"exam_models",
           {{{"id", 1}, {"exam_model_parts", {{{"id", 1}, {"topics", {{{"id", 1}, {"questions", questions}}}}}}}}}}};
}

// Catalogue 1 whose exam model 1 holds 100 (paired with 101) and 101 of difficulty 1, and 102
// of difficulty 3.
inline ordered_json recommendedCatalogJson() {
  ordered_json catalog = catalogJson(1, {10}, {100, 101, 102});
  ordered_json& questions = catalog["exam_models"][0]["exam_model_parts"][0]["topics"][0]["questions"];
  questions[0]["additional_question_id"] = 101;
  for (ordered_json& question : questions) question["difficulty_id"] = question["id"] == 102 ? 3 : 1;
  return catalog;
}

// A learner whose goal names exam model 1, studied or not, with the target date (ISO) if given.
inline ordered_json goalStudentJson(bool studying, const char* targetDate = nullptr) {
  ordered_json goal = {{"percentage", 0.9},
                       {"exam_model_settings", {{{"exam_model_id", 1}, {"currently_studying", studying}}}}};
  if (targetDate) goal["target_date"] = targetDate;
  return studentJson({{"goal", goal}});
}

}  // namespace morvik::test
