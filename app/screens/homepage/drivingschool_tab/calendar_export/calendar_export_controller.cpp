/*
 * Keeps the learner's calendar subscription link in step with the store and carries out the page's
 * two actions, copying the link and opening a help page. update() derives both the student flag
 * and the link, so they change together before changed() is emitted.
 */
#include "calendar_export_controller.h"

#include "provider/api/api_provider.h"
#include "utils/launch/clipboard.h"
#include "utils/launch/url_launcher.h"
#include "utils/networking/api_endpoint.h"

#include <QLoggingCategory>

namespace morvik {

Q_LOGGING_CATEGORY(lcCalendarExport, "morvik.calendar_export")

CalendarExportController::CalendarExportController(QObject* parent)
    : CalendarExportController(ApiProvider::instance(), &net::apiEndpoint, calendarHelpPages(), parent) {}

// Takes the endpoint as a function, called at each update that finds a student, so a changed
// endpoint shows up in the next link.
CalendarExportController::CalendarExportController(ApiProvider& store, std::function<QString()> apiEndpoint,
                                                   CalendarHelpPages help, QObject* parent)
    : QObject(parent), store_(store), apiEndpoint_(std::move(apiEndpoint)), help_(std::move(help)) {
  connect(&store_, &ApiProviderBase::changed, this, &CalendarExportController::update);
  // Sets the first state from what the store already holds, without waiting for its next change.
  update();
}

void CalendarExportController::update() {
  const auto& student = store_.student();
  hasStudent_ = student.has_value();
  link_ = student ? calendarSubscriptionLink(apiEndpoint_(), *student) : QString();
  emit changed();
}

void CalendarExportController::copyLink() const {
  // Without a student the clipboard keeps its content instead of being overwritten with an empty
  // link.
  if (hasStudent_) clipboard().setText(link_);
}

void CalendarExportController::openHelp(const QString& vendor) const {
  const QString page = vendor == u"google"_qs ? help_.google
                       : vendor == u"apple"_qs ? help_.apple
                       : vendor == u"outlook"_qs ? help_.outlook
                                                 : QString();
  // Reached for an unknown vendor as well as for a known one whose page is empty.
  if (page.isEmpty()) {
    qCWarning(lcCalendarExport) << "no help page for" << vendor;
    return;
  }
  urlLauncher().openUrl(QUrl(page));
}

}  // namespace morvik

#include "moc_calendar_export_controller.cpp"
