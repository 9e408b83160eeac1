#include "choice_store.h"

#include <QLoggingCategory>

namespace morvik {
namespace {

Q_LOGGING_CATEGORY(lcChoices, "morvik.preferences")

}  // namespace

ChoiceNotStored::ChoiceNotStored(const QString& key)
    : std::runtime_error(QStringLiteral("preference not stored: %1").arg(key).toStdString()) {}

QCoro::Task<std::optional<qint64>> MemoryChoiceStore::readInt(QString key) {
  const QVariant value = values_.value(key);
  co_return value.typeId() == QMetaType::LongLong ? std::optional(value.toLongLong()) : std::nullopt;
}

QCoro::Task<bool> MemoryChoiceStore::writeInt(QString key, qint64 value) {
  values_.insert(key, QVariant::fromValue(value));
  co_return true;
}

QCoro::Task<std::optional<bool>> MemoryChoiceStore::readBool(QString key) {
  const QVariant value = values_.value(key);
  co_return value.typeId() == QMetaType::Bool ? std::optional(value.toBool()) : std::nullopt;
}

QCoro::Task<bool> MemoryChoiceStore::writeBool(QString key, bool value) {
  values_.insert(key, value);
  co_return true;
}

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

ChoiceStore& appChoiceStore() {
  // Until the persistent preference store is wired in, choices last for the process.
  static MemoryChoiceStore store;
  return store;
}

}  // namespace morvik
