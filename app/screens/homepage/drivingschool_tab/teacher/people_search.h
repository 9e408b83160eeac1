#pragma once
// The people search's rules: a person's shown name and picture, the colleagues a query keeps,
// and which student replies still count.

#include <QString>

#include <vector>

class Employee;
class Student;

namespace morvik {

struct PersonRow {
  QString id;
  QString name;     // first name, a space, surname
  QString picture;  // the profile picture file's cdnPath, empty without one
  bool active = false;
  bool operator==(const PersonRow&) const = default;
};

PersonRow personRow(const Employee& employee);
PersonRow personRow(const Student& student);

// The colleagues whose full name holds the query in any letter case; all for an empty query.
std::vector<PersonRow> matchingColleagues(const std::vector<PersonRow>& colleagues, const QString& query);

inline constexpr int kStudentsPageSize = 50;

// The students of one query, page by page: a reply counts only while its query is current, and
// a page shorter than a full one ends the paging of that query.
class StudentPages {
 public:
  // Starts a new query; returns the request's ticket.
  int restart(const QString& query);
  // Asks for the next page of the current query; -1 when paging has ended or a page is loading.
  int next();
  // The offset the ticket's request asks for.
  int offsetOf(int ticket) const { return ticket == ticket_ ? offset_ : -1; }
  // A reply arrived; false when it no longer counts.
  bool apply(int ticket, std::vector<PersonRow> page);
  // A request failed: the lists stay, paging may try again.
  void fail(int ticket);

  const QString& query() const { return query_; }
  const std::vector<PersonRow>& students() const { return students_; }
  bool loading() const { return loading_; }

 private:
  QString query_;
  std::vector<PersonRow> students_;
  int ticket_ = 0;
  int offset_ = 0;
  bool loading_ = false;
  bool ended_ = false;
};

}  // namespace morvik
