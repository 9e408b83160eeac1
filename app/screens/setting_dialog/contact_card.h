#pragma once
// The contact page's display values, from the learner's school or from the maker's fixed card,
// as one pure function; the open-now test of the maker's hours; the links the page opens; and
// the body of every contact mail. No Qt Quick, so tests reach every rule directly.

#include "provider/api/api_provider.h"
#include "utils/config/maker_contact.h"

#include "models/v2_student.h"

#include <QColor>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>
#include <vector>

namespace morvik {

struct OpeningHours {
  QString days;
  QString hours;
  bool operator==(const OpeningHours&) const = default;
};

struct ContactCard {
  bool developerCard = false;
  QString title;
  QColor accent;
  QUrl logo;
  std::optional<std::pair<double, double>> position;  // latitude, longitude
  std::vector<OpeningHours> openingHours;
  std::optional<QString> phone;
  std::optional<QString> messaging;
  std::optional<QString> mail;
  std::optional<QString> website;
  std::optional<QString> facebook;
  std::optional<QString> instagram;
  std::optional<QString> youtube;
  std::optional<QString> snapchat;
  QString name;
  std::optional<QString> street;
  std::optional<QString> houseNumber;
  std::optional<QString> town;
  QString addressText;  // what the map search looks for
};

// The maker's hours, as data: no Thursday.
std::vector<OpeningHours> makerOpeningHours();

// The display values; the school's with a learner (only the empty title without one), else the
// maker's. lightPrimary stands in for a school without a colour.
ContactCard contactCardOf(bool isDeveloperCard, const V2Student* student, const MakerContact& maker,
                          QColor lightPrimary);

// "HH:MM" as minutes since midnight; nothing for any other form.
std::optional<int> parseTime(const QString& text);
// Only the maker's card opens: on its day's hours, both ends included, by local time.
bool isCurrentlyOpen(const ContactCard& card, const DateTime& now);

// The address block's three lines, when street and town are both known.
std::optional<QStringList> addressLines(const ContactCard& card);

enum class SocialService { facebook, instagram, youtube, snapchat };
// The search text goes as a query value, a handle as a path segment.
QString mapSearchLink(const QString& host, const QString& addressText);
QString chatLink(const QString& host, const QString& number);
// "tel:" and the number without its blanks, which a link may not hold.
QString telLink(const QString& number);
QString socialLink(SocialService service, const ContactLinkHosts& hosts, const QString& handle);

// The recipient of a contact mail; korvat is the maker.
enum class MailContact { drivingSchool, korvat };

QString contactMailSubject(const ContactCard& card);
// The body as text; getContactMailBody gives it percent-encoded as a mailto link's query value.
QString contactMailBodyText(const ApiProvider& store, const V2Student* student,
                            const std::optional<QString>& reason = std::nullopt,
                            MailContact contact = MailContact::drivingSchool);
QString getContactMailBody(const ApiProvider& store, const V2Student* student,
                           const std::optional<QString>& reason = std::nullopt,
                           MailContact contact = MailContact::drivingSchool);

}  // namespace morvik
