#pragma once
// What the exam-computer screens need of the store, the station's state, the navigator and
// the password prompt. The app's come from the store (StoreExamStationServices); tests give
// recording fakes.

#include "models/v2_exam_computer.h"
#include "models/v2_exam_model.h"
#include "models/v2_learning_session.h"

#include <QCoroTask>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <vector>

namespace morvik::net {
class ExamComputerSocket;
}

namespace morvik {

class ExamStationServices {
 public:
  virtual ~ExamStationServices() = default;

  // The linking: a connection code for the station's token (404 for an unknown or used code).
  virtual QCoro::Task<QString> postV2ExamComputerToken(QString connectionCode) = 0;
  // Loads and stores the exam computer (its admin password goes to the station's verifier).
  virtual QCoro::Task<> getV2ExamComputer(QString token) = 0;

  // Sets the station's token and starts keeping it.
  virtual void setCode(QString token) = 0;
  // Switches exam mode off for this process and deletes the marker.
  virtual void leaveExamMode() = 0;

  // The start route replaces the current screen.
  virtual void restart() = 0;
  // Runs onSuccess after the station's password, else nothing.
  virtual void askPassword(std::function<void()> onSuccess) = 0;

  // The exam home: the loaded exam computer and its planned sessions.
  virtual const V2ExamComputer& examComputer() const = 0;
  virtual const std::vector<V2LearningSession>& openSessions() const = 0;
  virtual const QSet<QString>& startedSessionIds() const = 0;
  virtual V2ExamModel* examModel(qint64 id) const = 0;
  // The model's abbreviation in the current language.
  virtual QString abbreviation(const V2ExamModel& examModel) const = 0;
  virtual QString code() const = 0;

  virtual QCoro::Task<> getV2ExamComputerOpenLearningSessions(QString token) = 0;
  // Started, not awaited; its result and failure are ignored.
  virtual void deleteCurrentLearningSession(QString token) = 0;
  // Opens (or keeps) the live channel with the token and authenticates; its refreshRequested()
  // comes from channel().
  virtual void enableChannel(QString token) = 0;
  virtual net::ExamComputerSocket& channel() = 0;
  virtual void keepScreenAwake() = 0;
  virtual void signOffUser() = 0;
  virtual void setLocale(QString languageId) = 0;

  virtual void openSettings() = 0;
  virtual void openManualExam() = 0;
  // Draws the planned exam and opens it in place of the greeting; false (nothing opened) when a
  // model is missing or cannot be drawn.
  virtual bool startPlannedExam(QString sessionId, std::vector<V2ExamModel*> examModels) = 0;
  // After an exam start: the wait before the list is reloaded.
  virtual void after(std::chrono::milliseconds delay, std::function<void()> run) = 0;

  // The settings' actions.
  virtual void deactivateExamMode() = 0;
  virtual void exitProcess(std::chrono::milliseconds delay) = 0;
};

}  // namespace morvik
