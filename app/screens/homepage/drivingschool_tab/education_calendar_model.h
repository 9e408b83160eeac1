#pragma once
// The learner's appointment list as a sectioned list model: one section per month, then the
// driving lessons still to be taken. Appointments are built once per education view and pair of
// course-lesson settings; the grouping runs on every update. Every row of a section has a fixed
// height, so the offset of today's entry is arithmetic.

#include "education_appointments.h"
#include "widgets/nuvra/rows_list_model.h"

#include <QColor>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace morvik {

class ApiProvider;
struct AppointmentDetailRecord;

class EducationCalendarModel : public RowsListModel {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  Q_PROPERTY(qreal headerHeight READ headerHeight NOTIFY settingsChanged)

 public:
  struct Settings {
    bool showAllCourseLessons = false;
    bool suggestForUncoveredCurricula = true;
    bool compact = false;
    bool markReserved = false;
  };
  static constexpr qreal kHeaderGap = 16;
  static constexpr qreal kRowHeight = 58;
  static constexpr qreal kGroupEnd = 8;
  static constexpr qreal kOpenRowHeight = 32;
  static constexpr qreal kOpenGap = 16;

  enum Role {
    SectionRole = Qt::UserRole + 1,
    KindRole,
    RowHeightRole,
    TitleRole,
    TimeLineRole,
    IconPathRole,
    ShowIconRole,
    ForegroundRole,
    BackgroundRole,
    MarkRole,
    MarkMissedRole,
    MarkBackgroundRole,
    WeekdayRole,
    DayRole,
    TodayRole,
    ShowDateRole,
    HasTargetRole,
    PlaceholderRole,
  };

  EducationCalendarModel(ApiProvider& store, Settings settings, QObject* parent = nullptr);
  ~EducationCalendarModel() override;

  // The view to show (owned by the caller, alive until the next call) and its revision: a new
  // revision builds the appointments anew.
  void setEducation(const V2StudentEducation* education, quint64 revision);
  void setTheme(const CalendarTheme& theme);
  int count() const { return int(rows_.size()); }
  qreal headerHeight() const { return settings_.compact ? 30 : 50; }

  // The theme's colours, from the view.
  Q_INVOKABLE void setThemeColors(const QColor& cardColor, const QColor& primary, const QColor& onSurface, bool light) {
    setTheme({cardColor.rgba(), primary.rgba(), onSurface.rgba(), light});
  }
  // Where the first entry dated today starts (0 without one).
  Q_INVOKABLE qreal todayOffset() const;
  // The record a row's card opens, for its detail page; empty for a row that opens nothing.
  Q_INVOKABLE QVariant detail(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();
  void settingsChanged();

 private:
  struct Row {
    QString section;
    QString kind;  // "appointment", "placeholder" or "open"
    qreal height = 0;
    QString title;
    QString timeLine;
    QString iconPath;
    bool showIcon = false;
    QColor foreground;
    QColor background;
    QString mark;
    bool markMissed = false;
    QColor markBackground;
    QString weekday;
    QString day;
    bool today = false;
    bool showDate = true;
    bool hasTarget = false;
    int appointment = -1;  // index into shown_
    bool operator==(const Row&) const = default;
  };
  void regroup();

  ApiProvider& store_;
  Settings settings_;
  CalendarTheme theme_;
  const V2StudentEducation* education_ = nullptr;
  std::optional<quint64> builtRevision_;
  std::vector<Appointment> built_;
  std::vector<Appointment> shown_;  // grouped, in row order
  std::vector<Row> rows_;
};

}  // namespace morvik
