/*
 * Builds the notice sentence for a write that did not go through. The address path selects what
 * the write concerned, the reason code selects the cause, and a sentence frame joins the two, with
 * a date when one is known. Each part passes through the text lookup separately, so a translation
 * of a part must still read correctly once it is inserted into the frame.
 */
#include "undelivered_write_text.h"

#include "intl_localizations.h"
#include "text_formats.h"
#include "utils/networking/offline_queue_flusher.h"

#include <chrono>

namespace morvik {

namespace {

// German source texts of what the learner knows the write as, by its address.
QString whatOf(const net::UndeliveredWrite& write) {
  // Tested before the address, so a write without a method gets this plural whatever its path; it
  // agrees with "konnten nicht gelesen werden" in whyOf.
  if (write.method.isEmpty()) return IntlLocalizations::i18n(u"Ausstehende Änderungen"_qs);
  // path() leaves out the query, so the endsWith tests still match an address that carries
  // parameters.
  const QString path = write.url.path();
  if (path.endsWith(u"/v2/student/question/answers")) return IntlLocalizations::i18n(u"Antworten"_qs);
  if (path.endsWith(u"/v2/student/goal")) return IntlLocalizations::i18n(u"Lernziel"_qs);
  if (path.contains(u"/v2/student/logbook/car")) return IntlLocalizations::i18n(u"Auto"_qs);
  if (path.contains(u"/v2/student/logbook/companion")) return IntlLocalizations::i18n(u"Begleiter"_qs);
  if (path.contains(u"/v2/student/logbook/entry")) return IntlLocalizations::i18n(u"Fahrt"_qs);
  if (path.contains(u"/v2/student/learning-session")) return IntlLocalizations::i18n(u"Lerneinheit"_qs);
  if (path.contains(u"/v2/student/feedback")) return IntlLocalizations::i18n(u"Feedback"_qs);
  // Both tests are needed: /v2/student/question/17/save gives "Gemerkte Frage", while
  // /v2/student/question/17 falls through to "Änderung".
  if (path.contains(u"/v2/student/question/") && path.endsWith(u"/save"))
    return IntlLocalizations::i18n(u"Gemerkte Frage"_qs);
  if (path.contains(u"/v2/student/notification-topic/")) return IntlLocalizations::i18n(u"Benachrichtigungen"_qs);
  if (path.endsWith(u"/v2/student/language")) return IntlLocalizations::i18n(u"Sprache"_qs);
  if (path.contains(u"/v2/student/learning-resources/")) return IntlLocalizations::i18n(u"Lernmaterial"_qs);
  if (path.contains(u"/v2/exam-computer/")) return IntlLocalizations::i18n(u"Prüfung"_qs);
  return IntlLocalizations::i18n(u"Änderung"_qs);
}

QString whyOf(const net::UndeliveredWrite& write) {
  using Reason = net::UndeliveredWrite::Reason;
  switch (write.reason) {
    case Reason::stale:
      return IntlLocalizations::i18n(u"Auf dem Server gibt es einen neueren Stand"_qs);
    case Reason::expired: {
      // The cast drops any part of a day, so a limit of 60 hours would read as 2.
      const auto days = std::chrono::duration_cast<std::chrono::days>(net::OfflineQueueFlusher::maximumAge).count();
      return IntlLocalizations::i18n(u"{days} Tage lang nicht gesendet"_qs, {{u"days"_qs, qint64(days)}});
    }
    case Reason::noAccess:
      return IntlLocalizations::i18n(u"Der Zugangscode der Station fehlt"_qs);
    case Reason::unreadable:
      return IntlLocalizations::i18n(u"konnten nicht gelesen werden"_qs);
    // Leaves the switch for the shared return below, which names the status the write carries.
    case Reason::refused:
      break;
  }
  return IntlLocalizations::i18n(u"vom Server abgelehnt ({status})"_qs, {{u"status"_qs, write.status}});
}

}  // namespace

QString undeliveredWriteText(const net::UndeliveredWrite& write) {
  // Without a valid time the frame has no date part, rather than an empty gap after "vom".
  if (!write.queuedAt.isValid()) {
    return IntlLocalizations::i18n(u"{what} nicht übernommen: {why}"_qs, {{u"what"_qs, whatOf(write)}, {u"why"_qs, whyOf(write)}});
  }
  const QString when = kGermanDateFormat().format(DateTime::fromQDateTime(write.queuedAt.toLocalTime()));
  return IntlLocalizations::i18n(u"{what} vom {when} nicht übernommen: {why}"_qs,
                                 {{u"what"_qs, whatOf(write)}, {u"when"_qs, when}, {u"why"_qs, whyOf(write)}});
}

}  // namespace morvik
