#pragma once
// The sample back-end's calendars: the colleagues' appointments of the story (moved to the
// back-end's day) cut to the asked dates, a hundred and twenty made-up learners to search, and the
// learner's calendar feed.

#include "fake_backend.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

namespace morvik::test {

// The feed's ticket code: the sample learner's.
inline constexpr char kSampleTicketCode[] = "MURB-7K2Q-94XT-L3NA";

// GET "/employee/colleague/*/appointments", "/employee/students" and "/calendar/<code>".
void addSampleCalendars(FakeBackend& backend, const QString& fixturesDir);

// The learner's education as an iCalendar text: a VEVENT per lesson, exam and deadline.
QByteArray calendarFeed(const QJsonDocument& education);

// The made-up learners whose name holds the query, from the offset, at most 50.
QJsonDocument sampleStudents(int offset, const QString& query);

// The colleague appointments that start on a local day from `first` to `last`, inclusive.
QJsonDocument appointmentsBetween(const QJsonDocument& appointments, QDate first, QDate last);

}  // namespace morvik::test
