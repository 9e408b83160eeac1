/*
 * Shows one learner of the open driving lesson and sends changes to the training card and
 * signature. The lesson page supplies the lesson record and the store, and entry() finds the
 * learner in that record by student id. loadData must have brought in the details before setValue
 * has any effect, since the topic entries point into them. Values pass through a debouncer and a
 * queue per topic, and answers are written back into the details, from which showTopics rebuilds
 * the rows. The coroutines copy what they need before waiting, because the controller may be gone
 * when they resume.
 */
#include "driving_lesson_student_controller.h"

#include "education_path_definition.h"
#include "lesson_images.h"
#include "signature_saving.h"

#include "models/employee.h"
#include "models/image.h"
#include "models/training_card_topic.h"
#include "models/training_card_topic_student.h"
#include "models/training_card_topic_type.h"
#include "models/education/training_card_post.h"
#include "utils/formats/text_formats.h"
#include "widgets/nuvra/late_failures.h"
#include "widgets/nuvra/request_failure_report.h"

#include <QLoggingCategory>

#include <algorithm>

namespace morvik::lessons {

namespace {
Q_LOGGING_CATEGORY(lcDrivingLesson, "morvik.lessons.driving", QtInfoMsg)

TrainingCardRow rowOf(const EducationPathStepTrainingCardTopic& entry) {
  // Builds the row of one topic. An entry without its topic record still gives a row, holding just
  // the id.
  TrainingCardRow row;
  row.topicId = entry.trainingCardTopicID;
  const TrainingCardTopic* topic = entry.edges.trainingCardTopic.get();
  if (!topic) return row;
  row.designation = topic->designation;
  // Designations of ten or more characters are marked as stacked.
  row.stacked = topic->designation.toString().size() >= 10;
  row.type = topic->edges.trainingCardTopicType ? topic->edges.trainingCardTopicType->type : QString();
  const auto& values = topic->edges.trainingCardTopicStudents.items();
  // The front of the list is taken as the current value, which is why runValue inserts new answers
  // there; without values the row shows 0.
  row.value = values.empty() ? 0 : values.front().amount;
  // The slider itself only knows 0 to 100.
  if (row.type == u"slider") row.value = std::clamp<qint64>(row.value, 0, 100);
  // The history lists the values in the record's order, the current one included, and limits
  // slider values in the same way.
  for (const TrainingCardTopicStudent& value : values) {
    const Employee* employee = value.edges.employee.get();
    row.history << QVariantMap{
        {QStringLiteral("title"),
         employee ? employee->firstname + u' ' + employee->surname : QObject::tr("Unbekannte Person")},
        {QStringLiteral("subtitle"), value.createdAt ? kGermanDateFormat().format(value.createdAt->toLocal()) : QString()},
        {QStringLiteral("value"), row.type == u"slider" ? std::clamp<qint64>(value.amount, 0, 100) : value.amount}};
  }
  return row;
}
}  // namespace

DrivingLessonStudentController::DrivingLessonStudentController(QObject* parent)
    : DrivingLessonStudentController(Debouncer::timerScheduler(), parent) {}

// The scheduler is kept so that each topic's debouncer can be made with it later; a test can pass
// its own here.
DrivingLessonStudentController::DrivingLessonStudentController(Debouncer::Scheduler scheduler, QObject* parent)
    : QObject(parent), scheduler_(std::move(scheduler)) {}

void DrivingLessonStudentController::setLessonPage(LegacyDrivingLessonController* page) {
  if (page == page_) return;
  if (page_) page_->disconnect(this);
  page_ = page;
  if (page_) {
    // Selection lives in the page, so its signal is passed on as this object's own.
    connect(page_, &LegacyDrivingLessonController::selectionChanged, this, &DrivingLessonStudentController::selectedChanged);
    connect(&page_->store(), &LessonPageStore::changed, this, [this] { showTopics(); });
  }
  // Names, image and selection are all derived from the page, so a change of page has to notify
  // each group, also when the new page is null.
  emit changed();
  emit signatureChanged();
  emit selectedChanged();
}

void DrivingLessonStudentController::setStudentId(const QString& id) {
  if (id == studentId_) return;
  studentId_ = id;
  // Nothing is cached per learner for these properties; the signals make QML read them again
  // through entry().
  emit changed();
  emit signatureChanged();
  emit selectedChanged();
}

// Looks the learner up afresh on each call and returns a pointer into the lesson's list. Callers
// must not keep it across a co_await, as the list may change meanwhile.
DrivingLessonStudent* DrivingLessonStudentController::entry() const {
  if (!page_ || !page_->lesson()) return nullptr;
  for (DrivingLessonStudent& entry : page_->lesson()->edges.drivingLessonStudents.edit())
    if (entry.studentID == studentId_) return &entry;
  return nullptr;
}

QString DrivingLessonStudentController::firstname() const {
  const DrivingLessonStudent* e = entry();
  return e && e->edges.student ? e->edges.student->firstname : QString();
}

QString DrivingLessonStudentController::surname() const {
  const DrivingLessonStudent* e = entry();
  return e && e->edges.student ? e->edges.student->surname : QString();
}

QVariantMap DrivingLessonStudentController::image() const {
  const DrivingLessonStudent* e = entry();
  return e ? imageRecord(e->edges.signatureStudent.get(), page_->store().imageStoreUrl()) : QVariantMap();
}

// The card texts and picture come from the lesson's own student record rather than from details_,
// so they don't depend on loadData having finished.
QString DrivingLessonStudentController::cardName() const {
  const DrivingLessonStudent* e = entry();
  return e && e->edges.student ? e->edges.student->firstname + u' ' + e->edges.student->surname : QString();
}

QString DrivingLessonStudentController::cardSubtitle() const {
  const DrivingLessonStudent* e = entry();
  if (!e || !e->edges.student) return {};
  const Student& learner = *e->edges.student;
  // Absent parts are left out of the list, so the separator appears only when birthday and phone
  // are both there.
  QStringList parts;
  if (learner.birthday) parts << kGermanDayFormat().format(learner.birthday->toLocal());
  if (!learner.contactPhone.isEmpty()) parts << learner.contactPhone;
  return parts.join(QStringLiteral(", "));
}

QString DrivingLessonStudentController::cardPicture() const {
  const DrivingLessonStudent* e = entry();
  return e && e->edges.student ? imageAddressOf(e->edges.student->edges.profilePicture.get(), page_->store().imageStoreUrl()) : QString();
}

void DrivingLessonStudentController::loadData() {
  // A call before the lesson or learner is known leaves no mark and can be repeated. Once a load
  // has begun, further calls do nothing, even after a failure.
  if (loading_ || details_ || !entry()) return;
  loading_ = true;
  runLoad(this);
}

QCoro::Task<> DrivingLessonStudentController::runLoad(QPointer<DrivingLessonStudentController> self) {
  // Id, lesson and store are read before the first wait, while self is certain to exist; the
  // lesson's start is needed after it.
  const QString studentId = self->studentId_;
  const std::shared_ptr<DrivingLesson> lesson = self->page_->sharedLesson();
  LessonPageStore* store = &self->page_->store();
  try {
    auto details = std::make_shared<Student>(co_await store->studentDetails(studentId));
    if (!self) co_return;
    // The details are stored before the topics are worked out, so detailsLoaded stays true even if
    // no education path definition is found.
    self->details_ = details;
    emit self->detailsChanged();
    // Looked up after the wait, since the page or its lesson may have changed during the request.
    const DrivingLessonStudent* entry = self->entry();
    if (!entry || !entry->educationPathID) co_return;
    const auto definition = getDrivingLessonEducationPathDefinition(*details, *entry->educationPathID, lesson->start);
    if (!definition) co_return;
    self->topicEntries_ = mappedEducationPathStepTrainingCardTopic(*definition->definition);
    self->showTopics();
  } catch (const std::exception& error) {
    // A failed request and NoDefinitionBeforeLesson both end here: the topic list stays as it was
    // and the user gets no message.
    qCDebug(lcDrivingLesson) << "the learner's training card is not shown:" << error.what();
  }
}

void DrivingLessonStudentController::showTopics() {
  std::vector<TrainingCardRow> rows;
  for (const EducationPathStepTrainingCardTopic* entry : topicEntries_) rows.push_back(rowOf(*entry));
  topicModel_.setRows(std::move(rows));
}

void DrivingLessonStudentController::setValue(const QString& topicId, int value) {
  const DrivingLessonStudent* lessonEntry = entry();
  if (!lessonEntry || !details_) return;
  const auto found = std::find_if(topicEntries_.begin(), topicEntries_.end(),
                                  [&](const EducationPathStepTrainingCardTopic* e) { return e->trainingCardTopicID == topicId; });
  if (found == topicEntries_.end()) return;
  // The queue is made on a topic's first change and then reused, so bursts on different topics
  // don't delay one another.
  auto& queue = queues_[topicId];
  if (!queue) queue = std::make_shared<TopicQueue>(scheduler_);
  // The closure owns the details and the queue, so a delayed value can be sent without the
  // controller; self is only a guarded pointer.
  queue->debouncer.run([details = details_, topic = *found, self = QPointer(this), store = &page_->store(), queue,
                        studentId = lessonEntry->studentID, lessonId = lessonEntry->drivingLessonID, value] {
    if (queue->running) {
      // Keeps just the newest value: if 20 is being sent when 40 and then 60 arrive, 60 goes next
      // and 40 is never sent.
      queue->waiting = value;
      return;
    }
    queue->running = true;
    runValue(details, topic, self, store, queue, studentId, lessonId, value);
  });
}

// The details are held for the coroutine's life: `entry` points into them.
QCoro::Task<> DrivingLessonStudentController::runValue(std::shared_ptr<Student> /*details*/,
                                                       EducationPathStepTrainingCardTopic* entry,
                                                       QPointer<DrivingLessonStudentController> self,
                                                       LessonPageStore* store, std::shared_ptr<TopicQueue> queue,
                                                       QString studentId, QString drivingLessonId, int value) {
  // Each round sends one value and the loop goes on while a newer one is waiting, so requests of a
  // topic never overlap.
  for (;;) {
    try {
      TrainingCardTopicStudent answer =
          co_await store->putTrainingCard(studentId, drivingLessonId, entry->trainingCardTopicID, trainingCardPost(value));
      if (TrainingCardTopic* topic = entry->edges.trainingCardTopic.get()) {
        std::vector<TrainingCardTopicStudent>& values = topic->edges.trainingCardTopicStudents.edit();
        // An answer with a known id replaces that record in place; a new one goes to the front,
        // where rowOf looks for the current value.
        const auto known = std::find_if(values.begin(), values.end(),
                                        [&](const TrainingCardTopicStudent& v) { return v.id == answer.id; });
        if (known != values.end())
          *known = std::move(answer);
        else
          values.insert(values.begin(), std::move(answer));
      }
      if (self) self->showTopics();
    } catch (const std::exception& error) {
      // The failed value is not sent again, but the loop continues, so a waiting value still gets
      // its turn.
      if (self && self->page_) emit self->page_->failed(failureForQml(error));
    }
    // No wait lies between this check and clearing the flag, so a new value cannot slip in and be
    // left unsent.
    if (!queue->waiting) {
      queue->running = false;
      co_return;
    }
    // Emptying the slot before the next request lets it take a value that arrives meanwhile, and
    // keeps this one from being sent twice.
    value = *std::exchange(queue->waiting, std::nullopt);
  }
}

void DrivingLessonStudentController::saveSignature(const QByteArray& drawing) {
  if (entry()) runSignature(this, drawing);
}

QCoro::Task<> DrivingLessonStudentController::runSignature(QPointer<DrivingLessonStudentController> self,
                                                           QByteArray drawing) {
  // Holding the lesson lets the signature be stored in the record it was drawn for, even if the
  // page has closed or moved on.
  const std::shared_ptr<DrivingLesson> lesson = self->page_->sharedLesson();
  const QString studentId = self->studentId_;
  QPointer<LegacyDrivingLessonController> page = self->page_;
  try {
    // The namespace is needed because the member function of the same name hides the free one.
    std::unique_ptr<Image> image = co_await lessons::saveSignature(page->store(), SignerKind::drivingLessonStudent,
                                                                   lesson->id, studentId, std::move(drawing));
    // Without an image the previous signature stays.
    if (!image) co_return;
    // The learner is searched for again after the wait, as a pointer taken earlier might no longer
    // be valid.
    for (DrivingLessonStudent& entry : lesson->edges.drivingLessonStudents.edit()) {
      if (entry.studentID != studentId) continue;
      entry.edges.signatureStudent = std::move(image);
      break;
    }
    if (self) emit self->signatureChanged();
  } catch (const std::exception& error) {
    // A save whose page has closed still reports its failure.
    if (page)
      emit page->failed(failureForQml(error));
    else
      LateFailures::instance().report(error);
  }
}

}  // namespace morvik::lessons

#include "moc_driving_lesson_student_controller.cpp"
