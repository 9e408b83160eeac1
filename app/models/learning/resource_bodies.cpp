/*
 * Builds the view report and the read-aloud request, and reads the read-aloud reply, which has the
 * same type as the request. Positions tie the two together: index 0 is the question, index 1 its
 * first answer.
 */
#include "models/learning/resource_bodies.h"

#include "models/v2_question_content_answer.h"

V2LearningResourceViewPost resourceViewPost(const V2LearningResource& resource, qint64 openMilliseconds) {
  V2LearningResourceViewPost body;
  body.time = static_cast<double>(openMilliseconds) / 1000.0;
  body.languageID = resource.languageID;
  return body;
}

TextToSpeechPost textToSpeechPost(const V2QuestionContent& content) {
  TextToSpeechPost body;
  body.values.reserve(static_cast<qsizetype>(content.answers.size()) + 1);
  body.values.append(content.question);
  for (const auto& answer : content.answers) body.values.append(answer.text);
  return body;
}

std::optional<QString> audioAddressAt(const TextToSpeechPost& answer, qsizetype index) {
  // The range test comes first because at() requires a valid index.
  if (index < 0 || index >= answer.values.size() || answer.values.at(index).toString().trimmed().isEmpty()) return std::nullopt;
  return answer.values.at(index);
}
