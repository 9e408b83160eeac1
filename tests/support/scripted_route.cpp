/*
 * Tests a request against one scripted route and hands out its answer. The path pattern becomes an
 * anchored regular expression at construction, and a request must pass the use count, method,
 * path, headers, query and body in turn. Taking an answer spends a use without checking for a
 * match, so the match comes first.
 */
#include "scripted_route.h"

#include <QJsonDocument>

namespace morvik::test {

namespace {

QRegularExpression patternToRegex(const QString& pattern) {
  QString regex = QStringLiteral("^");
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    // Tested before the single star, or "**" would read as two one-segment stars.
    if (pattern.mid(i, 2) == QLatin1String("**")) {
      regex += QStringLiteral(".*");
      ++i;
    } else if (pattern[i] == u'*') {
      regex += QStringLiteral("[^/]+");
    } else {
      regex += QRegularExpression::escape(pattern.mid(i, 1));
    }
  }
  return QRegularExpression(regex + u'$');
}

bool hasHeader(const HeaderList& headers, const QPair<QByteArray, QByteArray>& wanted) {
  for (const auto& [name, value] : headers) {
    if (name.compare(wanted.first, Qt::CaseInsensitive) == 0 && value == wanted.second) return true;
  }
  return false;
}

bool bodyHolds(const QByteArray& body, const QJsonObject& wanted) {
  if (wanted.isEmpty()) return true;
  // A body that is not a JSON object parses to an empty one, so a wanted member fails.
  const QJsonObject actual = QJsonDocument::fromJson(body).object();
  for (auto it = wanted.begin(); it != wanted.end(); ++it) {
    if (actual.value(it.key()) != it.value()) return false;
  }
  return true;
}

}  // namespace

ScriptedRoute::ScriptedRoute(QByteArray method, const QString& pathPattern, ScriptedResponse response,
                             RouteCondition condition)
    : method_(std::move(method)),
      path_(patternToRegex(pathPattern)),
      response_(std::move(response)),
      condition_(std::move(condition)) {}

bool ScriptedRoute::matches(const QByteArray& method, const QString& path, const HeaderList& headers,
                            const QByteArray& body, const QUrlQuery& query) const {
  if (exhausted()) return false;
  if (method_ != "*" && method_.compare(method, Qt::CaseInsensitive) != 0) return false;
  if (!path_.match(path).hasMatch()) return false;
  for (const auto& wanted : condition_.headers) {
    if (!hasHeader(headers, wanted)) return false;
  }
  for (const auto& [name, value] : condition_.query) {
    // The presence test tells a missing parameter from an empty value.
    if (!query.hasQueryItem(name) || query.queryItemValue(name, QUrl::FullyDecoded) != value) return false;
  }
  return bodyHolds(body, condition_.body);
}

ScriptedResponse ScriptedRoute::take() {
  // -1 stays unlimited, while 1 drops to 0 and ends matching.
  if (response_.times > 0) --response_.times;
  return response_;
}

}  // namespace morvik::test
