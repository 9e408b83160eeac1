#include "question_preferences.h"

#include "provider/question_screen_font_size.h"

#include <QJSEngine>
#include <QPointer>

namespace morvik {
namespace {

QCoro::Task<> reportFailure(QPointer<QuestionPreferences> preferences, QCoro::Task<> write) {
  try {
    co_await std::move(write);
  } catch (const std::exception& error) {
    if (preferences) emit preferences->storeFailed(QString::fromUtf8(error.what()));
  }
}

}  // namespace

QuestionPreferences::QuestionPreferences(QObject* parent) : QObject(parent) {
  for (BoolChoiceNotifier* notifier : std::initializer_list<BoolChoiceNotifier*>{
           &questionScreenTtsProvider(), &questionScreenSymbolPreferenceProvider(),
           &questionScreenFocusModeProvider(), &questionScreenAnimationProvider()})
    connect(notifier, &BoolChoiceNotifier::changed, this, &QuestionPreferences::changed);
  connect(&questionScreenFontSizeProvider(), &DoubleChoiceNotifier::changed, this, &QuestionPreferences::changed);
  connect(&questionScreenTtsSpeedProvider(), &DoubleChoiceNotifier::changed, this, &QuestionPreferences::changed);
}

QuestionPreferences* QuestionPreferences::create(QQmlEngine*, QJSEngine*) {
  static auto* preferences = new QuestionPreferences;
  QJSEngine::setObjectOwnership(preferences, QJSEngine::CppOwnership);
  return preferences;
}

double QuestionPreferences::fontScale() const { return questionScreenFontSizeProvider().state(); }
bool QuestionPreferences::readingAloud() const { return questionScreenTtsProvider().state(); }
double QuestionPreferences::readingSpeed() const { return questionScreenTtsSpeedProvider().state(); }
bool QuestionPreferences::symbols() const { return questionScreenSymbolPreferenceProvider().state(); }
bool QuestionPreferences::focusMode() const { return questionScreenFocusModeProvider().state(); }
bool QuestionPreferences::animations() const { return questionScreenAnimationProvider().state(); }

void QuestionPreferences::setFontScale(double value) {
  reportFailure(this, questionScreenFontSizeProvider().setQuestionScreenFontSize(value));
}
void QuestionPreferences::setReadingAloud(bool value) {
  reportFailure(this, questionScreenTtsProvider().setQuestionScreenTts(value));
}
void QuestionPreferences::setReadingSpeed(double value) {
  reportFailure(this, questionScreenTtsSpeedProvider().setQuestionScreenTtsSpeed(value));
}
void QuestionPreferences::setSymbols(bool value) {
  reportFailure(this, questionScreenSymbolPreferenceProvider().setSymbolPreference(value));
}
void QuestionPreferences::setAnimations(bool value) {
  reportFailure(this, questionScreenAnimationProvider().setQuestionScreenAnimation(value));
}

QString QuestionPreferences::fontScaleLabel(double value) const { return morvik::fontScaleLabel(value); }
QString QuestionPreferences::readingSpeedLabel(double value) const { return morvik::ttsSpeedLabel(value); }

}  // namespace morvik

#include "moc_question_preferences.cpp"
