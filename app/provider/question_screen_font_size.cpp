/*
 * Implements stored choices that announce a change only when the value really differs. The
 * constructors start load() without waiting for it, while set() writes to the store first and then
 * marks the value as chosen, which makes a load still under way give up. The provider functions
 * each create one holder over the app's store, and the label functions format the values with a
 * decimal comma.
 */
#include "question_screen_font_size.h"

#include <QAccessible>

#include <cmath>

namespace morvik {
namespace {

class QtPlatformA11y : public PlatformA11y {
 public:
  bool accessibleNavigation() const override { return QAccessible::isActive(); }
  bool highContrast() const override { return false; }
};

// The suffix depends on the exact value, not on the text: 1.04 with one decimal reads "1,0x"
// without it.
QString withStandard(QString text, double value) {
  text.replace(u'.', u',');
  text += u'x';
  if (value == 1.0) text += QStringLiteral(" (Standard)");
  return text;
}

}  // namespace

PlatformA11y& appPlatformA11y() {
  static QtPlatformA11y platform;
  return platform;
}

BoolChoiceNotifier::BoolChoiceNotifier(ChoiceStore& store, QString key, bool beforeLoading,
                                       std::function<bool()> whenNotStored, QObject* parent)
    : QObject(parent), store_(store), key_(std::move(key)), state_(beforeLoading) {
  // The task runs on after the constructor returns, so the holder must outlive the read.
  load(std::move(whenNotStored));
}

QCoro::Task<> BoolChoiceNotifier::load(std::function<bool()> whenNotStored) {
  const std::optional<bool> stored = co_await readStoredBool(store_, key_);
  // A value set during the read wins over the older stored one.
  if (chosen_) co_return;
  // The default is asked for only after the read and only if nothing was stored, so it reflects
  // the platform at that moment.
  const bool value = stored ? *stored : whenNotStored();
  if (value == state_) co_return;
  state_ = value;
  emit changed();
}

QCoro::Task<> BoolChoiceNotifier::set(bool value) {
  const bool stored = co_await store_.writeBool(key_, value);
  // Thrown before any member changes, so the old state stays in force.
  if (!stored) throw ChoiceNotStored(key_);
  // Marked even if the value equals the state; otherwise a pending load could still replace it.
  chosen_ = true;
  if (value == state_) co_return;
  state_ = value;
  emit changed();
}

DoubleChoiceNotifier::DoubleChoiceNotifier(ChoiceStore& store, QString key, double defaultValue, QObject* parent)
    : QObject(parent), store_(store), key_(std::move(key)), state_(defaultValue) {
  load(defaultValue);
}

QCoro::Task<> DoubleChoiceNotifier::load(double defaultValue) {
  const std::optional<double> stored = co_await readStoredDouble(store_, key_);
  if (chosen_) co_return;
  // A stored NaN or infinity counts as not stored.
  const double value = stored && std::isfinite(*stored) ? *stored : defaultValue;
  if (value == state_) co_return;
  state_ = value;
  emit changed();
}

// Keeps the same order as the bool holder: write, mark as chosen, then compare and signal.
QCoro::Task<> DoubleChoiceNotifier::set(double value) {
  const bool stored = co_await store_.writeDouble(key_, value);
  if (!stored) throw ChoiceNotStored(key_);
  chosen_ = true;
  if (value == state_) co_return;
  state_ = value;
  emit changed();
}

QuestionScreenFontSizeNotifier& questionScreenFontSizeProvider() {
  // Never deleted, like the holders below, so no destructor runs at process exit.
  static auto* notifier = new QuestionScreenFontSizeNotifier(appChoiceStore());
  return *notifier;
}
QuestionScreenTtsNotifier& questionScreenTtsProvider() {
  static auto* notifier = new QuestionScreenTtsNotifier(appChoiceStore(), appPlatformA11y());
  return *notifier;
}
QuestionScreenTtsSpeedNotifier& questionScreenTtsSpeedProvider() {
  static auto* notifier = new QuestionScreenTtsSpeedNotifier(appChoiceStore());
  return *notifier;
}
SymbolPreferenceNotifier& questionScreenSymbolPreferenceProvider() {
  static auto* notifier = new SymbolPreferenceNotifier(appChoiceStore(), appPlatformA11y());
  return *notifier;
}
QuestionScreenFocusModeProvider& questionScreenFocusModeProvider() {
  static auto* notifier = new QuestionScreenFocusModeProvider(appChoiceStore());
  return *notifier;
}
QuestionScreenAnimationNotifier& questionScreenAnimationProvider() {
  static auto* notifier = new QuestionScreenAnimationNotifier(appChoiceStore());
  return *notifier;
}

QString fontScaleLabel(double value) { return withStandard(QString::number(value, 'f', 1), value); }

QString ttsSpeedLabel(double value) {
  // Up to 15 significant digits without trailing zeros: 1.25 becomes "1,25x", while 1.0 first
  // gives "1" and needs the ".0" added below.
  QString text = QString::number(value, 'g', 15);
  if (!text.contains(u'.')) text += QStringLiteral(".0");
  return withStandard(text, value);
}

}  // namespace morvik

#include "moc_question_screen_font_size.cpp"
