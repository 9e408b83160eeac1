#pragma once
// The linking screen: a connection code links the station to its exam computer; leaving exam
// mode asks for the station's password first, so an examinee cannot turn it into a learner app.

#include "action_controller.h"
#include "exam_station_services.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace morvik {

class ExamSetupController : public ActionController {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)

 public:
  explicit ExamSetupController(QObject* parent = nullptr);
  ExamSetupController(std::shared_ptr<ExamStationServices> services, QObject* parent = nullptr);

  QString code() const { return code_; }
  void setCode(const QString& code);

  // Ignored while a linking runs.
  Q_INVOKABLE void enableComputer();
  Q_INVOKABLE void leaveExamMode();

 signals:
  void codeChanged();
  // The server knows no such code, or it was used already (404).
  void codeInvalid();

 private:
  QCoro::Task<> link(QString code);

  std::shared_ptr<ExamStationServices> services_;
  QString code_;
};

}  // namespace morvik
