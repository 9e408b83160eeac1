/*
 * Fills two lists from one query: colleagues matched at once from the store, and students fetched
 * page by page from the server. A new query restarts pages_, the list's end asks it for the next
 * page, and either way the resulting ticket goes through search() to request(). The ticket comes
 * back with the reply, and pages_ decides by it whether the page counts.
 */
#include "teacher_search_controller.h"

#include "provider/api/api_provider.h"

#include "models/employee.h"
#include "models/student.h"

#include <QLoggingCategory>
#include <QPointer>

namespace morvik {

Q_LOGGING_CATEGORY(lcPeopleSearch, "morvik.people_search")

namespace {

std::vector<PersonRow> activeOnly(const std::vector<PersonRow>& people) {
  std::vector<PersonRow> active;
  for (const PersonRow& person : people)
    if (person.active) active.push_back(person);
  return active;
}

}  // namespace

QVariant PeopleListModel::data(const QModelIndex& index, int role) const {
  // Rejects an index that is invalid or out of range before its row is cast to size_t and used on
  // rows_.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const PersonRow& row = rows_[size_t(index.row())];
  switch (role) {
    case IdRole: return row.id;
    case NameRole: return row.name;
    case PictureRole: return row.picture;
  }
  return {};
}

QHash<int, QByteArray> PeopleListModel::roleNames() const {
  return {{IdRole, "personId"}, {NameRole, "personName"}, {PictureRole, "personPicture"}};
}

TeacherSearchController::TeacherSearchController(QObject* parent) : QObject(parent) {}

void TeacherSearchController::start() {
  if (started_) return;
  started_ = true;
  search(pages_.restart(QString()));
}

void TeacherSearchController::setQuery(const QString& query) {
  // Until something was started even an empty query is searched; afterwards the same text sends no
  // second request. Setting started_ also keeps a later start() from replacing this query.
  if (started_ && query == pages_.query()) return;
  started_ = true;
  search(pages_.restart(query));
}

void TeacherSearchController::loadMore() {
  // A negative ticket means there is no page to request now.
  const int ticket = pages_.next();
  if (ticket >= 0) search(ticket);
}

void TeacherSearchController::search(int ticket) {
  std::vector<PersonRow> colleagues;
  for (const Employee& colleague : ApiProvider::instance().colleagues()) colleagues.push_back(personRow(colleague));
  matchingColleagues_ = matchingColleagues(colleagues, pages_.query());
  // Shown before the request, so the matching colleagues and the loading state do not wait for the
  // server.
  show();
  request(ticket, pages_.offsetOf(ticket), pages_.query());
}

QCoro::Task<> TeacherSearchController::request(int ticket, int offset, QString query) {
  // The controller may be destroyed while the reply is awaited, so members are reached only
  // through self after that.
  QPointer<TeacherSearchController> self(this);
  std::vector<PersonRow> page;
  try {
    for (const Student& student : co_await ApiProvider::instance().getEmployeeStudents(offset, query))
      page.push_back(personRow(student));
  } catch (const std::exception& failure) {
    qCWarning(lcPeopleSearch) << "searching the students failed:" << failure.what();
    if (!self) co_return;
    self->pages_.fail(ticket);
    emit self->changed();
    co_return;
  }
  // When apply() returns false the lists stay as they are and nothing is emitted.
  if (self && self->pages_.apply(ticket, std::move(page))) self->show();
}

void TeacherSearchController::show() {
  colleagues_.setRows(activeOnly(matchingColleagues_));
  students_.setRows(activeOnly(pages_.students()));
  emit changed();
}

}  // namespace morvik

#include "moc_teacher_search_controller.cpp"
