#pragma once
// The maker's contact card and the web hosts of the services the contact page links to. The
// mail address is the .env's CONTACT_MAIL, the map search's host its MAP_SEARCH_HOST and the chat
// host its MESSAGING_CHAT_HOST.

#include <QString>
#include <QUrl>

namespace morvik {

struct MakerContact {
  QString companyName;
  QString phone;
  QString mail;
  QString website;
  QString street;
  QString houseNumber;
  QString postalCodeAndTown;
  QString oneLineAddress;
  QUrl logo;
  double latitude = 0;
  double longitude = 0;
  QString brandColor;  // "#RRGGBB"
};

struct ContactLinkHosts {
  QString mapSearch;
  QString chat;
  QString facebook;
  QString instagram;
  QString youtube;
  QString snapchat;
};

// Read when used: the mail address and the map host come from the loaded settings.
MakerContact makerContact();
ContactLinkHosts contactLinkHosts();

}  // namespace morvik
