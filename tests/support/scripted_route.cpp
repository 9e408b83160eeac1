#include "scripted_route.h"

namespace morvik::test {

namespace {

QRegularExpression patternToRegex(const QString& pattern) {
  QString regex = QStringLiteral("^");
  for (qsizetype i = 0; i < pattern.size(); ++i) {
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

}  // namespace

ScriptedRoute::ScriptedRoute(QByteArray method, const QString& pathPattern, ScriptedResponse response)
    : method_(std::move(method)), path_(patternToRegex(pathPattern)), response_(std::move(response)) {}

bool ScriptedRoute::matches(const QByteArray& method, const QString& path) const {
  if (exhausted()) return false;
  if (method_ != "*" && method_.compare(method, Qt::CaseInsensitive) != 0) return false;
  return path_.match(path).hasMatch();
}

ScriptedResponse ScriptedRoute::take() {
  if (response_.times > 0) --response_.times;
  return response_;
}

}  // namespace morvik::test
