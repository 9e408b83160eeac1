/*
 * Turns raw fuzz bytes into a choice of model reader and a document, and checks that what the
 * reader accepts survives writing, rereading and cloning. The first two bytes index the list from
 * fuzzEntries and the rest is the document; makeInput builds that layout and entryIndexOfInput and
 * documentOf take it apart. checkInput returns an outcome for read or rejected documents and
 * throws when the property is broken.
 */
#include "model_fuzz_check.h"

#include "models/runtime/date_time.h"
#include "models/runtime/model_read_error.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace models::fuzz {

namespace {

// 2026-12-15T09:30:00.250Z: dates missing from a document take this time.
constexpr qint64 kReadingTime = 1797327000250000;

std::optional<AnyModel> readOrReject(const ModelTypeEntry& entry, std::string_view document) {
  try {
    return readDocumentAs(entry, QByteArrayView(document.data(), static_cast<qsizetype>(document.size())));
  } catch (const ModelReadError&) {
    return std::nullopt;
  }
}

}  // namespace

const std::vector<const ModelTypeEntry*>& fuzzEntries() {
  // Built once, on first use. It holds the addresses of the registries' entries, not copies, so
  // those entries must stay where they are.
  static const std::vector<const ModelTypeEntry*> entries = [] {
    std::vector<const ModelTypeEntry*> out;
    for (const ModelRegistry* registry : {&schemaTypes(), &modelTypes()})
      for (const ModelTypeEntry& entry : registry->entries()) out.push_back(&entry);
    for (const ModelTypeEntry& entry : scalarListReaders()) out.push_back(&entry);
    return out;
  }();
  return entries;
}

int entryIndexOf(std::string_view key) {
  const auto& entries = fuzzEntries();
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i]->key == key) return static_cast<int>(i);
  return -1;
}

std::string makeInput(std::size_t entryIndex, std::string_view document) {
  std::string input;
  input.reserve(kSelectorBytes + document.size());
  // Low byte first: index 300 (0x012c) is written as 2c 01. Higher bits are dropped, so an index
  // must stay below 65536.
  input.push_back(static_cast<char>(entryIndex & 0xff));
  input.push_back(static_cast<char>((entryIndex >> 8) & 0xff));
  input.append(document);
  return input;
}

std::size_t entryIndexOfInput(std::string_view input) {
  // Missing bytes count as 0, so an empty input picks entry 0. The cast to unsigned char keeps
  // bytes from 0x80 up from being sign-extended over the other byte. With 200 entries, 2c 01 gives
  // 300 % 200 = 100.
  std::size_t selector = 0;
  for (std::size_t i = 0; i < kSelectorBytes && i < input.size(); ++i)
    selector |= static_cast<std::size_t>(static_cast<unsigned char>(input[i])) << (8 * i);
  return selector % fuzzEntries().size();
}

const ModelTypeEntry& entryOf(std::string_view input) { return *fuzzEntries()[entryIndexOfInput(input)]; }

std::string_view documentOf(std::string_view input) {
  return input.size() <= kSelectorBytes ? std::string_view() : input.substr(kSelectorBytes);
}

Outcome checkInput(std::string_view input) {
  // Stays in force for both reads, so a missing date is filled in with the same time each time.
  const ScopedDateTimeClock clock(kReadingTime);
  const ModelTypeEntry& entry = entryOf(input);
  const std::optional<AnyModel> model = readOrReject(entry, documentOf(input));
  if (!model) return Outcome::rejected;

  // The first written form is the reference, not the input, which may differ from it in spacing or
  // in fields the reader fills in.
  const std::string written = model->toJson().dump();
  std::optional<AnyModel> again;
  try {
    again.emplace(readDocumentAs(entry, QByteArrayView(written.data(), static_cast<qsizetype>(written.size()))));
  } catch (const ModelReadError& error) {
    throw PropertyViolation(std::string(entry.key) + ": what it wrote does not read back (" + error.what() +
                            "): " + written.substr(0, 400));
  }
  const std::string rewritten = again->toJson().dump();
  if (rewritten != written)
    throw PropertyViolation(std::string(entry.key) + ": read back differently:\n  " + written.substr(0, 400) +
                            "\n  " + rewritten.substr(0, 400));
  // Compares the clone of the first model, not of the reread one, so a member lost in copying
  // shows up here.
  if (model->clone().toJson().dump() != written)
    throw PropertyViolation(std::string(entry.key) + ": its copy writes differently");
  return Outcome::read;
}

std::string describeInput(std::string_view input, std::size_t limit) {
  const std::string_view document = documentOf(input);
  std::string out = std::string(entryOf(input).key) + " <- ";
  static constexpr char kHex[] = "0123456789abcdef";
  // The limit covers the key as well and is tested before each byte. An escape adds four
  // characters, so the text can pass the limit by up to three. The bytes 61 5c e4 come out as
  // a\x5c\xe4.
  for (std::size_t i = 0; i < document.size() && out.size() < limit; ++i) {
    const auto c = static_cast<unsigned char>(document[i]);
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out.push_back(static_cast<char>(c));
    } else {
      out += "\\x";
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xf]);
    }
  }
  if (out.size() >= limit) out += "... (" + std::to_string(document.size()) + " bytes)";
  return out;
}

}  // namespace models::fuzz
