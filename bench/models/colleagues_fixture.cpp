/*
 * Derives the test data from the schema and the registered model types, so a relation added to the
 * employee appears here without a change. The schema file gives the relations, and each relation's
 * type is read from an empty object to get a template with its default values. Every colleague is
 * then built from copies of these templates with the empty texts filled in. An unreadable schema,
 * a schema without employee relations or an unregistered type throws, so a benchmark can't quietly
 * run on thin data.
 */
#include "colleagues_fixture.h"

#include "education_path_fixture.h"
#include "fixture_random.h"
#include "models/runtime/model_read_error.h"
#include "models/runtime/model_registry.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// One line of the schema's edges: type is the bare type name, without brackets or question mark,
// since the registry is searched by it.
struct Relation {
  std::string key;
  std::string type;
  bool list = false;
};

// The relations listed under "edges" of "entity Employee" in the schema file.
std::vector<Relation> employeeRelations(const std::string& schemaPath) {
  std::ifstream schema(schemaPath);
  if (!schema) throw std::runtime_error("cannot read " + schemaPath);
  std::vector<Relation> relations;
  bool inEmployee = false, inEdges = false;
  for (std::string line; std::getline(schema, line);) {
    // Each entity line closes the section before it. The whole line must match, so an entity whose
    // name merely begins with Employee isn't taken.
    if (line.rfind("entity ", 0) == 0) {
      inEmployee = line == "entity Employee";
      inEdges = false;
      continue;
    }
    if (!inEmployee) continue;
    std::istringstream words(line);
    std::string key, type;
    // Indentation is skipped and words after the second are ignored. A blank line leaves both
    // strings empty and fails the tests below before key[0] is looked at.
    words >> key >> type;
    if (key == "edges" && type.empty()) {
      inEdges = true;
    } else if (inEdges && !type.empty() && key[0] != '#') {
      // Brackets come off first, then the question mark: "[Vehicle?]" becomes "Vehicle?" and then
      // "Vehicle", with list set to true. The closing bracket has to be the last character of the
      // word.
      Relation relation{key, type, type.front() == '['};
      if (relation.list) relation.type = type.substr(1, type.size() - 2);
      if (relation.type.back() == '?') relation.type.pop_back();
      relations.push_back(relation);
    }
  }
  if (relations.empty()) throw std::runtime_error("no employee relations in " + schemaPath);
  return relations;
}

// A record of `type` with every key its writer writes, as read from an empty object.
Json fullRecord(const std::string& type) {
  const models::ModelTypeEntry* entry = schemaTypes().find(type);
  if (!entry) throw std::runtime_error("no registered model type " + type);
  try {
    Json record = models::readDocumentAs(*entry, QByteArrayView("{}")).toJson();
    // Removing the relations keeps the data one level deep; the employee gets its own edges later.
    record.erase("edges");
    return record;
  } catch (const ModelReadError&) {
    return Json::object();  // a type that needs a nested record: its required keys are left out
  }
}

// Texts left empty by the default record get words; other values keep their default.
Json filled(Json record, FixtureRandom& random) {
  // The record is a copy, so writing through the reference leaves the template as it was. Only
  // top-level empty strings change; nulls, numbers and nested values stay.
  for (auto& [key, value] : record.items())
    if (value.is_string() && value.get_ref<const std::string&>().empty())
      value = key == "id" || key.ends_with("_id") ? fixtureId(random, "x-") : fixtureText(random.sentence(1, 4));
  return record;
}

}  // namespace

std::string makeColleaguesDocument(std::size_t colleagues, std::uint64_t seed, const std::string& schemaPath) {
  FixtureRandom random(seed);
  const std::vector<Relation> relations = employeeRelations(schemaPath);
  // Runs parallel to relations: templates[r] belongs to relations[r]. Built once, as the templates
  // don't depend on the colleague.
  std::vector<Json> templates;
  for (const Relation& relation : relations) templates.push_back(fullRecord(relation.type));
  const Json employeeTemplate = fullRecord("Employee");

  Json list = Json::array();
  for (std::size_t i = 0; i < colleagues; ++i) {
    Json employee = filled(employeeTemplate, random);
    employee["feature_list"] = {"calendar", "chat"};
    Json edges = Json::object();
    for (std::size_t r = 0; r < relations.size(); ++r) {
      if (relations[r].list)
        edges[relations[r].key] = {filled(templates[r], random), filled(templates[r], random)};
      else
        edges[relations[r].key] = filled(templates[r], random);
    }
    employee["edges"] = std::move(edges);
    list.push_back(std::move(employee));
  }
  return list.dump();
}
