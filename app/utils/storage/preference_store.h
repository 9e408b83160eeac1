#pragma once
// The process's key-value preference store: an in-memory view over a backing store. The view
// is filled once, at the first use, which also runs the key migration; every later read is
// served from it (a secret is fetched from the backing store at its first read).

#include "preference_backend.h"

#include <QObject>
#include <QSet>

#include <exception>
#include <memory>

namespace morvik::storage {

class PreferenceStore : public QObject {
  Q_OBJECT

 public:
  explicit PreferenceStore(std::shared_ptr<PreferenceBackend> backend);

  // Loads and migrates on the first call; callers arriving meanwhile wait for that same load
  // and share its failure. After a failed load the next call tries again.
  QCoro::Task<> ensureLoaded();

  // The operations below expect a loaded store.
  bool contains(const QString& key) const { return view_.contains(key); }
  QCoro::Task<std::optional<PreferenceValue>> value(QString key);
  // The view changes at once; the result is the backing store's success flag.
  QCoro::Task<bool> set(QString key, PreferenceValue value);
  QCoro::Task<bool> remove(QString key);
  // Empties the view and removes every key of the current backing store.
  QCoro::Task<bool> clear();

  // From now on the backing store is memory only, for the rest of the process. The view keeps
  // its values; a secret not read yet counts as absent.
  void switchToRamOnly();

 signals:
  void loadFinished();

 private:
  enum class LoadState { notLoaded, loading, ready };

  std::shared_ptr<PreferenceBackend> backend_;
  PreferenceMap view_;
  QSet<QString> knownCredentials_;  // secrets whose value (or absence) the view holds
  LoadState state_ = LoadState::notLoaded;
  std::exception_ptr loadFailure_;
};

// The store of the process, created on first use over the user's persistent store: the file
// "preferences.json" and the system credential protector, in the application's support folder
// ("<data home>/Morvik/Morvik").
PreferenceStore& preferenceStore();
// Replaces the store of the process (the start-up or a test does this before any use).
void installPreferenceStore(std::unique_ptr<PreferenceStore> store);

}  // namespace morvik::storage
