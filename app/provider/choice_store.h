#pragma once
// What the user's theme and layout choices need of the preference store: typed reads (nothing
// when a key is not stored) and writes that report whether the value was stored.

#include <QCoroTask>
#include <QString>

#include <optional>
#include <stdexcept>

namespace morvik {

class ChoiceStore {
 public:
  virtual ~ChoiceStore() = default;
  virtual QCoro::Task<std::optional<qint64>> readInt(QString key) = 0;
  virtual QCoro::Task<bool> writeInt(QString key, qint64 value) = 0;
  virtual QCoro::Task<std::optional<bool>> readBool(QString key) = 0;
  virtual QCoro::Task<bool> writeBool(QString key, bool value) = 0;
  virtual QCoro::Task<std::optional<double>> readDouble(QString key) = 0;
  virtual QCoro::Task<bool> writeDouble(QString key, double value) = 0;
};

class ChoiceNotStored : public std::runtime_error {
 public:
  explicit ChoiceNotStored(const QString& key);
};

// The choices in the app's preference store.
class PreferenceChoiceStore : public ChoiceStore {
 public:
  QCoro::Task<std::optional<qint64>> readInt(QString key) override;
  QCoro::Task<bool> writeInt(QString key, qint64 value) override;
  QCoro::Task<std::optional<bool>> readBool(QString key) override;
  QCoro::Task<bool> writeBool(QString key, bool value) override;
  QCoro::Task<std::optional<double>> readDouble(QString key) override;
  QCoro::Task<bool> writeDouble(QString key, double value) override;
};

// Reads that give nothing, with a log line, when the value can't be read.
QCoro::Task<std::optional<qint64>> readStoredInt(ChoiceStore& store, QString key);
QCoro::Task<std::optional<bool>> readStoredBool(ChoiceStore& store, QString key);
QCoro::Task<std::optional<double>> readStoredDouble(ChoiceStore& store, QString key);

// The store of this process.
ChoiceStore& appChoiceStore();

}  // namespace morvik
