#pragma once
// The view report of a learning resource and the read-aloud request of a question.

#include "models/text_to_speech_post.h"
#include "models/v2_learning_resource.h"
#include "models/v2_learning_resource_view_post.h"
#include "models/v2_question_content.h"

#include <optional>

// One visit of a resource, open for the given whole milliseconds in the foreground.
V2LearningResourceViewPost resourceViewPost(const V2LearningResource& resource, qint64 openMilliseconds);

// The question's text followed by its answers' texts, in the order the content holds them.
TextToSpeechPost textToSpeechPost(const V2QuestionContent& content);

// The audio address the service answered for the text at `index`; none when the entry is
// missing or blank (the service has no audio for that text).
std::optional<QString> audioAddressAt(const TextToSpeechPost& answer, qsizetype index);
