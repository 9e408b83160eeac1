/*
 * Builds the people search's rows and keeps its paging in order. StudentPages sends nothing
 * itself: the caller takes a ticket from restart() or next(), makes the request, and returns the
 * ticket with apply() or fail(). Only the latest ticket counts, so a late reply to an older query
 * changes nothing.
 */
#include "people_search.h"

#include "models/employee.h"
#include "models/file.h"
#include "models/image.h"
#include "models/core/student_name.h"
#include "models/student.h"
#include "utils/config/image_store.h"
#include "utils/formats/text_formats.h"

#include <QStringList>

namespace morvik {

namespace {

template <class Person>
QString pictureOf(const Person& person) {
  const Image* picture = person.edges.profilePicture.get();
  return imageStoreAddress(picture && picture->edges.file ? picture->edges.file->cdnPath : QString());
}

}  // namespace

PersonRow personRow(const Employee& employee) {
  return {employee.id, employee.firstname + u' ' + employee.surname, pictureOf(employee), employee.active};
}

PersonRow personRow(const Student& student) {
  return {student.id, student.firstname + u' ' + student.surname, pictureOf(student), student.active};
}

StudentCardTexts studentCardTexts(const Student& student) {
  QStringList subtitle;
  if (student.birthday) subtitle << kGermanDayFormat().format(student.birthday->toLocal());
  if (!student.contactPhone.isEmpty()) subtitle << student.contactPhone;
  const Image* picture = student.edges.profilePicture.get();
  return {StudentName::name(student), imageStoreAddress(picture ? picture->filePath : QString()), subtitle.join(u", "_qs)};
}

std::vector<PersonRow> matchingColleagues(const std::vector<PersonRow>& colleagues, const QString& query) {
  std::vector<PersonRow> kept;
  const QString wanted = query.toLower();
  // Both sides are lowered, and an empty text is contained in every name, so an empty query keeps
  // them all.
  for (const PersonRow& colleague : colleagues)
    if (colleague.name.toLower().contains(wanted)) kept.push_back(colleague);
  return kept;
}

int StudentPages::restart(const QString& query) {
  query_ = query;
  offset_ = 0;
  ended_ = false;
  loading_ = true;
  // The new ticket outdates a request still under way. The old students stay until the first page
  // replaces them.
  return ++ticket_;
}

int StudentPages::next() {
  if (loading_ || ended_) return -1;
  offset_ = int(students_.size());
  loading_ = true;
  return ++ticket_;
}

bool StudentPages::apply(int ticket, std::vector<PersonRow> page) {
  if (ticket != ticket_) return false;
  loading_ = false;
  // With 50 and then 20 students, the second page ends the paging at 70. A last page of exactly 50
  // takes one more request, whose empty answer ends it.
  ended_ = page.size() < size_t(kStudentsPageSize);
  if (offset_ == 0) students_.clear();
  students_.insert(students_.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
  return true;
}

void StudentPages::fail(int ticket) {
  // An outdated failure must not clear the flag, as the newer request is still loading.
  if (ticket == ticket_) loading_ = false;
}

}  // namespace morvik
