/*
 * Reads and writes typed choices by key through the preference classes, and adds readers that turn
 * a failure into "nothing stored". The store's own reads let exceptions through; the readStored
 * functions catch and log them, so a caller can go straight to its default. Writes report a
 * refusal as false, which a caller can turn into ChoiceNotStored.
 */
#include "choice_store.h"

#include "preference.h"

#include <QLoggingCategory>

namespace morvik {
namespace {

Q_LOGGING_CATEGORY(lcChoices, "morvik.preferences")

}  // namespace

ChoiceNotStored::ChoiceNotStored(const QString& key)
    : std::runtime_error(QStringLiteral("preference not stored: %1").arg(key).toStdString()) {}

// Awaits here instead of handing on the inner task, because the preference is a local that must
// outlive the pending read. The other reads and writes do the same.
QCoro::Task<std::optional<qint64>> PreferenceChoiceStore::readInt(QString key) {
  const storage::IntPreference preference(key);
  co_return co_await preference.value();
}

QCoro::Task<bool> PreferenceChoiceStore::writeInt(QString key, qint64 value) {
  const storage::IntPreference preference(key);
  co_return co_await preference.set(value);
}

QCoro::Task<std::optional<bool>> PreferenceChoiceStore::readBool(QString key) {
  const storage::BoolPreference preference(key);
  co_return co_await preference.value();
}

QCoro::Task<bool> PreferenceChoiceStore::writeBool(QString key, bool value) {
  const storage::BoolPreference preference(key);
  co_return co_await preference.set(value);
}

QCoro::Task<std::optional<double>> PreferenceChoiceStore::readDouble(QString key) {
  const storage::DoublePreference preference(key);
  co_return co_await preference.value();
}

QCoro::Task<bool> PreferenceChoiceStore::writeDouble(QString key, double value) {
  const storage::DoublePreference preference(key);
  co_return co_await preference.set(value);
}

// An absent key and a failed read look alike to the caller; only the log tells them apart. The
// store is held by reference and must outlive the task.
QCoro::Task<std::optional<qint64>> readStoredInt(ChoiceStore& store, QString key) {
  try {
    co_return co_await store.readInt(key);
  } catch (const std::exception& error) {
    qCWarning(lcChoices) << "Preference" << key << "not read:" << error.what();
    co_return std::nullopt;
  }
}

QCoro::Task<std::optional<bool>> readStoredBool(ChoiceStore& store, QString key) {
  try {
    co_return co_await store.readBool(key);
  } catch (const std::exception& error) {
    qCWarning(lcChoices) << "Preference" << key << "not read:" << error.what();
    co_return std::nullopt;
  }
}

QCoro::Task<std::optional<double>> readStoredDouble(ChoiceStore& store, QString key) {
  try {
    co_return co_await store.readDouble(key);
  } catch (const std::exception& error) {
    qCWarning(lcChoices) << "Preference" << key << "not read:" << error.what();
    co_return std::nullopt;
  }
}

// Built on the first call and kept until the process ends, so providers may hold the reference.
ChoiceStore& appChoiceStore() {
  static PreferenceChoiceStore store;
  return store;
}

}  // namespace morvik
