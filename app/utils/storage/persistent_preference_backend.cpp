/*
 * Splits the preferences by key: credential keys go to the protector, the others to values_ and
 * from there to the JSON file. load fills values_ and has to come before the first change, because
 * saveFile writes the whole map and would otherwise replace the file with only the new entries.
 * Failed changes are logged and returned as false, while a failed load or credential read throws.
 */
#include "persistent_preference_backend.h"

#include "credential_keys.h"
#include "owner_only_files.h"
#include "storage_logging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <nlohmann/json.hpp>

namespace morvik::storage {

namespace {

using Json = nlohmann::ordered_json;

// Keeps integers and reals apart: 3 becomes a qint64 and 3.0 a double. Null, arrays and objects
// have no matching kind and give nothing.
std::optional<PreferenceValue> valueOf(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_integer()) return PreferenceValue(json.get<qint64>());
  if (json.is_number_float()) return json.get<double>();
  if (json.is_string()) return QString::fromStdString(json.get<std::string>());
  return std::nullopt;
}

// The inverse of valueOf. The library prints the real 1.0 as 1.0, not 1, so it comes back as a
// double.
Json jsonOf(const PreferenceValue& value) {
  return std::visit(
      [](const auto& held) -> Json {
        using Held = std::decay_t<decltype(held)>;
        // The JSON type does not know QString, so text goes through a UTF-8 std::string.
        if constexpr (std::is_same_v<Held, QString>) {
          return held.toStdString();
        } else {
          return held;
        }
      },
      value);
}

}  // namespace

PersistentPreferenceBackend::PersistentPreferenceBackend(QString filePath,
                                                         std::shared_ptr<CredentialProtector> credentials)
    : filePath_(std::move(filePath)), credentials_(std::move(credentials)) {}

QCoro::Task<PreferenceMap> PersistentPreferenceBackend::load() {
  values_ = readFile();
  // Copied before protectPlainCredentials takes moved secrets out of values_, so the caller still
  // gets them from this load.
  PreferenceMap loaded = values_;
  co_await protectPlainCredentials();
  co_return loaded;
}

QCoro::Task<std::optional<PreferenceValue>> PersistentPreferenceBackend::loadCredential(QString key) {
  // A CredentialStoreError is not caught here, so the caller can tell a failing store from an
  // absent credential.
  const std::optional<QString> secret = co_await credentials_->read(key);
  if (!secret) co_return std::nullopt;
  co_return PreferenceValue(*secret);
}

QCoro::Task<bool> PersistentPreferenceBackend::write(QString key, PreferenceValue value) {
  if (!isCredentialKey(key)) {
    // The map changes before the save. If the save fails, the result is false but the value stays
    // in values_ and goes out with the next save that works.
    values_.insert(key, value);
    co_return saveFile();
  }
  // Null when the value holds another kind; the protector takes text only.
  const QString* secret = std::get_if<QString>(&value);
  if (!secret) {
    qCWarning(lcStorage) << "credential" << key << "must be text, not" << preferenceKindName(value);
    co_return false;
  }
  try {
    co_await credentials_->write(key, *secret);
  } catch (const CredentialStoreError& error) {
    qCWarning(lcStorage) << "cannot store credential" << key << ":" << error.what();
    co_return false;
  }
  co_return true;
}

QCoro::Task<bool> PersistentPreferenceBackend::remove(QString key) {
  if (!isCredentialKey(key)) {
    // An absent key is already removed, so the file is not rewritten.
    if (values_.remove(key) == 0) co_return true;
    co_return saveFile();
  }
  try {
    co_await credentials_->remove(key);
  } catch (const CredentialStoreError& error) {
    qCWarning(lcStorage) << "cannot remove credential" << key << ":" << error.what();
    co_return false;
  }
  co_return true;
}

QCoro::Task<bool> PersistentPreferenceBackend::clear() {
  values_.clear();
  bool cleared = saveFile();
  for (const QString& key : credentialKeys()) {
    // Each key is tried even after an earlier failure, and one failure makes the result false. If
    // saveFile fails, the credentials are still removed.
    const bool removed = co_await remove(key);
    cleared = removed && cleared;
  }
  co_return cleared;
}

