/*
 * Turns the page's asynchronous store calls into coroutines that suspend after queueing a one-line
 * description and two callbacks. A test reads the descriptions with sent() and then calls
 * answerNext() or failNext(), which resumes the coroutine at the front, so the page's next steps
 * run inside that call. Public fields set what the getters and some answers return. A request left
 * in the queue leaves its coroutine suspended, so tests empty the queue before the store goes
 * away. A helper draws the PNG bytes for signature tests.
 */
#pragma once
// The lesson pages' store for tests: requests wait until the test answers them, in any order.

#include "lesson_page_store.h"

#include "models/image.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <coroutine>
#include <deque>
#include <functional>
#include <stdexcept>

namespace morvik::lessons::test {

// A request the test answers: the sent values and a way to resume the page's task.
struct PendingRequest {
  QString what;  // "attendance s1 true false", "upload", "patch 1 lesson s1 image-7", …
  // One of the two callbacks is run, and once: both resume the same coroutine, which has moved on
  // afterwards.
  std::function<void()> answer;
  std::function<void(QString)> fail;
};

class FakeLessonPageStore : public LessonPageStore {
 public:
  bool employee = true;
  QStringList features;
  std::vector<Course> courseList;
  std::deque<PendingRequest> pending;
  QStringList opened;
  // Used for the image's id and its path, so a later patch description shows that it links this
  // upload.
  QString uploadImageId = QStringLiteral("image-7");
  // Makes the upload answer with a file that has no image edge, so the page gets no id to link.
  bool uploadWithoutImage = false;

  bool employeeView() const override { return employee; }
  bool isFeatureEnabled(const MappedFeature& feature) const override { return feature.isListedIn(features); }
  const std::vector<Course>& courses() const override { return courseList; }

  // A request's answer, kept in the frame of the coroutine that waits for it.
  template <typename T>
  struct Answer {
    T value{};
    // Set on the failure path; waitFor() looks at it after resuming to choose between throwing and
    // returning.
    std::optional<QString> failure;
  };
  // Holds pointers only: GCC 12 destroys an awaiter's members once more than it built them, and
  // copies an awaiter it is handed by name.
  template <typename T>
  struct Suspension {
    // These point at locals and parameters of waitFor(), which stay alive in its frame while it is
    // suspended.
    FakeLessonPageStore* store;
    Answer<T>* answer;
    const QString* what;
    const std::function<T()>* make;
    // Not ready even when an answer could be made at once, so the page goes through its waiting
    // state.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const {
      // The callbacks copy the pointers they need rather than capture this, so they do not depend
      // on the awaiter object.
      store->pending.push_back({*what,
                                [answer = answer, make = make, handle] {
                                  // The answer is made now, not when the request was sent, so
                                  // fields the test changed in between count. It must be stored
                                  // before resume(), because the coroutine reads it straight away.
                                  answer->value = (*make)();
                                  handle.resume();
                                },
                                [answer = answer, handle](QString reason) {
                                  answer->failure = reason;
                                  handle.resume();
                                }});
    }
    void await_resume() const noexcept {}
  };
  template <typename T>
  QCoro::Task<T> waitFor(QString what, std::function<T()> make) {
    // Lives in the coroutine frame, as do the parameters, which are taken by value for that
    // reason: a reference to a caller's temporary would dangle after the suspension.
    Answer<T> answer;
    const Suspension<T> suspension{this, &answer, &what, &make};
    co_await suspension;
    // The page's co_await throws, with the given reason as the exception's text.
    if (answer.failure) throw std::runtime_error(answer.failure->toStdString());
    co_return std::move(answer.value);
  }

  QCoro::Task<CourseLessonStudent> putAttendance(QString lessonId, QString studentId, CourseLessonPatch body) override {
    const QString what =
        QStringLiteral("attendance %1 %2 %3 %4")
            .arg(lessonId, studentId, body.present ? "true" : "false", body.checkedViaQrCode ? "true" : "false");
    // Copies single values, since the answer is built after this call has returned. It echoes what
    // was sent and carries no learner edge.
    return waitFor<CourseLessonStudent>(what, [studentId, present = body.present, qr = body.checkedViaQrCode] {
      CourseLessonStudent answer;
      answer.studentID = studentId;
      answer.present = present;
      answer.checkedViaQrCode = qr;
      return answer;
    });
  }
  QCoro::Task<File> uploadImageFromRam(QByteArray) override {
    return waitFor<File>(QStringLiteral("upload"), [this] {
      File file;
      file.cdnPath = QStringLiteral("signatures/") + uploadImageId + QStringLiteral(".png");
      if (!uploadWithoutImage) {
        file.edges.image = std::make_unique<Image>();
        file.edges.image->id = uploadImageId;
      }
      return file;
    });
  }
  QCoro::Task<void> patchSignature(SignerKind kind, QString lessonId, QString signerId, SignaturePatch body) override {
    // The signer kind appears as its number. The bool is a dummy result, because Answer cannot
    // hold a void value.
    co_await waitFor<bool>(
        QStringLiteral("patch %1 %2 %3 %4").arg(int(kind)).arg(lessonId, signerId, body.signatureImageID),
        [] { return true; });
  }
  QCoro::Task<Student> studentDetails(QString studentId) override {
    return waitFor<Student>(QStringLiteral("details ") + studentId,
                            [this, studentId] { return details ? details(studentId) : Student(); });
  }
  QCoro::Task<TrainingCardTopicStudent> putTrainingCard(QString studentId, QString lessonId, QString topicId,
                                                        EmployeeStudentTrainingCardPost body) override {
    return waitFor<TrainingCardTopicStudent>(
        QStringLiteral("card %1 %2 %3 %4").arg(studentId, lessonId, topicId).arg(body.amount),
        [topicId, amount = body.amount] {
          TrainingCardTopicStudent answer;
          // The amount is part of the id, so sending the same topic and amount twice gives the
          // same id, such as "answer-slider40", and the page meets an entry it already has.
          answer.id = QStringLiteral("answer-") + topicId + QString::number(amount);
          answer.amount = amount;
          return answer;
        });
  }
  QString mapSearchHost() const override { return QStringLiteral("maps.example.org"); }
  QString imageStore;
  QString imageStoreUrl() const override { return imageStore; }
  QString qrCodecKey() const override { return QString(60, QLatin1Char('K')); }
  void openUrl(const QUrl& url) override { opened << url.toString(); }

  std::function<Student(QString)> details;

  // Shows waiting requests from front to back; answered ones are gone from it.
  QStringList sent() const {
    QStringList list;
    for (const PendingRequest& request : pending) list << request.what;
    return list;
  }
  // Answers the first waiting request (or fails it with the reason).
  void answerNext() {
    if (pending.empty()) throw std::logic_error("no request waits");
    // Taken out before it runs, because resuming can queue a follow-up request at once, as a patch
    // after an upload. The callback also has to stay alive while the deque changes.
    PendingRequest request = std::move(pending.front());
    pending.pop_front();
    request.answer();
  }
  void failNext(const QString& reason) {
    if (pending.empty()) throw std::logic_error("no request waits");
    PendingRequest request = std::move(pending.front());
    pending.pop_front();
    request.fail(reason);
  }
};

// A PNG with a stroke of ink, or a blank one.
inline QByteArray drawingPng(bool ink) {
  QImage image(QSize(120, 80), QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so without this fill a "blank" drawing could contain marks.
  image.fill(Qt::transparent);
  if (ink) {
    // The painter ends with this block, before the image is saved.
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(10, 10, 90, 50);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

}  // namespace morvik::lessons::test
