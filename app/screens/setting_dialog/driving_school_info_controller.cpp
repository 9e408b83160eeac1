/*
 * Keeps one ContactCard and feeds the contact page from it. A store change or a switch of
 * isDeveloperCard runs update, which rebuilds the card, the open flag and the three row models and
 * then emits changed. The page hands a row's key back to open, which reads the value from the
 * card, not from the row, and passes a link to the launcher. Mail takes its own path, with the
 * clipboard as fallback.
 */
#include "driving_school_info_controller.h"

#include "settings_rules.h"
#include "utils/config/asset_bundle.h"
#include "utils/launch/clipboard.h"
#include "utils/launch/external_url.h"
#include "utils/themes/theme_builders.h"

#include "intl_localizations.h"

namespace morvik {

QVariant ContactRowsModel::data(const QModelIndex& index, int role) const {
  // Rejects invalid or foreign indexes and rows past the end, which would otherwise read outside
  // rows_.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const Row& row = rows_[index.row()];
  switch (role) {
    case KeyRole:
      return row.key;
    case LabelRole:
      return row.label;
    case ValueRole:
      return row.value;
  }
  return {};
}

// Replaces the base model's role names, so QML delegates see these three alone.
QHash<int, QByteArray> ContactRowsModel::roleNames() const {
  return {{KeyRole, "key"}, {LabelRole, "label"}, {ValueRole, "value"}};
}

DrivingSchoolInfoController::DrivingSchoolInfoController(QObject* parent)
    : DrivingSchoolInfoController(ApiProvider::instance(), makerContact(), contactLinkHosts(), parent) {}

// The store is held by reference and must outlive the controller. The maker and the hosts are
// moved into members.
DrivingSchoolInfoController::DrivingSchoolInfoController(ApiProvider& store, MakerContact maker, ContactLinkHosts hosts,
                                                         QObject* parent)
    : QObject(parent), store_(store), maker_(std::move(maker)), hosts_(std::move(hosts)) {
  connect(&store_, &ApiProviderBase::changed, this, &DrivingSchoolInfoController::update);
  // The first fill, as the connection above reacts to later changes only.
  update();
}

QUrl DrivingSchoolInfoController::brandFont() {
  return AssetBundle::app().url(u"assets/fonts/FontAwesome/fontawesome-webfont.ttf"_qs);
}

QString DrivingSchoolInfoController::snapchatIcon() {
  return AssetBundle::app().url(u"assets/icons/snapchat_circle.svg"_qs).toString();
}

void DrivingSchoolInfoController::setIsDeveloperCard(bool developer) {
  // An unchanged flag causes no rebuild and no signal.
  if (developer == isDeveloperCard_) return;
  isDeveloperCard_ = developer;
  update();
}

// changed goes out last, because hasSocialRows and the card's getters have no signal of their own
// and are read again on it.
void DrivingSchoolInfoController::update() {
  const QColor lightPrimary = QColor::fromRgba(buildLightTheme().colorScheme.primary);
  card_ = contactCardOf(isDeveloperCard_, store_.student() ? &*store_.student() : nullptr, maker_, lightPrimary);
  open_ = isCurrentlyOpen(card_, DateTime::now());

  std::vector<ContactRowsModel::Row> hours;
  for (const OpeningHours& entry : card_.openingHours) hours.push_back({u"hours"_qs, entry.days, entry.hours});
  openingHours_.setRows(std::move(hours));

  std::vector<ContactRowsModel::Row> contact;
  // Rows appear in the order of these calls, and an unset value adds none. The keys must match
  // those that open compares.
  const auto addContact = [&contact](const char16_t* key, const char16_t* label, const std::optional<QString>& value) {
    if (value) contact.push_back({QString::fromUtf16(key), QString::fromUtf16(label), *value});
  };
  addContact(u"phone", u"Anrufen", card_.phone);
  addContact(u"messaging", u"Anschreiben", card_.messaging);
  addContact(u"mail", u"E-Mail senden", card_.mail);
  addContact(u"website", u"Website besuchen", card_.website);
  contactRows_.setRows(std::move(contact));

  std::vector<ContactRowsModel::Row> social;
  const auto addSocial = [&social](const char16_t* key, const char16_t* label, const std::optional<QString>& handle) {
    // The "@" is for display; open builds its link from the bare handle in the card.
    if (handle) social.push_back({QString::fromUtf16(key), QString::fromUtf16(label), u'@' + *handle});
  };
  addSocial(u"facebook", u"Facebook", card_.facebook);
  addSocial(u"instagram", u"Instagram", card_.instagram);
  addSocial(u"youtube", u"YouTube", card_.youtube);
  addSocial(u"snapchat", u"Snapchat", card_.snapchat);
  socialRows_.setRows(std::move(social));
  emit changed();
}

// An unknown key falls through all tests and does nothing. An unset value reaches launch as an
// empty optional.
void DrivingSchoolInfoController::open(const QString& key) {
  const auto social = [this](SocialService service, const std::optional<QString>& handle) -> std::optional<QString> {
    if (!handle) return std::nullopt;
    return socialLink(service, hosts_, *handle);
  };
  if (key == u"mail") return sendMail();
  if (key == u"phone") return launch(card_.phone ? std::optional(telLink(*card_.phone)) : std::nullopt);
  if (key == u"messaging")
    return launch(card_.messaging ? std::optional(chatLink(hosts_.chat, *card_.messaging)) : std::nullopt);
  if (key == u"website") return launch(card_.website);
  if (key == u"facebook") return launch(social(SocialService::facebook, card_.facebook));
  if (key == u"instagram") return launch(social(SocialService::instagram, card_.instagram));
  if (key == u"youtube") return launch(social(SocialService::youtube, card_.youtube));
  if (key == u"snapchat") return launch(social(SocialService::snapchat, card_.snapchat));
  if (key == u"map") return launch(mapLink());
}

// A failure text is passed on as a snackbar request; without one nothing is emitted.
void DrivingSchoolInfoController::launch(const std::optional<QString>& link) {
  const ExternalLaunch launched = launchExternalUrl(link);
  if (launched.failure) emit snackbarRequested(*launched.failure);
}

void DrivingSchoolInfoController::sendMail() {
  if (!card_.mail) return;
  const V2Student* student = store_.student() ? &*store_.student() : nullptr;
  // Takes the plain text, not getContactMailBody: mailtoUrl encodes it, and a second encoding
  // would turn "%26" into "%2526".
  const QString body = contactMailBodyText(store_, student, std::nullopt,
                                           card_.developerCard ? MailContact::korvat : MailContact::drivingSchool);
  // The clipboard and the message are reached only when openUrl returns false.
  if (urlLauncher().openUrl(mailtoUrl(*card_.mail, contactMailSubject(card_), body))) return;
  clipboard().setText(*card_.mail);
  emit snackbarRequested(IntlLocalizations::i18n(u"E-Mail Adresse kopiert"_qs));
}

}  // namespace morvik

#include "moc_driving_school_info_controller.cpp"
