#pragma once
// One scripted answer of the fake back-end: which requests it matches and what it does.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QUrlQuery>

#include <chrono>

namespace morvik::test {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

struct ScriptedResponse {
  enum class Failure { None, AbruptClose, Stall };

  int status = 200;
  HeaderList headers;
  QByteArray body;
  std::chrono::milliseconds delay{0};
  Failure failure = Failure::None;
  // How many requests this answer serves before it stops matching; -1 for no limit.
  int times = -1;
};

// Narrows a route to requests that carry these headers (names without case, values exactly),
// these query parameters, and whose JSON body holds these members with these values.
struct RouteCondition {
  HeaderList headers;
  QJsonObject body;
  QList<QPair<QString, QString>> query;
};

class ScriptedRoute {
 public:
  // method: "GET", "POST", … or "*" for any. pathPattern: an absolute path where "*" stands for
  // one path segment and "**" for any rest, e.g. "/v2/student/*" or "/files/**".
  ScriptedRoute(QByteArray method, const QString& pathPattern, ScriptedResponse response,
                RouteCondition condition = {});

  bool matches(const QByteArray& method, const QString& path, const HeaderList& headers = {},
               const QByteArray& body = {}, const QUrlQuery& query = {}) const;
  bool exhausted() const { return response_.times == 0; }
  // Takes one use of the answer and returns it.
  ScriptedResponse take();

 private:
  QByteArray method_;
  QRegularExpression path_;
  ScriptedResponse response_;
  RouteCondition condition_;
};

}  // namespace morvik::test
