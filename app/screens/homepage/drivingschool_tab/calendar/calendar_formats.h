#pragma once
// The calendars' date and time texts in the app language: ICU patterns ("HH:mm", "EEE",
// "MMMM yyyy") and skeletons ("yMMMM", turned into the locale's own pattern).

#include "models/runtime/date_time.h"

#include <QString>

namespace morvik {

// `value` as held (convert to local first for a wall-clock text).
QString formatCalendarPattern(const DateTime& value, const QString& pattern, const QString& languageId);
QString formatCalendarSkeleton(const DateTime& value, const QString& skeleton, const QString& languageId);

// The store's language id, "de" when it has none.
QString calendarLanguageId();

}  // namespace morvik
