#pragma once
// Behind every calendar view: the data source it shows (the first one handed over is kept),
// the view (day, week, month, schedule), the shown date and its page, the settings of the
// time grid, and the loading of the shown page and its neighbours.

#include "calendar_data_source.h"
#include "calendar_geometry.h"

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace morvik {

class CalendarController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  // A NuvraCalendarDataSource; later ones are ignored.
  Q_PROPERTY(QObject* source READ source WRITE setSource NOTIFY sourceChanged)
  Q_PROPERTY(int weekStart READ weekStart WRITE setWeekStart NOTIFY settingsChanged)
  Q_PROPERTY(int slotMinutes READ slotMinutes WRITE setSlotMinutes NOTIFY settingsChanged)
  Q_PROPERTY(double slotHeight READ slotHeight WRITE setSlotHeight NOTIFY settingsChanged)
  // The time labels' ICU pattern ("HH:mm", "h:mm a", "h a").
  Q_PROPERTY(QString timePattern READ timePattern WRITE setTimePattern NOTIFY settingsChanged)
  Q_PROPERTY(double dayHeight READ dayHeight NOTIFY settingsChanged)
  Q_PROPERTY(QStringList timeLabels READ timeLabels NOTIFY settingsChanged)
  // "day", "week", "month" or "schedule".
  Q_PROPERTY(QString view READ view WRITE setView NOTIFY viewChanged)
  Q_PROPERTY(QDate displayDate READ displayDate WRITE setDisplayDate NOTIFY displayDateChanged)
  // The day or week page of the shown date.
  Q_PROPERTY(int displayPage READ displayPage NOTIFY displayDateChanged)
  // Where the time grid scrolls to: the minute of the last "Heute".
  Q_PROPERTY(double scrollMinute READ scrollMinute NOTIFY scrollRequested)
  // The shown date as "yMMMM" in the app language.
  Q_PROPERTY(QString monthLabel READ monthLabel NOTIFY displayDateChanged)
  Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
  Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)
  // The app language's id ("de" when the store has none): the locale of the texts.
  Q_PROPERTY(QString languageId READ languageId NOTIFY languageChanged)
  // Counts the entry list's changes; the views' models follow it.
  Q_PROPERTY(int revision READ revision NOTIFY entriesChanged)

 public:
  explicit CalendarController(QObject* parent = nullptr);

  QObject* source() const { return source_.get(); }
  void setSource(QObject* source);
  NuvraCalendarDataSource* dataSource() const { return source_.get(); }
  const CalendarGeometry& geometry() const { return geometry_; }

  int weekStart() const { return geometry_.settings().weekStart; }
  void setWeekStart(int day);
  int slotMinutes() const { return geometry_.settings().slotMinutes; }
  void setSlotMinutes(int minutes);
  double slotHeight() const { return geometry_.settings().slotHeight; }
  void setSlotHeight(double height);
  QString timePattern() const { return timePattern_; }
  void setTimePattern(const QString& pattern);
  double dayHeight() const { return geometry_.dayHeight(); }
  QStringList timeLabels() const;
  QString view() const { return view_; }
  void setView(const QString& view);
  QDate displayDate() const { return displayDate_; }
  void setDisplayDate(QDate date);
  int displayPage() const { return pageOf(displayDate_); }
  double scrollMinute() const { return scrollMinute_; }
  QString monthLabel() const;
  bool loading() const { return source_ && source_->loading(); }
  bool failed() const { return source_ && source_->failed(); }
  int revision() const { return revision_; }
  QString languageId() const { return languageId_; }
  bool weekView() const { return view_ == u"week"_qs; }

  // Pages count from the first page of 1 January 2000.
  Q_INVOKABLE QDate pageStart(int page) const;
  Q_INVOKABLE int pageOf(QDate day) const;
  Q_INVOKABLE int daysPerPage() const { return weekView() ? 7 : 1; }
  // The page is shown: it becomes the shown date's page, and it and its neighbours load.
  Q_INVOKABLE void showPage(int page);
  // The month of this day is shown: its six weeks load.
  Q_INVOKABLE void showMonth(QDate day);
  // Everything from this day on is listed: the next months load.
  Q_INVOKABLE void showSchedule(QDate from);
  Q_INVOKABLE void showScheduleFromToday();
  // "Heute": two hours before now, on today.
  Q_INVOKABLE void showToday();
  // The minute a day view's top shows at: `minute`, or earlier at the start of an appointment of
  // the shown day that is on then, whose title would be cut off above.
  Q_INVOKABLE double topMinuteShowing(double minute) const;
  Q_INVOKABLE void toggleDayWeek();
  // A day opens in the day view.
  Q_INVOKABLE void openDay(QDate day);
  // Empties the source and loads 30 days either side of now.
  Q_INVOKABLE void reload();
  // [{ date, day ("d"), weekday (the pattern), nonWorking }] of the page.
  Q_INVOKABLE QVariantList dayHeaders(int page, const QString& weekdayPattern) const;
  // The seven weekday names from the week's first day, in the pattern ("EE").
  Q_INVOKABLE QStringList weekdayNames(const QString& pattern) const;
  // The entry for the lesson pages (a NuvraAppointment), and its kind: "courseLesson",
  // "drivingLesson", "examList" or "timeEntry".
  Q_INVOKABLE QVariant entryAt(int index) const;
  Q_INVOKABLE QString kindAt(int index) const;
  // The lesson page that opens for the entry, or "" for none.
  Q_INVOKABLE QString pageFor(int index) const;

 signals:
  void sourceChanged();
  void settingsChanged();
  void viewChanged();
  void displayDateChanged();
  void scrollRequested();
  void loadingChanged();
  void failedChanged();
  void entriesChanged();
  void languageChanged();

 private:
  void load(QDate first, QDate afterLast);

  std::shared_ptr<NuvraCalendarDataSource> source_;
  CalendarGeometry geometry_{CalendarSettings{}};
  QString timePattern_ = u"HH:mm"_qs;
  QString view_ = u"day"_qs;
  QDate displayDate_;
  double scrollMinute_ = 0;
  bool openingAtToday_ = false;  // until today's appointments have arrived
  int revision_ = 0;
  QString languageId_;
};

}  // namespace morvik
