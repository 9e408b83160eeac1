#pragma once
// The school's side of the exam-computer channel on the sample back-end: every connection to
// "/ws/exam-computer" that authenticates with the known token gets "authenticated" and a ping
// with a text "requestID"; any other token gets "authentication_failed". After each exam start
// or finish (PATCH "v2/exam-computer/start/…" or "…/finish/…") the authenticated stations get
// "refresh-learning-sessions". What happened is kept in log(), one line per event.

#include "fake_backend.h"

#include <QPointer>
#include <QStringList>

#include <vector>

namespace morvik::test {

class ExamComputerPeer : public QObject {
  Q_OBJECT

 public:
  ExamComputerPeer(FakeBackend& backend, QString token);

  // "authenticated <token>", "authentication_failed <token>", "ping <id>", "pong <id>",
  // "refresh-learning-sessions <stations>", in the order they happened.
  const QStringList& log() const { return log_; }
  int authenticatedConnections() const;

  // Sends a ping to every authenticated station; returns its "requestID".
  QString ping();
  // Tells every authenticated station that its planned exams changed.
  void refresh();

 signals:
  void logged(const QString& line);

 private:
  void accept(QWebSocket* socket);
  void onFrame(QWebSocket* socket, const QString& text);
  void record(const QString& line);

  QString token_;
  int pings_ = 0;
  QStringList log_;
  std::vector<QPointer<QWebSocket>> authenticated_;
};

// The peer on the sample back-end with the fixture token (exam_computer_token.json).
ExamComputerPeer* addSampleExamComputer(FakeBackend& backend, const QString& fixturesDir);

}  // namespace morvik::test
