#pragma once
// The exam selection: which offered exam models are chosen, the exam computer's exam language,
// and the start, which draws one exam per chosen model in the order of choice.

#include "exam_entry.h"
#include "exam_model_cards.h"

#include "utils/config/screen_size.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class ExamModelsSelectionController : public QObject, public QQmlParserStatus, private ExamEntry::Dialogs {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

  // Whether models are chosen when the screen opens; set before it is complete.
  Q_PROPERTY(bool preselect MEMBER preselect_)
  Q_PROPERTY(bool stationMode READ stationMode CONSTANT)
  Q_PROPERTY(morvik::ExamModelCards* examModels READ examModels CONSTANT)
  Q_PROPERTY(morvik::ExamLanguages* languages READ languages CONSTANT)
  Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
  Q_PROPERTY(QString title READ title NOTIFY selectionChanged)
  Q_PROPERTY(bool canStart READ canStart NOTIFY selectionChanged)
  Q_PROPERTY(QString examLanguage READ examLanguage NOTIFY examLanguageChanged)
  Q_PROPERTY(qreal optimalMaxScreenWidth READ optimalMaxScreenWidth CONSTANT)

 public:
  explicit ExamModelsSelectionController(QObject* parent = nullptr);
  ExamModelsSelectionController(ExamServices& services, QObject* parent = nullptr);

  void classBegin() override {}
  void componentComplete() override { open(appOffer()); }
  // Offers these models (the engine's by default) and preselects.
  void open(std::vector<V2ExamModel*> examModels);

  bool stationMode() const { return services_.stationMode(); }
  ExamModelCards* examModels() { return &cards_; }
  ExamLanguages* languages() { return &languages_; }
  int selectedCount() const { return int(selected_.size()); }
  QString title() const;
  bool canStart() const { return !selected_.empty(); }
  QString examLanguage() const { return examLanguage_; }
  static qreal optimalMaxScreenWidth() { return morvik::optimalMaxScreenWidth(); }
  const std::vector<V2ExamModel*>& selected() const { return selected_; }

  Q_INVOKABLE void toggle(int row);
  Q_INVOKABLE void chooseLanguage(const QString& languageId);
  // "Prüfung starten": on an exam computer that asks for it, the password first.
  Q_INVOKABLE void start();
  // The exam of one module, as its exam button starts it: that model alone, drawn and started.
  Q_INVOKABLE void startWith(int examModelId);
  Q_INVOKABLE void startAnyway() { entry_.startAnyway(); }
  Q_INVOKABLE void toExamMode() { entry_.toExamMode(); }
  Q_INVOKABLE void toLearnMode() { entry_.toLearnMode(); }

 signals:
  void selectionChanged();
  void examLanguageChanged();
  void practiceWarningRequested(const QString& message);
  void modeChoiceRequested();
  void nothingDrawnShown();

 private:
  std::vector<V2ExamModel*> appOffer() const;
  void startExam();
  void showPracticeWarning(const QString& message) override { emit practiceWarningRequested(message); }
  void showModeChoice() override { emit modeChoiceRequested(); }
  void showNothingDrawn() override { emit nothingDrawnShown(); }

  ExamServices& services_;
  ExamEntry entry_;
  bool preselect_ = true;
  std::vector<V2ExamModel*> offered_;
  std::vector<V2ExamModel*> selected_;  // in the order of choice
  QString examLanguage_ = QStringLiteral("de");
  ExamModelCards cards_;
  ExamLanguages languages_;
};

}  // namespace morvik
