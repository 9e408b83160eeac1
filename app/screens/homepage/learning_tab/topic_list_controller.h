#pragma once
// What a topic card asks of the list it stands in: its questions for the overview a tap opens,
// and the learning session a long press starts. The module page's topics and the driving-school
// pages' topic lists answer it; the card's row comes from topicCardRow.

#include "goal_lists.h"

#include "provider/learning/compartment_colors.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

class V2Question;

namespace morvik {

class ApiProvider;
struct ViewTopic;

class TopicListController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the base of the topic lists")

 public:
  using QObject::QObject;

  // The ids of a listed topic's questions, for its overview; none for a row out of range.
  Q_INVOKABLE virtual QVariantList topicQuestionIds(int row) const;
  Q_INVOKABLE virtual void learnTopic(int row);
};

// title, designation, percentage, color, questionCount, previewUrl of a topic's card: the grade
// colour of its progress unless a colour is given.
GoalRowsModel::Row topicCardRow(const ApiProvider& store, const ViewTopic& topic, const CardTheme& theme,
                                std::optional<QColor> color = std::nullopt);
// A learning session over the questions, mixed or in the given order.
void learnQuestions(const std::vector<V2Question*>& questions, bool shuffle);

}  // namespace morvik
