/*
 * Keeps one list of entries, merged by id and sorted by start, together with the ranges already
 * loaded and those being loaded. load subtracts both from a request and runs loadRange for each
 * gap; that awaits the virtual fetchAppointments, converts the times to local, merges the entries
 * and records the range as loaded. The employee source fetches through a function it is given,
 * while the learner's source fills the list in its constructor and keeps the base's empty fetch.
 */
#include "calendar_data_source.h"

#include "appointment_mapping.h"

#include "models/employee_appointments.h"
#include "provider/api/api_provider.h"
#include "models/student.h"

#include <QHash>
#include <QLoggingCategory>

#include <algorithm>

namespace morvik {

Q_LOGGING_CATEGORY(lcCalendarSource, "morvik.calendar.source")

namespace {

void localize(std::vector<NuvraAppointment>& entries) {
  for (NuvraAppointment& entry : entries) {
    entry.from = entry.from.toLocal();
    entry.to = entry.to.toLocal();
  }
}

}  // namespace

QCoro::Task<> NuvraCalendarDataSource::load(DateRange requested) {
  // The coroutine is suspended while a fetch runs, and this pointer keeps the object alive until
  // it resumes.
  const std::shared_ptr<NuvraCalendarDataSource> keep = shared_from_this();
  std::vector<DateRange> covered = loadedRanges_;
  // Ranges still loading count as covered, so overlapping requests don't fetch twice: with days 1
  // to 10 loaded and 10 to 20 loading, a request for 5 to 25 fetches only 20 to 25.
  covered.insert(covered.end(), loadingRanges_.begin(), loadingRanges_.end());
  const std::vector<DateRange> missing = missingRanges(requested, mergeRanges(std::move(covered)));
  if (missing.empty()) {
    emit entriesAdded(0);
    co_return;
  }
  setFailed(false);
  // The gaps are registered together before the first await, so a request made during the
  // suspension sees them all.
  loadingRanges_.insert(loadingRanges_.end(), missing.begin(), missing.end());
  emit loadingChanged();
  // loadRange handles a fetch's standard exceptions itself, so one failed range doesn't keep the
  // following ones from being tried.
  for (const DateRange& range : missing) co_await loadRange(range);
}

QCoro::Task<> NuvraCalendarDataSource::loadRange(DateRange range) {
  const auto finish = [this, &range] {
    const auto found = std::find(loadingRanges_.begin(), loadingRanges_.end(), range);
    // clear() may have emptied the list while the fetch was running, so the range need not be
    // there any more.
    if (found != loadingRanges_.end()) loadingRanges_.erase(found);
    emit loadingChanged();
  };
  std::vector<NuvraAppointment> entries;
  try {
    entries = co_await fetchAppointments(range);
  } catch (const std::exception& failure) {
    qCWarning(lcCalendarSource).noquote() << "Error loading appointments for range" << describeRange(range) << ":"
                                          << failure.what();
    // The range leaves the loading list without joining the loaded ones, which is what lets a
    // later request fetch it again.
    finish();
    setFailed(true);
    co_return;
  }
  localize(entries);
  // Counted before the move takes the vector's contents; entries that replace known ones are
  // included.
  const int added = int(entries.size());
  addAppointments(std::move(entries));
  finish();
  loadedRanges_.push_back(range);
  loadedRanges_ = mergeRanges(std::move(loadedRanges_));
  emit entriesAdded(added);
}

void NuvraCalendarDataSource::addAppointments(std::vector<NuvraAppointment> entries) {
  QHash<QString, size_t> positions;
  std::vector<NuvraAppointment> merged;
  merged.reserve(appointments_.size() + entries.size());
  // Known entries go in first, so a fetched one with the same id takes over the slot: A, B merged
  // with a new B and C gives A, new B, C. Sorting has to follow, as the replacement may start at
  // another time.
  const auto put = [&](NuvraAppointment&& entry) {
    const QString id = entry.id();
    const auto found = positions.constFind(id);
    if (found != positions.cend()) {
      merged[*found] = std::move(entry);
    } else {
      positions.insert(id, merged.size());
      merged.push_back(std::move(entry));
    }
  };
  for (NuvraAppointment& entry : appointments_) put(std::move(entry));
  for (NuvraAppointment& entry : entries) put(std::move(entry));
  // A stable sort leaves entries with equal starts in their merged order.
  std::stable_sort(merged.begin(), merged.end(),
                   [](const NuvraAppointment& a, const NuvraAppointment& b) { return a.from < b.from; });
  appointments_ = std::move(merged);
  emit entriesReplaced();
}

void NuvraCalendarDataSource::clear() {
  appointments_.clear();
  loadedRanges_.clear();
  // Read before the ranges are dropped, since loading() is derived from them. A fetch under way is
  // not cancelled and still adds its entries when it returns.
  const bool wasLoading = loading();
  loadingRanges_.clear();
  setFailed(false);
  if (wasLoading) emit loadingChanged();
  emit entriesReplaced();
}

void NuvraCalendarDataSource::setFailed(bool failed) {
  if (failed == failed_) return;
  failed_ = failed;
  emit failedChanged();
}

// With no entries and no error, a requested range simply becomes loaded; the learner's source
// relies on this.
QCoro::Task<std::vector<NuvraAppointment>> NuvraCalendarDataSource::fetchAppointments(DateRange) { co_return {}; }

EmployeeCalendarDataSource::EmployeeCalendarDataSource(Fetch fetch, QString employeeId)
    : fetch_(std::move(fetch)), employeeId_(std::move(employeeId)) {}

std::shared_ptr<EmployeeCalendarDataSource> EmployeeCalendarDataSource::fromStore(QString employeeId) {
  // The lambda is a coroutine without captures: its arguments are by value and live in its own
  // frame, so it doesn't depend on the closure while suspended.
  return std::make_shared<EmployeeCalendarDataSource>(
      [](QString id, QString start, QString end) -> QCoro::Task<EmployeeAppointments> {
        co_return co_await ApiProvider::instance().getEmployeeColleagueAppointments(id, start, end);
      },
      std::move(employeeId));
}

QCoro::Task<std::vector<NuvraAppointment>> EmployeeCalendarDataSource::fetchAppointments(DateRange range) {
  // The request carries dates rather than instants, so neighbouring ranges can return the same
  // entry; the merge by id keeps one.
  auto reply = std::make_shared<EmployeeAppointments>(
      co_await fetch_(employeeId_, appointmentsRequestDate(range.start), appointmentsRequestDate(range.end)));
  co_return mapEmployeeAppointments(reply, DateTime::now());
}

StudentCalendarDataSource::StudentCalendarDataSource(std::shared_ptr<Student> details) {
  std::vector<NuvraAppointment> entries = mapStudentAppointments(details, DateTime::now());
  localize(entries);
  // Added directly, because load needs shared_from_this, which isn't available during
  // construction.
  addAppointments(std::move(entries));
}

}  // namespace morvik

#include "moc_calendar_data_source.cpp"
