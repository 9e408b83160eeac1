/*
 * Loads one student's record and serves it to the teacher's page. Setting the id starts load(),
 * whose answer show() turns into the calendar source, the picture and the education rows; the
 * getters read their texts from the shared record on demand and cope with its absence.
 * changePicture() uploads a new picture and updates that same record. Both coroutines hold the
 * controller weakly, since the page may close while a request runs.
 */
#include "student_view_controller.h"

#include "provider/api/api_provider.h"
#include "utils/config/env.h"
#include "utils/config/image_store.h"
#include "utils/formats/text_formats.h"
#include "utils/launch/external_url.h"

#include "models/core/student_name.h"
#include "models/employee_student_picture_patch.h"
#include "models/exam_model.h"
#include "models/file.h"
#include "models/image.h"
#include "models/logbook_list.h"
#include "models/logbook_list_type.h"
#include "models/purchase.h"
#include "models/student.h"
#include "models/ticket.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>

#include <cmath>

namespace morvik {

Q_LOGGING_CATEGORY(lcStudentView, "morvik.student_view")

namespace {

QString pictureOf(const Student& student) {
  const Image* picture = student.edges.profilePicture.get();
  // Without a picture or its file, an empty path goes to imageStoreAddress().
  return imageStoreAddress(picture && picture->edges.file ? picture->edges.file->cdnPath : QString());
}

}  // namespace

QString mapQueryLink(const QString& host, const QString& address) {
  // Encoding keeps the address in one query value: "Weg 1 & 2" becomes "Weg%201%20%26%202", where
  // a bare & would end the value early. The encoded bytes are plain ASCII, so fromLatin1 loses
  // nothing.
  return u"https://"_qs + host + u"/maps?q="_qs + QString::fromLatin1(QUrl::toPercentEncoding(address));
}

QVariant EducationRowsModel::data(const QModelIndex& index, int role) const {
  // Past this check the row lies within rows_, so the subscript below needs no test of its own.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const EducationOverviewRow& row = rows_[size_t(index.row())];
  switch (role) {
    case KindRole: return row.kind;
    case TitleRole: return row.title;
    case SubtitleRole: return row.subtitle;
    case IconRole: return row.icon;
    case DoneRole: return row.done;
    case ReachableRole: return row.reachable;
  }
  return {};
}

QHash<int, QByteArray> EducationRowsModel::roleNames() const {
  return {{KindRole, "kind"},  {TitleRole, "title"}, {SubtitleRole, "subtitle"},
          {IconRole, "icon"},  {DoneRole, "done"},   {ReachableRole, "reachable"}};
}

StudentViewController::StudentViewController(QObject* parent) : StudentViewController(ApiProvider::instance(), parent) {}
StudentViewController::StudentViewController(ApiProvider& store, QObject* parent) : ActionController(parent), store_(store) {}
StudentViewController::~StudentViewController() = default;

void StudentViewController::setStudentId(const QString& id) {
  // The first non-empty id wins and later ones are ignored, so one controller serves one student
  // and loads once.
  if (!studentId_.isEmpty() || id.isEmpty()) return;
  studentId_ = id;
  emit changed();
  load(id);
}

QCoro::Task<> StudentViewController::load(QString id) {
  // Becomes null when the controller is destroyed, so it is tested after the await before a member
  // is touched.
  QPointer<StudentViewController> self(this);
  std::shared_ptr<Student> details;
  try {
    details = std::make_shared<Student>(co_await self->store_.getEmployeeStudentDetails(id));
  } catch (const std::exception& failure) {
    if (!self) co_return;
    // The state is set and announced before the failure is reported, so the page has already left
    // its loading state.
    self->state_ = u"failed"_qs;
    emit self->changed();
    self->reportFailure(failure, "loading the student's details");
    co_return;
  }
  if (self) self->show(std::move(details));
}

void StudentViewController::show(std::shared_ptr<Student> details) {
  details_ = std::move(details);
  // The calendar source receives the shared pointer, not a copy of the student.
  calendarSource_ = std::make_shared<StudentCalendarDataSource>(details_);
  picture_ = pictureOf(*details_);
  std::vector<EducationOverviewRow> rows;
  for (const Purchase& purchase : details_->edges.purchases) {
    std::vector<EducationOverviewRow> overview = educationOverviewRows(purchase);
    // The purchases' rows follow each other in one list, in the order of the record.
    rows.insert(rows.end(), overview.begin(), overview.end());
  }
  education_.setRows(std::move(rows));
  // Set last, so that whoever sees "ready" finds the rows, the picture and the calendar source
  // already in place.
  state_ = u"ready"_qs;
  emit changed();
}

QString StudentViewController::name() const { return details_ ? StudentName::name(*details_) : QString(); }

QString StudentViewController::birthday() const {
  if (!details_ || !details_->birthday) return QCoreApplication::translate("StudentView", "Kein Geburtsdatum");
  return kGermanDayFormat().format(details_->birthday->toLocal());
}

QString StudentViewController::modules() const {
  QStringList abbreviations;
  if (details_ && details_->edges.ticket)
    for (const ExamModel& model : details_->edges.ticket->edges.examModels)
      if (const auto abbreviation = store_.localizeOld(model.edges.abbreviations))
        abbreviations << *abbreviation;
  return abbreviations.join(u", "_qs);
}

QString StudentViewController::phone() const { return details_ ? details_->contactPhone : QString(); }
QString StudentViewController::mail() const { return details_ ? details_->contactMail : QString(); }
QString StudentViewController::address() const {
  return details_ ? StudentName::address(*details_).value_or(QString()) : QString();
}

QVariantList StudentViewController::logbooks() const {
  QVariantList lists;
  if (!details_) return lists;
  // Taken once, so that all lists are measured against the same moment.
  const DateTime now = DateTime::now();
  for (const LogbookList& list : details_->edges.logbookLists) {
    const LogbookListType* type = list.edges.logbookListType.get();
    // The localized designation comes first, then the type's key; a list without a type starts
    // with an empty title.
    QString title = type ? store_.localizeOld(type->edges.designations).value_or(type->type) : QString();
    if (list.finishedInspectionTrip) title += u" ("_qs + kGermanDayFormat().format(list.finishedInspectionTrip->toLocal()) + u')';
    // Kilometres are rounded to the nearest whole number, halves away from zero: 12.5 gives "13
    // km", and an absent value gives "0 km".
    lists.append(QVariantMap{{u"title"_qs, title},
                             {u"subtitle"_qs, QString::number(std::lround(list.drivenKilometers.value_or(0))) + u" km"_qs},
                             {u"finished"_qs, list.finishedInspectionTrip && *list.finishedInspectionTrip < now}});
  }
  return lists;
}

// Asks whether the edge is null, which is not the same as asking whether it has entries.
bool StudentViewController::hasLogbooks() const { return details_ && !details_->edges.logbookLists.isNull(); }
bool StudentViewController::hasPurchases() const { return details_ && !details_->edges.purchases.isNull(); }

void StudentViewController::open(const QString& link) const {
  // Stays unset for an unknown link name or an empty field, and then nothing is launched.
  std::optional<QString> address;
  if (link == u"phone"_qs && !phone().isEmpty()) address = u"tel:"_qs + phone();
  if (link == u"mail"_qs && !mail().isEmpty()) address = u"mailto:"_qs + mail();
  // this-> is needed because the local variable hides the method of the same name.
  if (link == u"address"_qs && !this->address().isEmpty()) address = mapQueryLink(Env::instance().mapSearchHost(), this->address());
  if (address) launchExternalUrl(address);
}

void StudentViewController::changePicture(const QString& localPath) {
  if (!details_ || localPath.isEmpty()) {
    // upload() never starts on this path, so its clean-up cannot run and the picked file is
    // removed here.
    if (!localPath.isEmpty()) QFile::remove(localPath);
    return;
  }
  runAction(upload(localPath), "changing the student's picture");
}

QCoro::Task<> StudentViewController::upload(QString localPath) {
  QPointer<StudentViewController> self(this);
  // The coroutine holds its own share of the record and its own reference to the store, both taken
  // before the first await, so the rest can run without the controller.
  const std::shared_ptr<Student> details = details_;
  ApiProvider& store = store_;
  // The picker's crop is a temporary file of ours: it goes once the upload is over, sent or not.
  struct RemovedAfterUpload {
    QString path;
    // Runs whenever the coroutine's frame is torn down, so a failed request removes the file too.
    ~RemovedAfterUpload() { QFile::remove(path); }
  } const picked{localPath};
  const File uploaded = co_await store.uploadImage(localPath);
  EmployeeStudentPicturePatch patch;
  if (uploaded.edges.image) patch.image = std::make_unique<Image>(uploaded.edges.image->clone());
  co_await store.patchEmployeeStudentProfilePicture(details->id, patch);
  // The record keeps the new file's place, as the back-end now does.
  Image* picture = details->edges.profilePicture.get();
  // Reached only when both requests succeeded; a failure leaves the old path in the record.
  if (picture && picture->edges.file) picture->edges.file->cdnPath = uploaded.cdnPath;
  // The record is already up to date here; only the controller's own picture and signal need it
  // alive.
  if (!self) co_return;
  self->picture_ = pictureOf(*details);
  emit self->changed();
}

}  // namespace morvik

#include "moc_student_view_controller.cpp"
