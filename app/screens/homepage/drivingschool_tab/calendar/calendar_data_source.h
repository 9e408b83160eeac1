#pragma once
// The calendars' entries and how they load: a view asks for date ranges as the user moves,
// the source fetches what no earlier request loaded or is loading, one range after another,
// and merges the entries by id, sorted by start.

#include "date_range.h"
#include "nuvra_appointment.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class EmployeeAppointments;
class Student;

namespace morvik {

class NuvraCalendarDataSource : public QObject, public std::enable_shared_from_this<NuvraCalendarDataSource> {
  Q_OBJECT

 public:
  using QObject::QObject;

  const std::vector<NuvraAppointment>& appointments() const { return appointments_; }
  const std::vector<DateRange>& loadedRanges() const { return loadedRanges_; }
  // The ranges requests added and have not finished, each as it was added.
  const std::vector<DateRange>& loadingRanges() const { return loadingRanges_; }
  bool loading() const { return !loadingRanges_.empty(); }
  // A range of the latest request failed; the next request that covers it fetches it again.
  bool failed() const { return failed_; }

  // Fetches the parts of the range not loaded or loading, in ascending order, one at a time.
  // The source must be held by a shared pointer: the request keeps it alive.
  QCoro::Task<> load(DateRange requested);
  // Merges by id (a later entry replaces an earlier one in place), then sorts by start.
  void addAppointments(std::vector<NuvraAppointment> entries);
  void clear();

 signals:
  // The whole list changed.
  void entriesReplaced();
  // A request found nothing to fetch, or added this many entries.
  void entriesAdded(int count);
  void loadingChanged();
  void failedChanged();

 protected:
  // One range's entries, times in any presentation; the base source has none.
  virtual QCoro::Task<std::vector<NuvraAppointment>> fetchAppointments(DateRange range);

 private:
  QCoro::Task<> loadRange(DateRange range);
  void setFailed(bool failed);

  std::vector<NuvraAppointment> appointments_;
  std::vector<DateRange> loadedRanges_;
  std::vector<DateRange> loadingRanges_;
  bool failed_ = false;
};

// An employee's appointments from the server, by the local dates of each range.
class EmployeeCalendarDataSource : public NuvraCalendarDataSource {
  Q_OBJECT

 public:
  // The store's colleague appointments (employee id, start, end as "dd.MM.yyyy").
  using Fetch = std::function<QCoro::Task<EmployeeAppointments>(QString employeeId, QString start, QString end)>;
  EmployeeCalendarDataSource(Fetch fetch, QString employeeId);
  // Over the process's store.
  static std::shared_ptr<EmployeeCalendarDataSource> fromStore(QString employeeId);

 protected:
  QCoro::Task<std::vector<NuvraAppointment>> fetchAppointments(DateRange range) override;

 private:
  Fetch fetch_;
  QString employeeId_;
};

// A learner's lessons and exams from the learner's details, all mapped at construction.
class StudentCalendarDataSource : public NuvraCalendarDataSource {
  Q_OBJECT

 public:
  explicit StudentCalendarDataSource(std::shared_ptr<Student> details);
};

}  // namespace morvik
