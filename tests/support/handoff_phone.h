#pragma once
// The phone's side of the QR sign-in on the sample back-end: every connection to
// "/ws/auth/handoff" that says hello gets "hello" with a fresh token, and control routes play
// the phone that scanned it:
//   POST /_phone/handoff/preview  "login_preview" of the sample learner, to every connection
//   POST /_phone/handoff/clear    "clear_login_preview"
//   POST /_phone/handoff/confirm  "login_confirmed" with her API token
//   POST /_phone/handoff/drop     closes every connection abruptly

#include "fake_backend.h"

#include <QJsonObject>
#include <QPointer>

namespace morvik::test {

class HandoffPhone : public QObject {
  Q_OBJECT

 public:
  // preview: the "login_preview" payload; apiToken: what "login_confirmed" hands over.
  HandoffPhone(FakeBackend& backend, QJsonObject preview, QString apiToken);

  // Tokens issued so far, the latest last.
  const QStringList& tokens() const { return tokens_; }
  int openConnections() const;

  void sendToAll(const QString& type, const QJsonObject& payload);
  void dropAll();

 signals:
  void tokenIssued(const QString& token);

 private:
  void accept(QWebSocket* socket);

  QJsonObject preview_;
  QString apiToken_;
  QStringList tokens_;
  std::vector<QPointer<QWebSocket>> sockets_;
};

// The phone on the sample back-end with the fixture learner (student.json, auth_token.json);
// the back-end owns it.
HandoffPhone* addSampleHandoffPhone(FakeBackend& backend, const QString& fixturesDir);

}  // namespace morvik::test
