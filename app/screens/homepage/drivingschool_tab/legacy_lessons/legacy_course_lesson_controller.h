#pragma once
// The course lesson page: its details from the lesson a calendar handed over, the attendance
// ticks (one request per learner at a time; a newer change waits, replacing a waiting one), the
// scan of a learner's code and one signature per learner. Nothing changes before the answer.

#include "course_lesson_rows.h"
#include "nuvra_appointment.h"

#include "models/course_lesson.h"
#include "models/driving_lesson.h"
#include "lesson_page_rules.h"
#include "lesson_page_store.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <optional>

namespace morvik::lessons {

class LegacyCourseLessonController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariant appointment READ appointment WRITE setAppointment NOTIFY appointmentChanged)
  // "Lesson is null", "Course is null", or empty when the page shows.
  Q_PROPERTY(QString errorText READ errorText NOTIFY detailsChanged)
  Q_PROPERTY(QString dateText READ dateText NOTIFY detailsChanged)
  Q_PROPERTY(QString timeText READ timeText NOTIFY detailsChanged)
  // Empty when the teachers are not shown.
  Q_PROPERTY(QString teacherNames READ teacherNames NOTIFY detailsChanged)
  Q_PROPERTY(bool showStudentsAmount READ showStudentsAmount NOTIFY detailsChanged)
  Q_PROPERTY(int studentsAmount READ studentsAmount NOTIFY detailsChanged)
  Q_PROPERTY(bool hasPlace READ hasPlace NOTIFY detailsChanged)
  Q_PROPERTY(bool showAttendance READ showAttendance NOTIFY detailsChanged)
  // [{ title, address }] for the image panel.
  Q_PROPERTY(QVariantList images READ images NOTIFY detailsChanged)
  Q_PROPERTY(QAbstractItemModel* attendance READ attendance CONSTANT)
  Q_PROPERTY(QAbstractItemModel* signers READ signers CONSTANT)
  // The learner the scanner recognised last, as the learner's card shows one; empty before.
  Q_PROPERTY(QString scannedName READ scannedName NOTIFY scannedChanged)
  Q_PROPERTY(QString scannedId READ scannedId NOTIFY scannedChanged)
  Q_PROPERTY(QString scannedPicture READ scannedPicture NOTIFY scannedChanged)
  Q_PROPERTY(QString scannedSubtitle READ scannedSubtitle NOTIFY scannedChanged)

 public:
  explicit LegacyCourseLessonController(QObject* parent = nullptr);
  explicit LegacyCourseLessonController(LessonPageStore& store, QObject* parent = nullptr);

  QVariant appointment() const { return QVariant::fromValue(appointment_); }
  void setAppointment(const QVariant& appointment);
  void setAppointment(NuvraAppointment appointment);

  QString errorText() const { return errorText_; }
  QString dateText() const;
  QString timeText() const;
  QString teacherNames() const;
  bool showStudentsAmount() const;
  int studentsAmount() const { return lesson() ? int(lesson()->studentsAmount) : 0; }
  bool hasPlace() const { return position().has_value(); }
  bool showAttendance() const;
  QVariantList images() const;
  QAbstractItemModel* attendance() { return &attendanceModel_; }
  QAbstractItemModel* signers() { return &signerModel_; }
  QString scannedName() const { return scannedName_; }
  QString scannedId() const { return scannedId_; }
  QString scannedPicture() const { return scannedPicture_; }
  QString scannedSubtitle() const { return scannedSubtitle_; }

  Q_INVOKABLE void setPresence(const QString& studentId, bool present);
  // A scanned text: a lesson learner's id, or its own QR code, marks that learner present.
  Q_INVOKABLE void scanned(const QString& text);
  Q_INVOKABLE void clearScanned();
  Q_INVOKABLE void select(const QString& signerIdOrCancel);
  Q_INVOKABLE void saveSignature(const QString& studentId, const QByteArray& drawing);
  Q_INVOKABLE void openMaps();

  std::optional<PlacePosition> position() const;

 signals:
  void appointmentChanged();
  void detailsChanged();
  void scannedChanged();
  // For DialogExtension.handle.
  void failed(const QVariantMap& failure);

 private:
  struct Presence {
    bool present;
    bool checkedViaQrCode;
  };
  struct PresenceQueue {
    bool running = false;
    std::optional<Presence> waiting;
  };

  CourseLesson* lesson() const { return appointment_.courseLesson.get(); }
  bool showsEmployees() const;
  void showAttendanceRows();
  void showSigners();
  void send(QString studentId, Presence presence);
  static QCoro::Task<> runPresence(QPointer<LegacyCourseLessonController> self, QString lessonId, QString studentId,
                                   Presence presence);
  static QCoro::Task<> runSignature(QPointer<LegacyCourseLessonController> self, QString lessonId, QString studentId,
                                    QByteArray drawing);
  void applyAnswer(CourseLessonStudent answer);

  LessonPageStore& store_;
  NuvraAppointment appointment_;
  QString errorText_ = QStringLiteral("Lesson is null");
  // The card's list: the lesson's entries as first shown, then the answers.
  std::vector<CourseLessonStudent> attendanceList_;
  std::map<QString, PresenceQueue> presenceQueues_;
  SignerSelection selection_;
  AttendanceModel attendanceModel_;
  SignerModel signerModel_;
  QString scannedId_;
  QString scannedName_;
  QString scannedPicture_;
  QString scannedSubtitle_;
};

}  // namespace morvik::lessons
