#pragma once
// The sample back-end's story happens on one day, Thursday 17 December 2026. Its fixtures'
// date-times move by whole days from that day to the day of the back-end's clock (DateTime's,
// the program's one seam for "now"), so that what is due today, yesterday's answers and the
// goal's distance hold whichever day it runs. In-process tests run at the story's moment and
// move nothing: a test then holds at any date and any time of day, across a change of the clocks.

#include <QByteArray>
#include <QDate>
#include <QString>

namespace morvik::test {

QDate storyDay();

// From now on DateTime::now() starts at 10:00 (Vienna) on the story's day and runs on from there,
// so that durations stay real.
void runAtStoryMoment();

// The days from the story's day to the local day of DateTime::now().
qint64 daysSinceStoryDay();

// The JSON text with every date-time text moved by `days` whole days at its wall-clock time in
// the local zone, written in the offset it had; birthdays, texts that are no date-time and other
// kinds stay.
QByteArray shiftedDates(const QByteArray& json, qint64 days);

// A fixture file's JSON, moved to the back-end's day. Throws std::runtime_error when it cannot
// be read or is no JSON.
QByteArray readStoryFixture(const QString& path);

}  // namespace morvik::test
