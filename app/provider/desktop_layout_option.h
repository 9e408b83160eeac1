#pragma once
// Whether simulated exams too show the layout of the official theory exam.

#include "choice_store.h"
#include "question_screen_mode.h"

#include <QObject>

namespace morvik {

enum class DesktopLayoutOptions { ONLY_OFFICIAL_EXAM, NEVER };

inline constexpr char kDesktopLayoutOptionKey[] = "desktop_layout_option";

struct CrossCheckState {
  // True for the official exam, and for a simulated exam unless the option is NEVER.
  static bool isOfficialLayout(DesktopLayoutOptions option, QuestionScreenMode mode);
};

class DesktopLayoutOptionProvider : public QObject {
  Q_OBJECT
  Q_PROPERTY(int option READ optionIndex NOTIFY changed)

 public:
  explicit DesktopLayoutOptionProvider(ChoiceStore& store, QObject* parent = nullptr);

  DesktopLayoutOptions state() const { return state_; }
  int optionIndex() const { return static_cast<int>(state_); }
  // Stores the option, then makes it the state; a failed write throws ChoiceNotStored.
  QCoro::Task<> setPreference(DesktopLayoutOptions option);

 signals:
  void changed();

 private:
  QCoro::Task<> load();

  ChoiceStore& store_;
  DesktopLayoutOptions state_ = DesktopLayoutOptions::ONLY_OFFICIAL_EXAM;
  bool chosen_ = false;
};

DesktopLayoutOptionProvider& desktopLayoutOptionsProvider();

}  // namespace morvik
