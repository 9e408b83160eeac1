/*
 * Builds the subscription link and collects the help pages from the settings.
 */
#include "calendar_subscription.h"

#include "models/v2_student.h"
#include "models/v2_ticket.h"
#include "utils/config/env.h"

namespace morvik {

QString calendarSubscriptionLink(const QString& apiEndpoint, const V2Student& student) {
  // Without a ticket the code part is empty and the link ends in "/calendar/".
  return apiEndpoint + u"/calendar/"_qs + (student.ticket ? student.ticket->code : QString());
}

CalendarHelpPages calendarHelpPages() {
  const Env& env = Env::instance();
  return {.google = env.calendarHelpGoogle(), .apple = env.calendarHelpApple(), .outlook = env.calendarHelpOutlook()};
}

}  // namespace morvik
