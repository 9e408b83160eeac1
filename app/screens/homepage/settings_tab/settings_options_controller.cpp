/*
 * Keeps the settings list in step with the store and carries out its rows' actions. Construction
 * and each store change run update(), which computes the row keys, hands them to the model and
 * then emits changed(), so that the view reads name, picture, school and error afresh. The model
 * holds keys alone; label, icon and card flag are derived from the key when asked for. The footer
 * stands apart: it is filled once and has its own signal. Actions reach the outside through
 * settingsEffects(), the launcher and the clipboard.
 */
#include "settings_options_controller.h"

#include "settings_effects.h"
#include "settings_rules.h"

#include "utils/launch/clipboard.h"
#include "utils/launch/url_launcher.h"
#include "utils/networking/offline_queue_flusher.h"

#include "intl_localizations.h"

#include "models/core/v2_driving_school_extension.h"
#include "models/v2_driving_school.h"
#include "models/v2_image.h"

#include <QLoggingCategory>

namespace morvik {

namespace {

Q_LOGGING_CATEGORY(lcSettings, "morvik.settings")

struct RowLook {
  const char16_t* label;  // German source text; the school's row shows the school's name
  const char16_t* icon;
};

// Keys must match those settingsRowKeys() produces. A key without an entry, such as "header" or
// "ownQrCode", gets an empty label and icon instead of failing.
RowLook lookOf(const QString& key) {
  static const QHash<QString, RowLook> looks{
      {u"drivingSchool"_qs, {u"", u"contact_phone"}},
      {u"practiceArea"_qs, {u"Übungsplatz", u"place"}},
      {u"practiceAreas"_qs, {u"Übungsplätze", u"place"}},
      {u"voting"_qs, {u"Kurs Abstimmung", u"ballot"}},
      {u"language"_qs, {u"Sprache", u"language"}},
      {u"notifications"_qs, {u"Benachrichtigungen", u"notifications_outlined"}},
      {u"catalog"_qs, {u"Prüfungsfragen", u"question_answer"}},
      {u"design"_qs, {u"Design", u"brightness_medium"}},
      {u"feedback"_qs, {u"Feedback", u"feedback"}},
      {u"contact"_qs, {u"Kontakt zu Nuvra", u"mail"}},
      {u"help"_qs, {u"Hilfe", u"help"}},
      {u"privacy"_qs, {u"Datenschutz", u"privacy_tip"}},
      {u"debug"_qs, {u"Debug", u"bug_report"}},
      {u"logout"_qs, {u"Abmelden", u"logout_outlined"}},
  };
  return looks.value(key, {u"", u""});
}

// Decides by key, not by position, so a new row counts as off the card until its key is added
// here.
bool isOnCard(const QString& key) {
  static const QStringList card{u"header"_qs,       u"ownQrCode"_qs, u"drivingSchool"_qs, u"practiceArea"_qs,
                                u"practiceAreas"_qs, u"voting"_qs,    u"language"_qs,      u"notifications"_qs,
                                u"catalog"_qs};
  return card.contains(key);
}

}  // namespace

QVariant SettingsRowModel::data(const QModelIndex& index, int role) const {
  // Rejects invalid indexes, those of another model and rows past the end, which keeps the
  // subscript below in range.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const QString& key = keys_[index.row()];
  switch (role) {
    case KeyRole:
      return key;
    case LabelRole:
      return QString::fromUtf16(lookOf(key).label);
    case IconRole:
      return QString::fromUtf16(lookOf(key).icon);
    case OnCardRole:
      return isOnCard(key);
  }
  return {};
}

QHash<int, QByteArray> SettingsRowModel::roleNames() const {
  return {{KeyRole, "key"}, {LabelRole, "label"}, {IconRole, "icon"}, {OnCardRole, "onCard"}};
}

void SettingsRowModel::setKeys(const QStringList& keys) {
  // A reset makes attached views rebuild their delegates, and update() comes here at each store
  // change, even when the rows stay the same.
  if (keys == keys_) return;
  beginResetModel();
  keys_ = keys;
  endResetModel();
}

SettingsOptionsController::SettingsOptionsController(QObject* parent)
    : SettingsOptionsController(ApiProvider::instance(), parent) {}

SettingsOptionsController::SettingsOptionsController(ApiProvider& store, QObject* parent)
    : ActionController(parent), store_(store) {
  connect(&store_, &ApiProviderBase::changed, this, &SettingsOptionsController::update);
  // The status may be null, and it is connected just this once: a status put into the effects
  // later is read by pendingWrites() but does not trigger its signal here.
  if (const auto& status = settingsEffects().offlineStatus) {
    connect(status.get(), &net::OfflineStatus::changed, this, &SettingsOptionsController::pendingWritesChanged);
  }
  update();
}

void SettingsOptionsController::update() {
  // Without a learner the list is empty. The rows are set before changed() goes out, so its
  // receivers already find the new ones.
  rows_.setKeys(store_.student() ? settingsRowKeys(store_, settingsEffects().debugLicense().has_value())
                                 : QStringList());
  emit changed();
}

QString SettingsOptionsController::error() const {
  // The learner is checked first, so when both are missing this text is the one reported.
  if (!store_.student()) return u"student is null"_qs;
  if (!store_.language()) return u"language is null"_qs;
  return {};
}

QString SettingsOptionsController::name() const {
  return store_.student() ? capitalizedName(*store_.student()) : QString();
}

QUrl SettingsOptionsController::picture() const {
  // Borrowed from the store for this call alone; a missing learner, picture or address gives an
  // empty URL.
  const V2Image* image = store_.student() ? store_.student()->profilePicture.get() : nullptr;
  return image && !image->url.isEmpty() ? QUrl(image->url) : QUrl();
}

QString SettingsOptionsController::schoolName() const {
  const V2DrivingSchool* school = store_.student() ? store_.student()->drivingSchool.get() : nullptr;
  return school ? V2DrivingSchoolExtension::displayName(*school) : QString();
}

void SettingsOptionsController::fillFooter() {
  // Fills the footer a single time, so a later change of school in the store leaves it as it is.
  // QML triggers it through componentComplete(); a controller created in C++ has to call it
  // itself.
  if (footerFilled_) return;
  footerFilled_ = true;
  const V2DrivingSchool* school = store_.student() ? store_.student()->drivingSchool.get() : nullptr;
  footer_ = versionFooter(settingsEffects().appVersion(), settingsEffects().buildNumber(),
                          school ? school->name : QString());
  emit footerChanged();
}

void SettingsOptionsController::contact() {
  if (!store_.student()) return;
  // Kept apart from the link because the fallback copies the bare address, without subject and
  // body.
  const QString address = settingsEffects().contactMail();
  const QUrl link = mailtoUrl(address, QString::fromUtf16(kContactMailSubject),
                              contactMailBody(*store_.student(), catalogModuleAbbreviations(store_)));
  if (urlLauncher().openUrl(link)) return;
  clipboard().setText(address);
  emit snackbarRequested(IntlLocalizations::i18n(u"Mail kopiert"_qs));
}

void SettingsOptionsController::openPrivacy() {
  const QString address = settingsEffects().privacyUrl();
  if (!urlLauncher().openUrl(QUrl(address))) qCWarning(lcSettings).noquote() << "Could not launch" << address;
}

// The returned task is dropped, not awaited: QCoro tasks start at once and run on without their
// handle. sendPendingWrites() does the same.
void SettingsOptionsController::logout() { settingsEffects().logout(); }

int SettingsOptionsController::pendingWrites() const {
  // Without a status nothing counts as waiting, so the result is 0.
  const auto& status = settingsEffects().offlineStatus;
  return status ? status->pendingWrites() : 0;
}

int SettingsOptionsController::pendingWritesLimitDays() const {
  // The cast drops a started day: a maximum age of 36 hours would give 1, not 2.
  return int(std::chrono::duration_cast<std::chrono::days>(net::OfflineQueueFlusher::maximumAge).count());
}

void SettingsOptionsController::sendPendingWrites() { settingsEffects().sendPendingWrites(); }

}  // namespace morvik

#include "moc_settings_options_controller.cpp"
