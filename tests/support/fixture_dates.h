#pragma once
// The sample back-end's story happens around one day; its dates move by whole days to the day
// it runs, so that what is due today, yesterday's answers and the goal's distance hold.

#include <QByteArray>
#include <QDate>
#include <QStringList>

namespace morvik::test {

// The JSON text with every date-time text under one of `keys` (at any depth) moved by `days`
// whole days, in the same format; other values, and texts that are no date-time, as they were.
QByteArray shiftedDates(const QByteArray& json, qint64 days, const QStringList& keys);

// The days from the story's day to today.
inline qint64 daysSinceStoryDay(QDate storyDay) { return storyDay.daysTo(QDate::currentDate()); }

}  // namespace morvik::test
