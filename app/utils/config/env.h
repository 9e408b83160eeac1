#pragma once
// The settings of the ".env" asset (one KEY=VALUE a line), read once at start-up. In a debug
// build a variable of the same name in the process environment wins over the file, so tests
// and scripts can point a built program at another back-end; a release build reads the asset
// alone, so that editing a shortcut on a public station cannot send the stored token elsewhere.

#include "asset_bundle.h"

#include <QHash>
#include <QString>

#include <optional>
#include <stdexcept>

namespace morvik {

class EnvError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

#ifdef NDEBUG
inline constexpr bool kEnvironmentOverridesEnv = false;
#else
inline constexpr bool kEnvironmentOverridesEnv = true;
#endif

class Env {
 public:
  explicit Env(bool environmentOverrides = kEnvironmentOverridesEnv) : environmentOverrides_(environmentOverrides) {}

  // Throws EnvError when the asset is missing or empty.
  void load(const AssetBundle& assets);
  bool isLoaded() const { return loaded_; }
  // Sets one setting as if the asset held it (none: as if it lacked it), for the program's own
  // tests, which hand the settings they need to the process's Env; nothing at run time calls it.
  void setValue(const QString& key, const std::optional<QString>& value);

  // BASE_URL, else the product's public API address. Throws EnvError before load().
  QString apiEndpoint();
  // DEBUG_LICENSE; honoured in debug builds only. Throws EnvError before load().
  std::optional<QString> debugLicense();
  // The map's tile service: MAP_TILE_URL ("…/{z}/{x}/{y}.png"; none: no tiles are fetched),
  // MAP_TILE_USER_AGENT, MAP_TILE_ATTRIBUTION (drawn small in a corner when set) and
  // MAP_SEARCH_HOST (the map-search link's host, default "www.google.com"). Empty before load().
  QString mapTileUrl() const;
  QString mapTileUserAgent() const;
  QString mapTileAttribution() const;
  QString mapSearchHost() const;
  // MESSAGING_CHAT_HOST: the messaging service's click-to-chat host (default "wa.me").
  QString messagingChatHost() const;
  // LINK_WEB_ADDRESS: the product's web address whose question links the app opens ("https://…/");
  // none: only "nuvra://" links are opened. Empty before load().
  QString linkWebAddress() const;
  // The account service: IDENTITY_SIGN_IN_BASE, IDENTITY_TOKEN_BASE and IDENTITY_API_KEY, each
  // else the build's own value.
  QString identitySignInBase() const;
  QString identityTokenBase() const;
  QString identityApiKey() const;
  // The Google sign-in in the browser: GOOGLE_CLIENT_ID, GOOGLE_CLIENT_SECRET, GOOGLE_AUTHORIZATION_URL
  // and GOOGLE_TOKEN_URL, each else the build's own value (the build has no client of its own).
  QString googleClientId() const;
  QString googleClientSecret() const;
  QString googleAuthorizationUrl() const;
  QString googleTokenUrl() const;
  // WEB_ADDRESS: the product's web address (download page, links), else the build's own.
  QString webAddress() const;
  // CONTACT_MAIL: the maker's contact address; PRIVACY_URL: the maker's privacy-policy page
  // ("https://…"); each else the build's own.
  QString contactMail() const;
  QString privacyUrl() const;
  // QR_CODEC_KEY: the 60 printable ASCII characters that scramble the app's QR texts, else the
  // build's own; load() rejects a key of another form. It only scrambles: nothing secret.
  QString qrCodecKey() const;
  // CALENDAR_HELP_GOOGLE, CALENDAR_HELP_APPLE, CALENDAR_HELP_OUTLOOK: the vendors' pages on
  // subscribing to a calendar link, each else the vendor's German page.
  QString calendarHelpGoogle() const;
  QString calendarHelpApple() const;
  QString calendarHelpOutlook() const;
  // IMAGE_STORE_URL: the image store's address, without a trailing slash, that picture paths lie
  // on; none: empty (see image_store.h).
  QString imageStoreUrl() const;

  // The local signature-pad service: SIGNATURE_PAD_URL (default wss://127.0.0.1:49494) and
  // SIGNATURE_PAD_CA_FILE (a PEM file of trust anchors beside the system's; none by default).
  QString signaturePadUrl() const;
  QString signaturePadCaFile() const;

  static Env& instance();

 private:
  std::optional<QString> value(const char* key) const;
  void requireLoaded() const;

  bool environmentOverrides_;
  bool loaded_ = false;
  QHash<QString, QString> values_;
  std::optional<QString> apiEndpoint_;
  std::optional<std::optional<QString>> debugLicense_;
};

}  // namespace morvik
