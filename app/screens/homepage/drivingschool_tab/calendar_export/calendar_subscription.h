#pragma once
// The learner's calendar subscription: the back-end's feed address for the ticket code, and the
// vendors' help pages on subscribing to a link.

#include <QString>

#include <optional>

class V2Student;

namespace morvik {

// The base address as configured (no slash added or removed), "/calendar/" and the ticket's code
// (empty without ticket or code).
QString calendarSubscriptionLink(const QString& apiEndpoint, const V2Student& student);

struct CalendarHelpPages {
  QString google;
  QString apple;
  QString outlook;
};

// Read when used: CALENDAR_HELP_GOOGLE, CALENDAR_HELP_APPLE and CALENDAR_HELP_OUTLOOK of the
// settings, each else the vendor's German page.
CalendarHelpPages calendarHelpPages();

}  // namespace morvik
