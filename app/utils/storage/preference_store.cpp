/*
 * Serves preferences from an in-memory view and passes each change on to a replaceable backend.
 * Loading fills the view and then runs the key migration through the same read and write
 * operations callers use. Secrets are the exception: they are fetched one by one at their first
 * read, and a set of known credential keys records which of them the view can already answer for,
 * including those known to be absent. One store per process is built on demand unless another was
 * installed first.
 */
#include "preference_store.h"

#include "credential_keys.h"
#include "memory_preference_backend.h"
#include "persistent_preference_backend.h"
#include "preference_migration.h"
#include "system_credential_protector.h"

#include <QCoroSignal>
#include <QDir>
#include <QStandardPaths>

namespace morvik::storage {

PreferenceStore::PreferenceStore(std::shared_ptr<PreferenceBackend> backend) : backend_(std::move(backend)) {}

QCoro::Task<> PreferenceStore::ensureLoaded() {
  if (state_ == LoadState::ready) co_return;
  if (state_ == LoadState::loading) {
    // The signal comes for success and failure alike, so the state has to be checked after waking.
    co_await qCoro(this, &PreferenceStore::loadFinished);
    if (state_ != LoadState::ready) std::rethrow_exception(loadFailure_);
    co_return;
  }
  state_ = LoadState::loading;
  loadFailure_ = nullptr;
  try {
    // The local copy keeps this backend alive while the coroutine is suspended, even if
    // switchToRamOnly() replaces the member meanwhile.
    std::shared_ptr<PreferenceBackend> backend = backend_;
    view_ = co_await backend->load();
    knownCredentials_.clear();
    // Secrets the load already delivered need no separate fetch.
    for (const QString& key : credentialKeys()) {
      if (view_.contains(key)) knownCredentials_.insert(key);
    }
    // The state is still loading here, so the migration must not call ensureLoaded(): it would
    // wait for a signal that is sent only after it returns.
    co_await runPreferenceMigration(*this);
    state_ = LoadState::ready;
  } catch (...) {
    loadFailure_ = std::current_exception();
    state_ = LoadState::notLoaded;
  }
  // Sent after the state and the failure are set, because resumed waiters read both.
  emit loadFinished();
  if (loadFailure_) std::rethrow_exception(loadFailure_);
}

QCoro::Task<std::optional<PreferenceValue>> PreferenceStore::value(QString key) {
  if (isCredentialKey(key) && !knownCredentials_.contains(key)) {
    std::shared_ptr<PreferenceBackend> backend = backend_;
    std::optional<PreferenceValue> secret = co_await backend->loadCredential(key);
    // A write or removal that came in while the secret was read is newer than it.
    if (!knownCredentials_.contains(key)) {
      if (secret) view_.insert(key, *secret);
      // Recorded even when no secret was found, so absence is looked up once. If the fetch throws,
      // this is not reached and the next read asks again.
      knownCredentials_.insert(key);
    }
  }
  const auto found = view_.constFind(key);
  if (found == view_.constEnd()) co_return std::nullopt;
  co_return *found;
}

QCoro::Task<bool> PreferenceStore::set(QString key, PreferenceValue value) {
  view_.insert(key, value);
  // Marked before the first suspension, so that a read still fetching the old secret sees the
  // newer value and drops its own.
  if (isCredentialKey(key)) knownCredentials_.insert(key);
  std::shared_ptr<PreferenceBackend> backend = backend_;
  co_return co_await backend->write(key, value);
}

QCoro::Task<bool> PreferenceStore::remove(QString key) {
  view_.remove(key);
  if (isCredentialKey(key)) knownCredentials_.insert(key);
  std::shared_ptr<PreferenceBackend> backend = backend_;
  co_return co_await backend->remove(key);
}

QCoro::Task<bool> PreferenceStore::clear() {
  view_.clear();
  // Every secret now counts as known and absent, which keeps later reads from asking the backend.
  for (const QString& key : credentialKeys()) knownCredentials_.insert(key);
  std::shared_ptr<PreferenceBackend> backend = backend_;
  co_return co_await backend->clear();
}

void PreferenceStore::switchToRamOnly() {
  backend_ = std::make_shared<MemoryPreferenceBackend>();
  // Without this, a secret not read yet would be looked up in the new memory backend.
  for (const QString& key : credentialKeys()) knownCredentials_.insert(key);
}

namespace {

// A function-local static is created at the first call, so use does not depend on the
// initialisation order of other globals.
std::unique_ptr<PreferenceStore>& processStore() {
  static std::unique_ptr<PreferenceStore> store;
  return store;
}

std::unique_ptr<PreferenceStore> makeUserStore() {
  // The application's support folder, beside the station's marker files.
  const QString folder =
      QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(u"Morvik/Morvik"_qs);
  auto backend = std::make_shared<PersistentPreferenceBackend>(
      QDir(folder).filePath(QStringLiteral("preferences.json")), makeSystemCredentialProtector(folder));
  return std::make_unique<PreferenceStore>(std::move(backend));
}

}  // namespace

PreferenceStore& preferenceStore() {
  if (!processStore()) processStore() = makeUserStore();
  return *processStore();
}

// The previous store is destroyed here, which invalidates references that preferenceStore()
// returned earlier.
void installPreferenceStore(std::unique_ptr<PreferenceStore> store) { processStore() = std::move(store); }

}  // namespace morvik::storage

#include "moc_preference_store.cpp"