PreferenceMap PersistentPreferenceBackend::readFile() {
  QFile file(filePath_);
  if (!file.exists()) return {};
  // A file (and folder) left by an earlier version with the umask's mode.
  makeOwnerOnlyFolder(QFileInfo(filePath_).absolutePath());
  // Done before opening, so an existing file is narrowed to its owner before it is read.
  restrictToOwner(filePath_);
  if (!file.open(QIODevice::ReadOnly)) {
    qCWarning(lcStorage) << "cannot read the preferences" << filePath_ << ":" << file.errorString();
    // Returning an empty map instead would let the next write replace a file that may still be
    // good.
    throw PreferenceFileError("cannot read the preferences: " + file.errorString().toStdString());
  }
  const QByteArray text = file.readAll();
  file.close();
  const Json document = Json::parse(text.cbegin(), text.cend(), nullptr, false);
  if (!document.is_object()) {
    // Discarded means the parser gave up; otherwise the text is valid JSON of another shape, such
    // as an array.
    setCorruptFileAside(document.is_discarded() ? QStringLiteral("not JSON") : QStringLiteral("not a JSON object"));
    return {};
  }
  PreferenceMap values;
  for (const auto& [key, json] : document.items()) {
    const QString name = QString::fromStdString(key);
    if (std::optional<PreferenceValue> value = valueOf(json)) {
      values.insert(name, *value);
    } else {
      // The entry is missing from values_ as well, so the next save removes it from the file.
      qCWarning(lcStorage) << "preference" << name << "has no supported kind; dropped";
    }
  }
  return values;
}

void PersistentPreferenceBackend::setCorruptFileAside(const QString& reason) {
  const QString aside =
      filePath_ + QStringLiteral(".corrupt-") + QDateTime::currentDateTimeUtc().toString(u"yyyyMMddHHmmss");
  // The name carries the UTC time to the second. QFile::rename does not overwrite, so if that name
  // is taken the damaged file stays in place until the next save replaces it.
  if (QFile::rename(filePath_, aside)) {
    qCWarning(lcStorage) << "the preferences are damaged (" << reason << "); kept as" << aside << "and starting empty";
  } else {
    qCWarning(lcStorage) << "the preferences are damaged (" << reason << ") and cannot be set aside; starting empty";
  }
}

bool PersistentPreferenceBackend::saveFile() {
  if (!makeOwnerOnlyFolder(QFileInfo(filePath_).absolutePath())) {
    qCWarning(lcStorage) << "cannot create the folder of the preferences" << filePath_;
    return false;
  }
  Json document = Json::object();
  QStringList keys = values_.keys();
  // ordered_json keeps the order of insertion, so sorting here gives the same file for the same
  // values.
  keys.sort();
  for (const QString& key : keys) document[key.toStdString()] = jsonOf(values_.value(key));
  QSaveFile file(filePath_);
  // The temporary file is private before the first byte is written.
  if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
    qCWarning(lcStorage) << "cannot write the preferences" << filePath_ << ":" << file.errorString();
    return false;
  }
  file.write(QByteArray::fromStdString(document.dump(2)));
  // The old file stays until this succeeds; commit also reports a failure of the write above.
  if (!file.commit()) {
    qCWarning(lcStorage) << "cannot write the preferences" << filePath_ << ":" << file.errorString();
    return false;
  }
  return true;
}

QCoro::Task<> PersistentPreferenceBackend::protectPlainCredentials() {
  bool moved = false;
  // keys() returns a separate list, so entries can be removed from values_ inside the loop.
  for (const QString& key : values_.keys()) {
    if (!isCredentialKey(key)) continue;
    const QString* secret = std::get_if<QString>(&values_[key]);
    try {
      if (secret) co_await credentials_->write(key, *secret);
      // Reached only once the protector has the secret, or when the value is not text and is
      // dropped. If the write throws, the entry stays in the map and in the file for another try
      // at the next load.
      values_.remove(key);
      moved = true;
    } catch (const CredentialStoreError& error) {
      qCWarning(lcStorage) << "credential" << key << "stays unprotected until the next start:" << error.what();
    }
  }
  // One save covers the moved keys; with none, the file is left alone.
  if (moved) saveFile();
}

}  // namespace morvik::storage
