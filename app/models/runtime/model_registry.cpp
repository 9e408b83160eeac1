/*
 * Holds model values of any type and finds the reader that makes one from JSON. A registry maps a
 * key to an entry, and readDocumentAs runs that entry's reader on the parsed root. The resulting
 * AnyModel owns its value and reaches it through a table of operations that destroys, writes and
 * clones it.
 */
#include "model_registry.h"

#include "any_model_make.h"
#include "json_value_impl.h"
#include "model_read.h"

#include <stdexcept>

namespace models {

// The source is left with a null value_, so its destructor destroys nothing.
AnyModel::AnyModel(AnyModel&& other) noexcept
    : value_(std::exchange(other.value_, nullptr)),
      operations_(std::exchange(other.operations_, nullptr)),
      key_(std::move(other.key_)) {}

AnyModel& AnyModel::operator=(AnyModel&& other) noexcept {
  if (this != &other) {
    // The old value goes first, while operations_ still points to the functions that fit it.
    if (value_) operations_->destroy(value_);
    value_ = std::exchange(other.value_, nullptr);
    operations_ = std::exchange(other.operations_, nullptr);
    key_ = std::move(other.key_);
  }
  return *this;
}

AnyModel::~AnyModel() {
  if (value_) operations_->destroy(value_);
}

nlohmann::ordered_json AnyModel::toJson() const {
  if (!value_) throw std::logic_error("AnyModel was moved from");
  return operations_->toJson(value_);
}

AnyModel AnyModel::clone() const {
  if (!value_) throw std::logic_error("AnyModel was moved from");
  return AnyModel(operations_->clone(value_), operations_, key_);
}

ModelRegistry::ModelRegistry(std::vector<ModelTypeEntry> entries) : entries_(std::move(entries)) {
  // The index holds positions in entries_ and views of the keys, so the key characters must
  // outlive the registry.
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (!index_.emplace(entries_[i].key, i).second)
      throw std::logic_error("model type registered twice: " + std::string(entries_[i].key));
  }
}

const ModelTypeEntry* ModelRegistry::find(std::string_view key) const {
  const auto found = index_.find(key);
  return found == index_.end() ? nullptr : &entries_[found->second];
}

AnyModel readDocumentAs(const ModelTypeEntry& entry, JsonText text) {
  std::optional<AnyModel> out;
  readDocument(text, [&](JsonValue& root) { out.emplace(entry.read(root)); });
  return std::move(*out);
}

namespace {

template <class List>
AnyModel readScalarList(JsonValue& value) {
  // Unlike a list field, the answer itself must be an array.
  if (value.type() != simdjson::ondemand::json_type::array) value.failKind("an array");
  List items;
  // Null was refused above; read would turn it into an empty list.
  read(value, items);
  return AnyModel::of(std::move(items));
}

}  // namespace

const std::vector<ModelTypeEntry>& scalarListReaders() {
  static const std::vector<ModelTypeEntry> readers{
      {"List<int>", readScalarList<QList<qint64>>},
      {"List<double>", readScalarList<QList<double>>},
      {"List<String>", readScalarList<QStringList>},
  };
  return readers;
}

}  // namespace models
