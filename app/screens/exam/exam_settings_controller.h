#pragma once
// The exam-computer settings: the computer's server settings, shown only, and the three
// confirmed actions (sign the station off, deactivate exam mode, leave the app).

#include "exam_station_services.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <memory>

namespace morvik {

class ExamSettingsController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString computerName READ computerName CONSTANT)
  Q_PROPERTY(bool passwordPromptOnExamCancel READ passwordPromptOnExamCancel CONSTANT)
  Q_PROPERTY(bool passwordPromptOnManualExam READ passwordPromptOnManualExam CONSTANT)
  Q_PROPERTY(bool birthdayPromptOnStart READ birthdayPromptOnStart CONSTANT)

 public:
  explicit ExamSettingsController(QObject* parent = nullptr);
  ExamSettingsController(std::shared_ptr<ExamStationServices> services, QObject* parent = nullptr);

  QString computerName() const { return services_->examComputer().name; }
  bool passwordPromptOnExamCancel() const { return services_->examComputer().passwordPromptOnExamCancel; }
  bool passwordPromptOnManualExam() const { return services_->examComputer().passwordPromptOnManualExam; }
  bool birthdayPromptOnStart() const { return services_->examComputer().birthdayPromptOnStart; }

  // "Abmelden": the station forgets its token; the linking screen follows.
  Q_INVOKABLE void signOffStation();
  // "Deaktivieren": exam mode off, the token forgotten, the process ends 2 seconds later.
  Q_INVOKABLE void deactivate();
  // "App schließen": the process ends at once.
  Q_INVOKABLE void exitApp();

 private:
  std::shared_ptr<ExamStationServices> services_;
};

}  // namespace morvik
