/*
 * Answers three GET routes of the fake back-end from two story fixtures and from generated
 * learners. The fixtures are read once, when the handlers are added, and captured by value, so
 * requests share no changing state. Appointments are cut to the asked days by their local start
 * day, learners are computed from their index and then searched and paged, and the education
 * document becomes an iCalendar text built with libical. Records pass through parsed() for their
 * times and through addEvent() on their way into the feed.
 */
#include "calendar_samples.h"

#include "fixture_dates.h"

#include <libical/ical.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

#include <memory>
#include <optional>

namespace morvik::test {

namespace {

// The story's day as it falls on the back-end's calendar.
QDate today() { return storyDay().addDays(daysSinceStoryDay()); }

// A missing, null or non-string value reads as an empty string and gives an invalid date-time,
// which isValid() tells apart.
QDateTime parsed(const QJsonValue& value) { return QDateTime::fromString(value.toString(), Qt::ISODateWithMs); }

// The day depends on the machine's zone: 22:30 UTC on 1 May is 2 May at UTC+2.
QDate localDay(const QJsonValue& value) { return parsed(value).toLocalTime().date(); }

bool startsBetween(const QJsonObject& record, QDate first, QDate last) {
  const QDate day = localDay(record.value(u"start"));
  // A record whose start can't be read belongs to no range and is dropped.
  return day.isValid() && day >= first && day <= last;
}

QJsonArray kept(const QJsonArray& records, QDate first, QDate last) {
  QJsonArray out;
  for (const QJsonValue& record : records)
    if (startsBetween(record.toObject(), first, last)) out.append(record);
  return out;
}

ScriptedResponse json(const QJsonDocument& body) {
  ScriptedResponse response;
  response.body = body.toJson(QJsonDocument::Compact);
  response.headers.emplaceBack("Content-Type", "application/json");
  return response;
}

// --- the feed ---

using Component = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

// The 0 marks a moment rather than a whole day. Milliseconds are cut off, as iCalendar times count
// whole seconds.
icaltimetype utcTime(const QDateTime& at) {
  return icaltime_from_timet_with_zone(at.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
}

icaltimetype dateOnly(QDate day) {
  // The null date already carries the date-only mark, so the event gets a day without a time once
  // year, month and day are filled in.
  icaltimetype date = icaltime_null_date();
  date.year = day.year();
  date.month = day.month();
  date.day = day.day();
  return date;
}

// A deadline is a day: midnight in UTC or in the local zone stands for that day.
std::optional<QDate> dayOf(const QDateTime& at) {
  // With local time at UTC+2, 1 July 00:00 UTC is 1 July by the first test, and 30 June 22:00 UTC
  // is 1 July by the second. 15:30 UTC passes neither there and stays a moment.
  const QDateTime utc = at.toUTC();
  if (utc.time() == QTime(0, 0)) return utc.date();
  const QDateTime local = at.toLocalTime();
  if (local.time() == QTime(0, 0)) return local.date();
  return std::nullopt;
}

// Calendar programs recognise an event by its UID, so it is derived from the record instead of
// drawn at random: the same kind, index and start text give the same UID in every feed. The kind
// keeps a lesson and an exam with equal index and start apart.
QByteArray uidOf(const char* kind, int index, const QString& start) {
  return QCryptographicHash::hash(QByteArray(kind) + '/' + QByteArray::number(index) + '/' + start.toUtf8(),
                                  QCryptographicHash::Sha1)
             .toHex()
             .left(24) +
         "@sample.murblick.example";
}

// Without an end the event has no DTEND: it lasts no time (a lesson whose end is not set).
void addEvent(icalcomponent* calendar, const QByteArray& uid, const QString& summary, const QString& place,
              const QString& description, icaltimetype start, std::optional<icaltimetype> end) {
  icalcomponent* event = icalcomponent_new_vevent();
  icalcomponent_add_property(event, icalproperty_new_uid(uid.constData()));
  // A fixed hour instead of the clock's time, so the stamp changes only with today().
  icalcomponent_add_property(event, icalproperty_new_dtstamp(utcTime(QDateTime(today(), QTime(8, 0), QTimeZone::utc()))));
  icalcomponent_add_property(event, icalproperty_new_dtstart(start));
  if (end) icalcomponent_add_property(event, icalproperty_new_dtend(*end));
  // The UTF-8 temporary lives until the end of the statement, which is enough because libical
  // copies the string.
  icalcomponent_add_property(event, icalproperty_new_summary(summary.toUtf8().constData()));
  if (!place.isEmpty()) icalcomponent_add_property(event, icalproperty_new_location(place.toUtf8().constData()));
  if (!description.isEmpty())
    icalcomponent_add_property(event, icalproperty_new_description(description.toUtf8().constData()));
  // From here the calendar owns the event and frees it along with itself, so the event must not be
  // freed here.
  icalcomponent_add_component(calendar, event);
}

// Name "Zentrale" and room "2" give "Zentrale, 2"; without a room the name stands alone. A record
// without a location gives an empty string, and addEvent() then leaves LOCATION out.
QString placeOf(const QJsonObject& record, const char* key) {
  const QJsonObject location = record.value(QLatin1String(key)).toObject();
  const QString room = location.value(u"room").toString();
  return location.value(u"name").toString() + (room.isEmpty() ? QString() : u", "_qs + room);
}

// The keys differ by kind of lesson. Driving lessons pass "description" as the title key, so the
// same text becomes both their summary and their description.
void addLessons(icalcomponent* calendar, const QJsonArray& lessons, const char* kind, const char* placeKey,
                const char* titleKey) {
  for (int i = 0; i < lessons.size(); ++i) {
    const QJsonObject lesson = lessons[i].toObject();
    const QDateTime end = parsed(lesson.value(u"end"));
    addEvent(calendar, uidOf(kind, i, lesson.value(u"start").toString()), lesson.value(QLatin1String(titleKey)).toString(),
             placeOf(lesson, placeKey), lesson.value(u"description").toString(), utcTime(parsed(lesson.value(u"start"))),
             end.isValid() ? std::optional(utcTime(end)) : std::nullopt);
  }
}

// A deadline on its day as a whole-day event, or at its moment when it is no day.
void addDeadline(icalcomponent* calendar, const QByteArray& uid, const QString& summary, const QDateTime& due) {
  if (const std::optional<QDate> day = dayOf(due))
    addEvent(calendar, uid, summary, {}, {}, dateOnly(*day), dateOnly(day->addDays(1)));
  else
    addEvent(calendar, uid, summary, {}, {}, utcTime(due), std::nullopt);
}

}  // namespace

QByteArray calendarFeed(const QJsonDocument& education) {
  const QJsonObject root = education.object();
  // Freeing the calendar frees its whole tree of events and properties.
  Component calendar(icalcomponent_new_vcalendar(), &icalcomponent_free);
  icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Sample back-end//Fahrschule Murblick//DE"));

  addLessons(calendar.get(), root.value(u"driving_lessons").toArray(), "driving-lesson", "start_location", "description");
  addLessons(calendar.get(), root.value(u"course_lessons").toArray(), "course-lesson", "location", "designation");
  const QJsonArray exams = root.value(u"exams").toArray();
  for (int i = 0; i < exams.size(); ++i) {
    const QJsonObject exam = exams[i].toObject();
    const QDateTime start = parsed(exam.value(u"start"));
    const QString type = exam.value(u"type").toString();
    addEvent(calendar.get(), uidOf("exam", i, exam.value(u"start").toString()),
             type == u"Praxis"_qs ? u"Praktische Prüfung"_qs : u"Theorieprüfung"_qs, placeOf(exam, "location"), {},
             utcTime(start), utcTime(start.addSecs(3600)));
  }
  // The multiphase trainings' deadlines, as the learner's list shows them: where each begins and ends.
  const QJsonArray trainings = root.value(u"multiple_phase_trainings").toArray();
  for (int i = 0; i < trainings.size(); ++i) {
    const QJsonObject training = trainings[i].toObject();
    const QString description = training.value(u"description").toString();
    const struct {
      const char* key;
      const char* kind;
      QString label;
    } deadlines[] = {{"start", "phase-start", u"Frist Beginn: "_qs}, {"end", "phase-end", u"Frist Ende: "_qs}};
    // One training gives up to two events, since either date may be missing. Their kinds differ,
    // so the UIDs do too, even if both dates are equal.
    for (const auto& deadline : deadlines) {
      const QJsonValue at = training.value(QLatin1String(deadline.key));
      if (!parsed(at).isValid()) continue;
      addDeadline(calendar.get(), uidOf(deadline.kind, i, at.toString()), deadline.label + description, parsed(at));
    }
  }
  const QJsonArray todos = root.value(u"todos").toArray();
  for (int i = 0; i < todos.size(); ++i) {
    const QJsonObject todo = todos[i].toObject();
    const QDateTime due = parsed(todo.value(u"valid_until"));
    // A to-do without a readable date gives no event, but its index still counts in the UIDs of
    // those after it.
    if (!due.isValid()) continue;
    addDeadline(calendar.get(), uidOf("deadline", i, todo.value(u"valid_until").toString()),
                u"Frist: "_qs + todo.value(u"text").toString(), due);
  }
  // The _r variant hands its buffer to the caller, who must free it; QByteArray has made its own
  // copy by then.
  char* text = icalcomponent_as_ical_string_r(calendar.get());
  QByteArray feed(text);
  free(text);
  return feed;
}

QJsonDocument sampleStudents(int offset, const QString& query) {
  static const char* const firstNames[] = {"Anna",  "Ben",   "Clara", "David", "Elena", "Felix", "Greta", "Hannes",
                                           "Ida",   "Jakob", "Klara", "Lukas", "Mia",   "Noah",  "Olivia"};
  static const char* const surnames[] = {"Gruber", "Huber", "Wagner", "Müller", "Pichler", "Steiner",
                                         "Moser",  "Mayer", "Hofer",  "Leitner"};
  QJsonArray matching;
  // A learner depends on nothing but i and today(), so successive pages cut the same list. They
  // run from the newest, created today, to one created 119 days earlier; i = 3, 10, 17 and so on
  // have no phone number.
  for (int i = 0; i < 120; ++i) {
    const QString firstname = QString::fromUtf8(firstNames[i % 15]);
    // Adding i / 15 shifts the surnames with each round of first names: i = 0 is Anna Gruber, i =
    // 15 Anna Moser, i = 30 Anna Wagner. Names repeat after 75 learners; with i % 10 alone they
    // would after 30.
    const QString surname = QString::fromUtf8(surnames[(i / 15 + i) % 10]);
    // The query may span the space, so "a gru" finds Anna Gruber, but "Gruber Anna" finds nobody.
    // An empty query keeps all.
    if (!query.isEmpty() && !(firstname + u' ' + surname).contains(query, Qt::CaseInsensitive)) continue;
    // Every ninth learner has left the school.
    matching.append(QJsonObject{{u"id"_qs, u"s-sample-%1"_qs.arg(i + 1, 3, 10, QChar(u'0'))},
                                {u"active"_qs, i % 9 != 8},
                                {u"firstname"_qs, firstname},
                                {u"surname"_qs, surname},
                                {u"contact_mail"_qs, u"lernende%1@mail.example"_qs.arg(i + 1)},
                                {u"contact_phone"_qs, i % 7 == 3 ? QString() : u"+43 660 555 %1"_qs.arg(1000 + i)},
                                {u"created_at"_qs, QDateTime(today().addDays(-i), QTime(9, 0), QTimeZone::utc())
                                                       .toString(Qt::ISODateWithMs)}});
  }
  QJsonArray page;
  // The offset counts matches, not learners. With 120 matches, offset 100 gives the last 20 and
  // offset 120 an empty page; a negative offset starts at 0.
  for (int i = std::max(0, offset); i < matching.size() && page.size() < 50; ++i) page.append(matching[i]);
  return QJsonDocument(page);
}

QJsonDocument appointmentsBetween(const QJsonDocument& appointments, QDate first, QDate last) {
  const QJsonObject moved = appointments.object();
  QJsonObject out = moved;
  // Other keys pass through unchanged. A list that is missing in the document comes out as an
  // empty one.
  for (const char* key : {"driving_lessons", "exam_lists", "employee_time_entries"})
    out.insert(QLatin1String(key), kept(moved.value(QLatin1String(key)).toArray(), first, last));
  QJsonArray courses;
  for (const QJsonValue& value : moved.value(u"courses").toArray()) {
    QJsonObject course = value.toObject();
    QJsonObject edges = course.value(u"edges").toObject();
    // Only the lessons are cut: a course with none in the range stays, with an empty list. JSON
    // objects are values, so the changed edges must be put back into the course.
    edges.insert(u"course_lessons"_qs, kept(edges.value(u"course_lessons").toArray(), first, last));
    course.insert(u"edges"_qs, edges);
    courses.append(course);
  }
  out.insert(u"courses"_qs, courses);
  return QJsonDocument(out);
}

void addSampleCalendars(FakeBackend& backend, const QString& fixturesDir) {
  const QJsonDocument appointments = QJsonDocument::fromJson(readStoryFixture(fixturesDir + u"/colleague_appointments.json"_qs));
  const QJsonDocument education = QJsonDocument::fromJson(readStoryFixture(fixturesDir + u"/student_education.json"_qs));
  backend.addHandler("GET", u"/employee/colleague/*/appointments"_qs, [appointments](const RecordedRequest& request) {
    const QDate first = QDate::fromString(request.query.queryItemValue(u"start"_qs), u"dd.MM.yyyy"_qs);
    const QDate last = QDate::fromString(request.query.queryItemValue(u"end"_qs), u"dd.MM.yyyy"_qs);
    // Both dates are required and must look like 05.03.2024; a missing date or one written
    // 2024-03-05 is answered with status 400.
    if (!first.isValid() || !last.isValid()) {
      ScriptedResponse invalid;
      invalid.status = 400;
      return invalid;
    }
    return json(appointmentsBetween(appointments, first, last));
  });
  backend.addHandler("GET", u"/employee/students"_qs, [](const RecordedRequest& request) {
    // A missing or unreadable offset becomes 0, the first page. The query is fully decoded so that
    // it compares with the names as plain text.
    return json(sampleStudents(request.query.queryItemValue(u"offset"_qs).toInt(),
                               request.query.queryItemValue(u"query"_qs, QUrl::FullyDecoded)));
  });
  backend.addHandler("GET", u"/calendar/*"_qs, [education](const RecordedRequest& request) {
    ScriptedResponse response;
    // The route's wildcard takes any code, so the comparison here limits the feed to the sample
    // code.
    if (request.path != u"/calendar/"_qs + QLatin1String(kSampleTicketCode)) {
      response.status = 404;
      return response;
    }
    response.body = calendarFeed(education);
    response.headers.emplaceBack("Content-Type", "text/calendar; charset=utf-8");
    return response;
  });
}

}  // namespace morvik::test
