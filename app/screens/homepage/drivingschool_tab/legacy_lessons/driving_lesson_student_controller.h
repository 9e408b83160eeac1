#pragma once
// One learner of a driving lesson: the signature, the learner's card once the details are in,
// and the training card of the learner's education path, topic by topic. Each topic sends its
// changes through a debouncer of its own, one request at a time; a newer value waits, replacing
// a waiting one.

#include "debouncer.h"
#include "legacy_driving_lesson_controller.h"
#include "training_card_rows.h"

#include "models/driving_lesson_student.h"
#include "models/education_path_step_training_card_topic.h"
#include "models/student.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>

namespace morvik::lessons {

class DrivingLessonStudentController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(morvik::lessons::LegacyDrivingLessonController* lesson READ lessonPage WRITE setLessonPage NOTIFY changed)
  Q_PROPERTY(QString studentId READ studentId WRITE setStudentId NOTIFY changed)
  Q_PROPERTY(QString firstname READ firstname NOTIFY changed)
  Q_PROPERTY(QString surname READ surname NOTIFY changed)
  Q_PROPERTY(QVariantMap image READ image NOTIFY signatureChanged)
  Q_PROPERTY(bool selected READ selected NOTIFY selectedChanged)
  Q_PROPERTY(bool detailsLoaded READ detailsLoaded NOTIFY detailsChanged)
  Q_PROPERTY(QString cardName READ cardName NOTIFY changed)
  Q_PROPERTY(QString cardSubtitle READ cardSubtitle NOTIFY changed)
  Q_PROPERTY(QString cardPicture READ cardPicture NOTIFY changed)
  Q_PROPERTY(QAbstractItemModel* topics READ topics CONSTANT)

 public:
  explicit DrivingLessonStudentController(QObject* parent = nullptr);
  DrivingLessonStudentController(Debouncer::Scheduler scheduler, QObject* parent = nullptr);

  LegacyDrivingLessonController* lessonPage() const { return page_; }
  void setLessonPage(LegacyDrivingLessonController* page);
  QString studentId() const { return studentId_; }
  void setStudentId(const QString& id);

  QString firstname() const;
  QString surname() const;
  QVariantMap image() const;
  bool selected() const { return page_ && page_->selected(studentId_); }
  bool detailsLoaded() const { return details_ != nullptr; }
  QString cardName() const;
  QString cardSubtitle() const;
  QString cardPicture() const;
  QAbstractItemModel* topics() { return &topicModel_; }

  // Loads the learner's details and the topics of the education path; once.
  Q_INVOKABLE void loadData();
  Q_INVOKABLE void setValue(const QString& topicId, int value);
  Q_INVOKABLE void saveSignature(const QByteArray& drawing);

 signals:
  void changed();
  void signatureChanged();
  void selectedChanged();
  void detailsChanged();

 private:
  struct TopicQueue {
    explicit TopicQueue(Debouncer::Scheduler scheduler) : debouncer(std::move(scheduler)) {}
    Debouncer debouncer;
    bool running = false;
    std::optional<int> waiting;
  };

  DrivingLessonStudent* entry() const;
  void showTopics();
  void send(QString topicId, int value);
  static QCoro::Task<> runLoad(QPointer<DrivingLessonStudentController> self);
  // Holds the details and the store, so that a value still waiting when the page goes is sent.
  static QCoro::Task<> runValue(std::shared_ptr<Student> details, EducationPathStepTrainingCardTopic* entry,
                                QPointer<DrivingLessonStudentController> self, LessonPageStore* store,
                                std::shared_ptr<TopicQueue> queue, QString studentId, QString drivingLessonId, int value);
  static QCoro::Task<> runSignature(QPointer<DrivingLessonStudentController> self, QByteArray drawing);

  Debouncer::Scheduler scheduler_;
  QPointer<LegacyDrivingLessonController> page_;
  QString studentId_;
  bool loading_ = false;
  std::shared_ptr<Student> details_;  // shared with the topic values that point into it
  std::vector<EducationPathStepTrainingCardTopic*> topicEntries_;
  std::map<QString, std::shared_ptr<TopicQueue>> queues_;
  TrainingCardModel topicModel_;
};

}  // namespace morvik::lessons
