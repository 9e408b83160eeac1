#pragma once
// The page of one appointment (driving lesson, course lesson, exam or deadline start): its
// "Details" rows as the school's features switch them on, the cancellation conditions, the
// driving lesson's track and the course lesson's identity card with the brightness it raises.

#include "appointment_detail_record.h"
#include "goal_lists.h"
#include "widgets/nuvra/action_controller.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class ApiProvider;

class AppointmentDetailController : public ActionController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY changed)
  // "drivingLesson", "courseLesson", "exam" or "mpa"
  Q_PROPERTY(QString kind READ kind NOTIFY changed)
  Q_PROPERTY(QString error READ error NOTIFY changed)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  // icon (a name of DrivingSchoolIcons, or path data), text
  Q_PROPERTY(morvik::GoalRowsModel* rows READ rows CONSTANT)
  Q_PROPERTY(QString cancellationConditions READ cancellationConditions NOTIFY changed)
  Q_PROPERTY(bool showTrack READ showTrack NOTIFY changed)
  // "loading" until the reply, then "empty" or "points"
  Q_PROPERTY(QString trackState READ trackState NOTIFY trackChanged)
  // [{latitude, longitude}] of the loaded track
  Q_PROPERTY(QVariantList trackLine READ trackLine NOTIFY trackChanged)
  // [{id, description}] of a course lesson's curricula, in the education view's order
  Q_PROPERTY(QVariantList curricula READ curricula NOTIFY changed)
  // Each curriculum's topics in a card of its own (beside the "Themen" card).
  Q_PROPERTY(bool topicsPerCurriculum READ topicsPerCurriculum NOTIFY changed)
  Q_PROPERTY(bool hasQrCode READ hasQrCode NOTIFY changed)
  Q_PROPERTY(QString qrCode READ qrCode NOTIFY changed)

 public:
  explicit AppointmentDetailController(QObject* parent = nullptr);
  explicit AppointmentDetailController(ApiProvider& store, QObject* parent = nullptr);
  ~AppointmentDetailController() override;

  QVariant record() const { return QVariant::fromValue(record_); }
  void setRecord(const QVariant& record);
  QString kind() const;
  QString error() const { return error_; }
  QString title() const { return title_; }
  GoalRowsModel* rows() { return &rows_; }
  QString cancellationConditions() const { return cancellationConditions_; }
  bool showTrack() const { return showTrack_; }
  QString trackState() const;
  QVariantList trackLine() const { return trackLine_; }
  bool hasQrCode() const { return qrCode_.has_value(); }
  QString qrCode() const { return qrCode_.value_or(QString()); }
  QVariantList curricula() const { return curricula_; }
  bool topicsPerCurriculum() const { return topicsPerCurriculum_; }

  // The page's first showing: the track is asked for and the brightness raised, each once.
  Q_INVOKABLE void shown();

 signals:
  void changed();
  void trackChanged();

 private:
  void update();
  QCoro::Task<> loadTrack(qint64 trackId);

  ApiProvider& store_;
  AppointmentDetail record_;
  GoalRowsModel rows_;
  QString error_;
  QString title_;
  QString cancellationConditions_;
  bool showTrack_ = false;
  bool shownOnce_ = false;
  bool raisedBrightness_ = false;
  std::optional<bool> trackHasPoints_;
  QVariantList trackLine_;
  std::optional<QString> qrCode_;
  QVariantList curricula_;
  bool topicsPerCurriculum_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace morvik
