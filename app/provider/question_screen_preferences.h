#pragma once
// How the question screens present a question: read aloud, and symbols for right and wrong.
// Each holder is off until its stored value has been read; nothing stored means the platform's
// own accessibility setting. A new value is stored first and then becomes the state.

#include "choice_store.h"

#include <QObject>

#include <functional>

namespace morvik {

inline constexpr char kQuestionScreenTtsKey[] = "question_screen_tts";
inline constexpr char kQuestionScreenSymbolsKey[] = "question_screen_symbols";

class QuestionScreenTtsNotifier : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool enabled READ state NOTIFY changed)

 public:
  // `platformDefault`: whether the platform's accessible navigation is on.
  QuestionScreenTtsNotifier(ChoiceStore& store, std::function<bool()> platformDefault, QObject* parent = nullptr);
  bool state() const { return state_; }
  // A failed write throws ChoiceNotStored.
  QCoro::Task<> setQuestionScreenTts(bool enabled);

 signals:
  void changed();

 private:
  QCoro::Task<> load(std::function<bool()> platformDefault);
  ChoiceStore& store_;
  bool state_ = false;
  bool chosen_ = false;  // a value set meanwhile wins over a late load
};

class SymbolPreferenceNotifier : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool enabled READ state NOTIFY changed)

 public:
  // `platformDefault`: whether the platform shows high contrast.
  SymbolPreferenceNotifier(ChoiceStore& store, std::function<bool()> platformDefault, QObject* parent = nullptr);
  bool state() const { return state_; }
  QCoro::Task<> setSymbolPreference(bool enabled);

 signals:
  void changed();

 private:
  QCoro::Task<> load(std::function<bool()> platformDefault);
  ChoiceStore& store_;
  bool state_ = false;
  bool chosen_ = false;
};

// The process-wide holders over the app's preference store. Accessible navigation counts as on
// while an assistive technology is active; Qt 6.4 cannot tell high contrast, so it counts as off.
QuestionScreenTtsNotifier& questionScreenTtsProvider();
SymbolPreferenceNotifier& symbolPreferenceProvider();

}  // namespace morvik
