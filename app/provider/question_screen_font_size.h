#pragma once
// The question screen's six stored preferences: font scale, reading aloud and its speed,
// answer symbols, focus mode and animations. Each holder starts with its value before loading,
// loads the stored value once (or its default), and changes only after a new value was stored.

#include "choice_store.h"

#include <QObject>
#include <QString>

#include <functional>

namespace morvik {

inline constexpr char kQuestionScreenFontSizeKey[] = "question_screen_font_size";
inline constexpr char kQuestionScreenTtsKey[] = "question_screen_tts";
inline constexpr char kQuestionScreenTtsSpeedKey[] = "question_screen_tts_speed";
inline constexpr char kQuestionScreenSymbolsKey[] = "question_screen_symbols";
inline constexpr char kQuestionScreenFocusKey[] = "question_screen_focus";
inline constexpr char kQuestionScreenAnimationKey[] = "question_screen_animation";

// What the platform says about assistive settings, read when a default is needed.
class PlatformA11y {
 public:
  virtual ~PlatformA11y() = default;
  // An assistive technology (a screen reader) is using the application.
  virtual bool accessibleNavigation() const = 0;
  virtual bool highContrast() const = 0;
};

// QAccessible's state; the platform reports no high contrast setting to us.
PlatformA11y& appPlatformA11y();

class BoolChoiceNotifier : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool value READ state NOTIFY changed)

 public:
  BoolChoiceNotifier(ChoiceStore& store, QString key, bool beforeLoading, std::function<bool()> whenNotStored,
                     QObject* parent = nullptr);
  bool state() const { return state_; }
  // Stores the value, then makes it the state; a failed write throws ChoiceNotStored.
  QCoro::Task<> set(bool value);

 signals:
  void changed();

 private:
  QCoro::Task<> load(std::function<bool()> whenNotStored);

  ChoiceStore& store_;
  QString key_;
  bool state_;
  bool chosen_ = false;
};

class DoubleChoiceNotifier : public QObject {
  Q_OBJECT
  Q_PROPERTY(double value READ state NOTIFY changed)

 public:
  DoubleChoiceNotifier(ChoiceStore& store, QString key, double defaultValue, QObject* parent = nullptr);
  double state() const { return state_; }
  QCoro::Task<> set(double value);

 signals:
  void changed();

 private:
  QCoro::Task<> load(double defaultValue);

  ChoiceStore& store_;
  QString key_;
  double state_;
  bool chosen_ = false;
};

class QuestionScreenFontSizeNotifier : public DoubleChoiceNotifier {
 public:
  explicit QuestionScreenFontSizeNotifier(ChoiceStore& store)
      : DoubleChoiceNotifier(store, QLatin1String(kQuestionScreenFontSizeKey), 1.0) {}
  QCoro::Task<> setQuestionScreenFontSize(double value) { return set(value); }
};

class QuestionScreenTtsNotifier : public BoolChoiceNotifier {
 public:
  QuestionScreenTtsNotifier(ChoiceStore& store, PlatformA11y& platform)
      : BoolChoiceNotifier(store, QLatin1String(kQuestionScreenTtsKey), false,
                           [&platform] { return platform.accessibleNavigation(); }) {}
  QCoro::Task<> setQuestionScreenTts(bool value) { return set(value); }
};

class QuestionScreenTtsSpeedNotifier : public DoubleChoiceNotifier {
 public:
  explicit QuestionScreenTtsSpeedNotifier(ChoiceStore& store)
      : DoubleChoiceNotifier(store, QLatin1String(kQuestionScreenTtsSpeedKey), 1.0) {}
  QCoro::Task<> setQuestionScreenTtsSpeed(double value) { return set(value); }
};

class SymbolPreferenceNotifier : public BoolChoiceNotifier {
 public:
  SymbolPreferenceNotifier(ChoiceStore& store, PlatformA11y& platform)
      : BoolChoiceNotifier(store, QLatin1String(kQuestionScreenSymbolsKey), false,
                           [&platform] { return platform.highContrast(); }) {}
  QCoro::Task<> setSymbolPreference(bool value) { return set(value); }
};

// Read only: nothing offers to change it.
class QuestionScreenFocusModeProvider : public BoolChoiceNotifier {
 public:
  explicit QuestionScreenFocusModeProvider(ChoiceStore& store)
      : BoolChoiceNotifier(store, QLatin1String(kQuestionScreenFocusKey), false, [] { return false; }) {}
};

class QuestionScreenAnimationNotifier : public BoolChoiceNotifier {
 public:
  explicit QuestionScreenAnimationNotifier(ChoiceStore& store)
      : BoolChoiceNotifier(store, QLatin1String(kQuestionScreenAnimationKey), true, [] { return true; }) {}
  QCoro::Task<> setQuestionScreenAnimation(bool value) { return set(value); }
};

// The process-wide holders, created on first use over the app's preference store.
QuestionScreenFontSizeNotifier& questionScreenFontSizeProvider();
QuestionScreenTtsNotifier& questionScreenTtsProvider();
QuestionScreenTtsSpeedNotifier& questionScreenTtsSpeedProvider();
SymbolPreferenceNotifier& questionScreenSymbolPreferenceProvider();
QuestionScreenFocusModeProvider& questionScreenFocusModeProvider();
QuestionScreenAnimationNotifier& questionScreenAnimationProvider();

// "0,9x", "1,0x (Standard)": the font slider's one decimal; the speed slider's shortest form.
QString fontScaleLabel(double value);
QString ttsSpeedLabel(double value);

}  // namespace morvik
