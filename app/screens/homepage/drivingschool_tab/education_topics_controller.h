#pragma once
// The topic cards of curricula: the known topics of the given curricula of the education view,
// curriculum after curriculum, each in its curriculum's colour for it (or its progress colour).

#include "topic_list_controller.h"

#include <QColor>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace morvik {

class ApiProvider;

class EducationTopicsController : public TopicListController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QVariantList curriculumIds READ curriculumIds WRITE setCurriculumIds NOTIFY changed)
  Q_PROPERTY(QColor cardColor MEMBER cardColor_ WRITE setCardColor NOTIFY changed)
  Q_PROPERTY(bool light MEMBER light_ WRITE setLight NOTIFY changed)
  // title, designation, percentage, color, questionCount, previewUrl
  Q_PROPERTY(morvik::GoalRowsModel* topics READ topics CONSTANT)
  Q_PROPERTY(int count READ count NOTIFY changed)

 public:
  explicit EducationTopicsController(QObject* parent = nullptr);
  explicit EducationTopicsController(ApiProvider& store, QObject* parent = nullptr);

  QVariantList curriculumIds() const { return curriculumIds_; }
  void setCurriculumIds(const QVariantList& ids);
  void setCardColor(const QColor& color);
  void setLight(bool light);
  GoalRowsModel* topics() { return &topics_; }
  int count() const { return topics_.count(); }

  QVariantList topicQuestionIds(int row) const override;
  void learnTopic(int row) override;

 signals:
  void changed();

 private:
  void update();

  ApiProvider& store_;
  QVariantList curriculumIds_;
  QColor cardColor_ = Qt::white;
  bool light_ = true;
  GoalRowsModel topics_;
  std::vector<qint64> topicIds_;
};

}  // namespace morvik
