// modelcheck [--show-secrets] TYPE < answer.json
// Reads the document as the registered model type TYPE ("User", "List<User>", "List<int>")
// and prints what its writer produces, secret fields as "***" unless --show-secrets is given;
// on a read error prints the error with its JSON path.
// Exit status: 0 read and written, 1 read error, 2 usage or unknown type.

#include "models/runtime/model_read_error.h"
#include "models/runtime/model_registry.h"
#include "models/runtime/model_write.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

namespace {

const models::ModelTypeEntry* findType(std::string_view key) {
  if (const auto* entry = schemaTypes().find(key)) return entry;
  if (const auto* entry = modelTypes().find(key)) return entry;
  for (const auto& entry : models::scalarListReaders())
    if (entry.key == key) return &entry;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const bool showSecrets = argc == 3 && std::string_view(argv[1]) == "--show-secrets";
  if (argc != 2 && !showSecrets) {
    std::cerr << "usage: modelcheck [--show-secrets] TYPE < answer.json   (TYPE: User, List<User>, List<int>, ...)\n";
    return 2;
  }
  const char* type = argv[argc - 1];
  const models::ModelTypeEntry* entry = findType(type);
  if (!entry) {
    std::cerr << "modelcheck: no registered model type " << type << "\n";
    return 2;
  }
  const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  try {
    const models::AnyModel model = models::readDocumentAs(*entry, QByteArrayView(input.data(), input.size()));
    std::optional<models::SecretRedaction> redaction;
    if (!showSecrets) redaction.emplace();
    std::cout << model.toJson().dump(2) << "\n";
    return 0;
  } catch (const ModelReadError& error) {
    std::cerr << type << ": " << error.what() << "\n";
    return 1;
  }
}
