/*
 * Splits a tag's content at commas and maps the first part to a known type; other names stay
 * unsupported.
 */
#include "custom_content.h"

CustomContent customContentOf(const QString& content) {
  CustomContent result;
  result.parts = content.split(u',');
  // Splitting an empty text still yields one part.
  result.name = result.parts.front().trimmed();
  if (result.name == u"grade_card") {
    result.type = CustomContentType::gradeCard;
  } else if (result.name == u"learning_algo_time") {
    result.type = CustomContentType::learningAlgoTime;
  }
  return result;
}

QString unsupportedContentMessage(const QString& name) { return QStringLiteral("Unsupported content type: ") + name; }
