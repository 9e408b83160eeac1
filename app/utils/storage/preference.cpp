/*
 * Turns typed access into calls on the one store of the process. Operations that read or change
 * values go through getInstance first, which waits until the store is loaded. Reads build on
 * value(), which checks the stored kind, with valueOr and valueOrDefault adding what to return for
 * an absent key.
 */
#include "preference.h"

namespace morvik::storage {

QCoro::Task<bool> Preference::remove() const {
  PreferenceStore* store = co_await getInstance();
  co_return co_await store->remove(key_);
}

// The pointer is borrowed from preferenceStore(); callers must not delete it.
QCoro::Task<PreferenceStore*> Preference::getInstance() {
  PreferenceStore& store = preferenceStore();
  co_await store.ensureLoaded();
  co_return &store;
}

QCoro::Task<bool> Preference::clearStorage() {
  PreferenceStore* store = co_await getInstance();
  co_return co_await store->clear();
}

// Skips getInstance, so it does not wait for a load.
void Preference::switchToRamOnly() { preferenceStore().switchToRamOnly(); }

template <typename T>
QCoro::Task<std::optional<T>> ValuePreference<T>::value() const {
  PreferenceStore* store = co_await getInstance();
  const std::optional<PreferenceValue> stored = co_await store->value(key());
  if (!stored) co_return std::nullopt;
  // The kind must match exactly, with no conversion: a stored integer 3 read through a
  // DoublePreference throws.
  if (const T* held = std::get_if<T>(&*stored)) co_return *held;
  throw PreferenceKindError(QStringLiteral("preference %1 holds a %2 value, not a %3 value")
                                .arg(key(), preferenceKindName(*stored), preferenceKindName(PreferenceValue(T{})))
                                .toStdString());
}

template <typename T>
QCoro::Task<T> ValuePreference<T>::valueOr(T fallback) const {
  const std::optional<T> stored = co_await value();
  // The fallback covers an absent key only; a wrong kind still throws out of value().
  co_return stored.value_or(std::move(fallback));
}

template <typename T>
QCoro::Task<T> ValuePreference<T>::valueOrDefault() const {
  co_return co_await valueOr(defaultValue_.value_or(T{}));
}

template <typename T>
QCoro::Task<bool> ValuePreference<T>::set(T value) const {
  PreferenceStore* store = co_await getInstance();
  co_return co_await store->set(key(), PreferenceValue(std::move(value)));
}

// The template bodies are in this file, so a new T needs a line here and an extern line in the
// header, or it fails to link.
template class ValuePreference<QString>;
template class ValuePreference<bool>;
template class ValuePreference<qint64>;
template class ValuePreference<double>;

QCoro::Task<bool> SeenDialogPreference::openIfUnseen(OpenDialog open) const {
  const bool seen = co_await valueOr(false);
  if (!seen) {
    co_await open();
    co_await set(true);
  }
  co_return seen;
}

QCoro::Task<bool> SeenKeyDialogPreference::openIfUnseen(QString contentKey, OpenDialog open) const {
  const std::optional<QString> stored = co_await value();
  // An absent key equals no contentKey, not even an empty one, so the first call opens the dialog.
  const bool same = stored == contentKey;
  if (!same) {
    co_await open();
    co_await set(std::move(contentKey));
  }
  co_return same;
}

}  // namespace morvik::storage
