/*
 * Keeps two independent on/off choices and settles the race between reading an old value and
 * setting a new one. The constructor starts the load and does not wait for it, so a setter may
 * complete in between. Load and setter share chosen_: once a choice has been stored, a load that
 * ends later leaves state_ alone. Listeners learn of both through changed().
 */
#include "question_screen_preferences.h"

#include <QAccessible>

namespace morvik {

QuestionScreenTtsNotifier::QuestionScreenTtsNotifier(ChoiceStore& store, std::function<bool()> platformDefault,
                                                     QObject* parent)
    : QObject(parent), store_(store) {
  load(std::move(platformDefault));
}

QCoro::Task<> QuestionScreenTtsNotifier::load(std::function<bool()> platformDefault) {
  const std::optional<bool> stored = co_await readStoredBool(store_, QLatin1String(kQuestionScreenTtsKey));
  if (chosen_) co_return;
  // platformDefault runs after the read, and even when a value was found, since value_or takes its
  // argument ready-made. A stored false stays false and is not taken for a missing value.
  state_ = stored.value_or(platformDefault());
  emit changed();
}

QCoro::Task<> QuestionScreenTtsNotifier::setQuestionScreenTts(bool enabled) {
  const bool stored = co_await store_.writeBool(QLatin1String(kQuestionScreenTtsKey), enabled);
  // The exception ends in the returned task, so the caller meets it on co_await. chosen_ is still
  // unset by this call.
  if (!stored) throw ChoiceNotStored(QLatin1String(kQuestionScreenTtsKey));
  chosen_ = true;
  state_ = enabled;
  emit changed();
}

SymbolPreferenceNotifier::SymbolPreferenceNotifier(ChoiceStore& store, std::function<bool()> platformDefault,
                                                   QObject* parent)
    : QObject(parent), store_(store) {
  load(std::move(platformDefault));
}

QCoro::Task<> SymbolPreferenceNotifier::load(std::function<bool()> platformDefault) {
  const std::optional<bool> stored = co_await readStoredBool(store_, QLatin1String(kQuestionScreenSymbolsKey));
  if (chosen_) co_return;
  state_ = stored.value_or(platformDefault());
  emit changed();
}

QCoro::Task<> SymbolPreferenceNotifier::setSymbolPreference(bool enabled) {
  const bool stored = co_await store_.writeBool(QLatin1String(kQuestionScreenSymbolsKey), enabled);
  if (!stored) throw ChoiceNotStored(QLatin1String(kQuestionScreenSymbolsKey));
  chosen_ = true;
  state_ = enabled;
  emit changed();
}

QuestionScreenTtsNotifier& questionScreenTtsProvider() {
  // Never deleted, so a load or write suspended in it still finds its members on resuming.
  static auto* notifier = new QuestionScreenTtsNotifier(appChoiceStore(), [] { return QAccessible::isActive(); });
  return *notifier;
}

SymbolPreferenceNotifier& symbolPreferenceProvider() {
  static auto* notifier = new SymbolPreferenceNotifier(appChoiceStore(), [] { return false; });
  return *notifier;
}

}  // namespace morvik
