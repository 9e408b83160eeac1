#pragma once
// Behind the teacher's page of one learner: the learner's details (requested once), the
// header's texts and links, the calendar of the learner's lessons, the logbook lists, the
// education overview per purchase, and the change of the learner's picture.

#include "calendar_data_source.h"
#include "education_overview.h"
#include "widgets/nuvra/action_controller.h"
#include "widgets/nuvra/rows_list_model.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

class Student;

namespace morvik {

class ApiProvider;

class EducationRowsModel : public RowsListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role { KindRole = Qt::UserRole + 1, TitleRole, SubtitleRole, IconRole, DoneRole, ReachableRole };
  using RowsListModel::RowsListModel;
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  void setRows(std::vector<EducationOverviewRow> rows) { replaceRows(rows_, std::move(rows)); }
  const std::vector<EducationOverviewRow>& rows() const { return rows_; }

 private:
  std::vector<EducationOverviewRow> rows_;
};

class StudentViewController : public ActionController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QString studentId READ studentId WRITE setStudentId NOTIFY changed)
  // "loading", "failed" or "ready".
  Q_PROPERTY(QString state READ state NOTIFY changed)
  Q_PROPERTY(QString name READ name NOTIFY changed)
  Q_PROPERTY(QString birthday READ birthday NOTIFY changed)
  Q_PROPERTY(QString modules READ modules NOTIFY changed)
  Q_PROPERTY(QString phone READ phone NOTIFY changed)
  Q_PROPERTY(QString mail READ mail NOTIFY changed)
  Q_PROPERTY(QString address READ address NOTIFY changed)
  // The picture's address for the avatar; empty: the initials.
  Q_PROPERTY(QString picture READ picture NOTIFY changed)
  Q_PROPERTY(QObject* calendarSource READ calendarSource NOTIFY changed)
  // [{ title, subtitle, finished }] of the logbook lists; hasLogbooks when the edge is present.
  Q_PROPERTY(QVariantList logbooks READ logbooks NOTIFY changed)
  Q_PROPERTY(bool hasLogbooks READ hasLogbooks NOTIFY changed)
  Q_PROPERTY(bool hasPurchases READ hasPurchases NOTIFY changed)
  Q_PROPERTY(morvik::EducationRowsModel* education READ education CONSTANT)

 public:
  explicit StudentViewController(QObject* parent = nullptr);
  explicit StudentViewController(ApiProvider& store, QObject* parent = nullptr);
  ~StudentViewController() override;

  QString studentId() const { return studentId_; }
  // Once: the details are requested for the first id.
  void setStudentId(const QString& id);
  QString state() const { return state_; }
  QString name() const;
  QString birthday() const;
  QString modules() const;
  QString phone() const;
  QString mail() const;
  QString address() const;
  QString picture() const { return picture_; }
  QObject* calendarSource() const { return calendarSource_.get(); }
  QVariantList logbooks() const;
  bool hasLogbooks() const;
  bool hasPurchases() const;
  EducationRowsModel* education() { return &education_; }
  // For tests.
  const Student* details() const { return details_.get(); }

  // "phone", "mail" or "address"; a missing value opens nothing.
  Q_INVOKABLE void open(const QString& link) const;
  // The picked picture (the picker's temporary crop): uploaded, then set as the learner's picture;
  // the file is removed once the upload is over.
  Q_INVOKABLE void changePicture(const QString& localPath);

 signals:
  void changed();

 private:
  QCoro::Task<> load(QString id);
  QCoro::Task<> upload(QString localPath);
  void show(std::shared_ptr<Student> details);

  ApiProvider& store_;
  QString studentId_;
  QString state_ = u"loading"_qs;
  std::shared_ptr<Student> details_;
  std::shared_ptr<NuvraCalendarDataSource> calendarSource_;
  QString picture_;
  EducationRowsModel education_;
};

// The map search's link for an address: "q" as one component under the host.
QString mapQueryLink(const QString& host, const QString& address);

}  // namespace morvik
