#pragma once

#include "models/v2_question.h"

#include <QList>

// The catalogue positions of a question's answers in the order it holds them for display,
// taken from its first content; empty for a question without content.
QList<qint64> shownAnswerOrder(const V2Question& question);
