/*
 * Turns the school's contact values into rows for the page and acts on the row tapped. Each change
 * of the store rebuilds the card and from it the rows, so open() works with the same values the
 * page shows. Phone and messaging go out as links, while mail takes a path of its own with a
 * fallback.
 */
#include "finished_list_controller.h"

#include "intl_localizations.h"

#include "settings_rules.h"
#include "utils/launch/clipboard.h"
#include "utils/launch/external_url.h"

namespace morvik {

FinishedListController::FinishedListController(QObject* parent)
    : FinishedListController(ApiProvider::instance(), contactLinkHosts(), parent) {}

FinishedListController::FinishedListController(ApiProvider& store, ContactLinkHosts hosts, QObject* parent)
    : QObject(parent), store_(store), hosts_(std::move(hosts)) {
  connect(&store_, &ApiProviderBase::changed, this, &FinishedListController::update);
  // The first fill is made here, as the signal tells only later changes.
  update();
}

QColor FinishedListController::symbolColor() const {
  // fromRgba keeps the alpha of the packed colour, which QColor's constructor from a QRgb drops.
  return QColor::fromRgba(store_.lightTheme().colorScheme.primary);
}

void FinishedListController::update() {
  // Without a learner the card has no contact values: the page then shows no row.
  card_ = contactCardOf(false, store_.student() ? &*store_.student() : nullptr, {}, symbolColor());
  std::vector<ContactRowsModel::Row> rows;
  if (card_.phone) rows.push_back({u"phone"_qs, u"Anrufen"_qs, *card_.phone});
  if (card_.messaging) rows.push_back({u"messaging"_qs, u"Anschreiben"_qs, *card_.messaging});
  if (card_.mail) rows.push_back({u"mail"_qs, u"E-Mail senden"_qs, *card_.mail});
  contactRows_.setRows(std::move(rows));
  emit changed();
}

void FinishedListController::open(const QString& key) {
  if (key == u"mail") return sendMail();
  // An unknown key, or one whose value the school lacks, leaves the link empty, and nothing is
  // opened.
  std::optional<QString> link;
  if (key == u"phone" && card_.phone) link = telLink(*card_.phone);
  if (key == u"messaging" && card_.messaging) link = chatLink(hosts_.chat, *card_.messaging);
  if (!link) return;
  const ExternalLaunch launched = launchExternalUrl(link);
  if (launched.failure) emit snackbarRequested(*launched.failure);
}

void FinishedListController::sendMail() {
  if (!card_.mail) return;
  const V2Student* student = store_.student() ? &*store_.student() : nullptr;
  const QString body = contactMailBodyText(
      store_, student, u"Ich habe in meinem Fahrtenbuch 1000 Kilometer erreicht. Bitte um nächsten Termin."_qs);
  // Once the link is opened the method ends here; copying and its notice follow only a refusal.
  if (urlLauncher().openUrl(mailtoUrl(*card_.mail, u"Fahrtenbuch 1000 Kilometer erreicht"_qs, body))) return;
  clipboard().setText(*card_.mail);
  emit snackbarRequested(IntlLocalizations::i18n(u"E-Mail Adresse kopiert"_qs));
}

}  // namespace morvik

#include "moc_finished_list_controller.cpp"
