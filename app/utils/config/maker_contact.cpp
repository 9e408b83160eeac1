/*
 * Fills the contact card and the link hosts from fixed texts and a few settings. Both are built
 * anew on each call; before Env::load() the settings would show their defaults.
 */
#include "maker_contact.h"

#include "asset_bundle.h"
#include "env.h"

namespace morvik {

// The one-line address repeats the street, number and town, and the coordinates stand apart, so a
// change of address touches all of them.
MakerContact makerContact() {
  return {
      .companyName = QStringLiteral("Korvat GmbH"),
      .phone = QStringLiteral("+43 316 555 0100"),
      .mail = Env::instance().contactMail(),
      .website = QStringLiteral("https://www.korvat.example"),
      .street = QStringLiteral("Annenstraße"),
      .houseNumber = QStringLiteral("12"),
      .postalCodeAndTown = QStringLiteral("8020 Graz"),
      .oneLineAddress = QStringLiteral("Annenstraße 12, 8020 Graz"),
      .logo = AssetBundle::app().url(QStringLiteral("assets/logo_orange.svg")),
      .latitude = 47.0717,
      .longitude = 15.4297,
      .brandColor = QStringLiteral("#F57C00"),
  };
}

ContactLinkHosts contactLinkHosts() {
  return {
      .mapSearch = Env::instance().mapSearchHost(),
      .chat = Env::instance().messagingChatHost(),
      .facebook = QStringLiteral("www.facebook.com"),
      .instagram = QStringLiteral("www.instagram.com"),
      .youtube = QStringLiteral("www.youtube.com"),
      .snapchat = QStringLiteral("www.snapchat.com"),
  };
}

}  // namespace morvik
