/*
 * Parses the ".env" asset into a key-value map and answers each setting from it, with a default
 * where the key is absent. load() has to run first: apiEndpoint() and debugLicense() throw before
 * it, while the other getters just fall back to their defaults. Those two also keep their first
 * answer for the object's life, so a later load() or setValue() doesn't change it; the others look
 * their value up on each call.
 */
#include "env.h"

#include "app_build_info.h"

#include <QLoggingCategory>

#include <algorithm>

namespace morvik {
namespace {

#ifdef NDEBUG
Q_LOGGING_CATEGORY(lcEnv, "morvik.env")
#endif

const QString kEnvAsset = QStringLiteral(".env");

// Strips one pair of matching quotes; a mismatched pair stays. The size check keeps a lone quote
// character from counting as both ends of a pair.
QString unquoted(QString value) {
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
    return value.mid(1, value.size() - 2);
  return value;
}

// A wrong key would make unreadable codes without any error, so its form is checked at start.
bool isQrCodecKey(const QString& key) {
  // The range from '!' to '~' leaves out the space, so a key with a blank in it is refused even at
  // 60 characters.
  return key.size() == 60 && std::all_of(key.begin(), key.end(), [](QChar c) { return c >= u'!' && c <= u'~'; });
}

}  // namespace

void Env::load(const AssetBundle& assets) {
  if (!assets.exists(kEnvAsset)) throw EnvError(QStringLiteral("file not found: %1").arg(kEnvAsset).toStdString());
  const QString text = QString::fromUtf8(assets.read(kEnvAsset));
  // A file of blanks alone counts as empty, but one of comments alone passes.
  if (text.trimmed().isEmpty()) throw EnvError(QStringLiteral("empty file: %1").arg(kEnvAsset).toStdString());
  // Cleared only after the checks above, so a missing or blank file leaves earlier settings in
  // place.
  values_.clear();
  for (const QString& rawLine : text.split(u'\n')) {
    // Trimming also drops the carriage return that a Windows line ending leaves after the split.
    const QString line = rawLine.trimmed();
    const qsizetype equals = line.indexOf(u'=');
    // Skips comments, lines without "=" and lines with no key before it. Only the first "="
    // separates, so A=b=c gives key A and value b=c.
    if (line.startsWith(u'#') || equals <= 0) continue;
    // Trimmed before unquoting, so blanks inside the quotes survive. A repeated key keeps its last
    // value.
    values_.insert(line.left(equals).trimmed(), unquoted(line.mid(equals + 1).trimmed()));
  }
  // Read through value(), so an environment override is checked too. A throw here comes before
  // loaded_ is set, so after a failed first load apiEndpoint() still throws.
  if (const auto key = value("QR_CODEC_KEY"); key && !isQrCodecKey(*key))
    throw EnvError("QR_CODEC_KEY must be 60 printable ASCII characters");
  loaded_ = true;
}

void Env::setValue(const QString& key, const std::optional<QString>& value) {
  if (value)
    values_.insert(key, *value);
  else
    values_.remove(key);
}

// A key with nothing after its "=" gives an empty string, not nullopt, so the value_or() defaults
// of the getters don't apply to it.
std::optional<QString> Env::value(const char* key) const {
  if (environmentOverrides_ && qEnvironmentVariableIsSet(key)) return qEnvironmentVariable(key);
  const auto it = values_.constFind(QLatin1String(key));
  if (it == values_.constEnd()) return std::nullopt;
  return *it;
}

void Env::requireLoaded() const {
  if (!loaded_) throw EnvError("the .env settings have not been loaded yet");
}

QString Env::apiEndpoint() {
  if (!apiEndpoint_) {
    requireLoaded();
    apiEndpoint_ = value("BASE_URL").value_or(QStringLiteral(MORVIK_DEFAULT_BASE_URL));
  }
  return *apiEndpoint_;
}

std::optional<QString> Env::debugLicense() {
  // The outer optional records that the lookup was done, the inner one whether there is a licence,
  // so an absent licence is looked up just once too.
  if (!debugLicense_) {
    requireLoaded();
#ifdef NDEBUG
    if (value("DEBUG_LICENSE")) qCInfo(lcEnv) << "DEBUG_LICENSE is ignored in a release build";
    // Fills the outer optional with an empty inner one. Assigning std::nullopt would empty the
    // outer one, and the return below would dereference nothing.
    debugLicense_.emplace(std::nullopt);
#else
    debugLicense_.emplace(value("DEBUG_LICENSE"));
#endif
  }
  return *debugLicense_;
}

QString Env::mapTileUrl() const { return value("MAP_TILE_URL").value_or(QString()); }

QString Env::mapTileUserAgent() const {
  return value("MAP_TILE_USER_AGENT").value_or(QStringLiteral("Morvik/" MORVIK_APP_VERSION));
}

QString Env::mapTileAttribution() const { return value("MAP_TILE_ATTRIBUTION").value_or(QString()); }

QString Env::mapSearchHost() const { return value("MAP_SEARCH_HOST").value_or(QStringLiteral("www.google.com")); }
QString Env::messagingChatHost() const { return value("MESSAGING_CHAT_HOST").value_or(QStringLiteral("wa.me")); }

QString Env::signaturePadUrl() const {
  return value("SIGNATURE_PAD_URL").value_or(QStringLiteral("wss://127.0.0.1:49494"));
}

QString Env::signaturePadCaFile() const { return value("SIGNATURE_PAD_CA_FILE").value_or(QString()); }

QString Env::linkWebAddress() const { return value("LINK_WEB_ADDRESS").value_or(QString()); }

QString Env::identitySignInBase() const {
  return value("IDENTITY_SIGN_IN_BASE").value_or(QStringLiteral(MORVIK_IDENTITY_SIGN_IN_BASE));
}

QString Env::identityTokenBase() const {
  return value("IDENTITY_TOKEN_BASE").value_or(QStringLiteral(MORVIK_IDENTITY_TOKEN_BASE));
}

QString Env::identityApiKey() const {
  return value("IDENTITY_API_KEY").value_or(QStringLiteral(MORVIK_IDENTITY_API_KEY));
}

QString Env::googleClientId() const {
  return value("GOOGLE_CLIENT_ID").value_or(QStringLiteral(MORVIK_GOOGLE_CLIENT_ID));
}

QString Env::googleClientSecret() const {
  return value("GOOGLE_CLIENT_SECRET").value_or(QStringLiteral(MORVIK_GOOGLE_CLIENT_SECRET));
}

QString Env::googleAuthorizationUrl() const {
  return value("GOOGLE_AUTHORIZATION_URL").value_or(QStringLiteral(MORVIK_GOOGLE_AUTHORIZATION_URL));
}

QString Env::googleTokenUrl() const { return value("GOOGLE_TOKEN_URL").value_or(QStringLiteral(MORVIK_GOOGLE_TOKEN_URL)); }

QString Env::webAddress() const { return value("WEB_ADDRESS").value_or(QStringLiteral(MORVIK_WEB_ADDRESS)); }

QString Env::calendarHelpGoogle() const {
  return value("CALENDAR_HELP_GOOGLE").value_or(QStringLiteral("https://support.google.com/calendar/answer/37100?hl=de"));
}

QString Env::calendarHelpApple() const {
  return value("CALENDAR_HELP_APPLE").value_or(QStringLiteral("https://support.apple.com/de-at/guide/iphone/iph3d1110d4/ios"));
}

QString Env::calendarHelpOutlook() const {
  return value("CALENDAR_HELP_OUTLOOK")
      .value_or(QStringLiteral("https://support.microsoft.com/de-de/office/importieren-oder-abonnieren-eines-kalenders-in-outlook-im-web-503ffaf6-7b86-44fe-8dd6-8099d95f38df"));
}

QString Env::imageStoreUrl() const { return value("IMAGE_STORE_URL").value_or(QString()); }

// Built unloaded on the first call; load() has to be called on this very object, as settings
// loaded into another Env don't reach it.
Env& Env::instance() {
  static Env env;
  return env;
}

QString Env::contactMail() const { return value("CONTACT_MAIL").value_or(QStringLiteral(MORVIK_CONTACT_MAIL)); }

QString Env::privacyUrl() const { return value("PRIVACY_URL").value_or(QStringLiteral(MORVIK_PRIVACY_URL)); }

// load() checks only a key that is set, so the build's own must have the right form by itself.
QString Env::qrCodecKey() const { return value("QR_CODEC_KEY").value_or(QStringLiteral(MORVIK_QR_CODEC_KEY)); }

}  // namespace morvik
