#pragma once
// Typed preferences over the process's preference store. Every preference is a fixed instance
// with a literal key (see preference_keys.h); reading a key stored in another kind throws
// PreferenceKindError.

#include "preference_store.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace morvik::storage {

class Preference {
 public:
  explicit Preference(QString key) : key_(std::move(key)) {}
  virtual ~Preference() = default;

  const QString& key() const { return key_; }
  QCoro::Task<bool> remove() const;

  // The loaded store; the first call loads and migrates it, once per process.
  static QCoro::Task<PreferenceStore*> getInstance();
  // Removes every key, those of other components included.
  static QCoro::Task<bool> clearStorage();
  // Keeps everything written from now on in memory only, for the rest of the process.
  static void switchToRamOnly();

 private:
  QString key_;
};

template <typename T>
class ValuePreference : public Preference {
 public:
  explicit ValuePreference(QString key, std::optional<T> defaultValue = std::nullopt)
      : Preference(std::move(key)), defaultValue_(std::move(defaultValue)) {}

  // Nothing when the key is absent.
  QCoro::Task<std::optional<T>> value() const;
  // The stored value, else the value its owner uses when the key is absent.
  QCoro::Task<T> valueOr(T fallback) const;
  // The stored value, else the preference's own default (T's empty value when it has none).
  QCoro::Task<T> valueOrDefault() const;
  QCoro::Task<bool> set(T value) const;

 private:
  std::optional<T> defaultValue_;
};

extern template class ValuePreference<QString>;
extern template class ValuePreference<bool>;
extern template class ValuePreference<qint64>;
extern template class ValuePreference<double>;

class StringPreference : public ValuePreference<QString> {
 public:
  using ValuePreference::ValuePreference;
};
class BoolPreference : public ValuePreference<bool> {
 public:
  using ValuePreference::ValuePreference;
};
class IntPreference : public ValuePreference<qint64> {
 public:
  using ValuePreference::ValuePreference;
};
class DoublePreference : public ValuePreference<double> {
 public:
  using ValuePreference::ValuePreference;
};

using OpenDialog = std::function<QCoro::Task<>()>;

// Marks a dialog that is shown once: true after its opening action has completed.
class SeenDialogPreference : public BoolPreference {
 public:
  explicit SeenDialogPreference(QString key) : BoolPreference(std::move(key), false) {}

  // Runs the action unless the dialog was seen, then marks it seen. Returns whether it had
  // been seen already. A failing action propagates and leaves the mark unset.
  QCoro::Task<bool> openIfUnseen(OpenDialog open) const;
};

// Remembers the key of the content a dialog last showed; the dialog returns when it changes.
class SeenKeyDialogPreference : public StringPreference {
 public:
  using StringPreference::StringPreference;

  // Runs the action unless the stored key equals contentKey, then stores contentKey.
  // Returns whether the stored key was equal.
  QCoro::Task<bool> openIfUnseen(QString contentKey, OpenDialog open) const;
};

}  // namespace morvik::storage
