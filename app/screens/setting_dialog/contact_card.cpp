/*
 * Turns a school or the maker's data into one ContactCard and derives from it what the contact
 * page shows and opens. contactCardOf picks the source, and blank optional texts become unset on
 * the way, so later code tests presence alone. The opening test, address lines and mail subject
 * read the finished card, while the link builders take plain strings. Mail bodies are built from
 * the store and the learner instead. Nothing is kept between calls.
 */
#include "contact_card.h"

#include "settings_rules.h"
#include "utils/themes/color_parsing.h"

#include "models/core/v2_driving_school_extension.h"
#include "models/v2_driving_school.h"
#include "models/v2_image.h"

namespace morvik {

namespace {

// Folds "missing" and "empty" into one case, so an empty phone number gives no row on the page.
std::optional<QString> given(const std::optional<QString>& value) {
  if (!value || value->isEmpty()) return std::nullopt;
  return value;
}

// The explicit optional selects the overload above; passing the plain string on would call this
// function again without end.
std::optional<QString> given(const QString& value) { return given(std::optional<QString>(value)); }

// Leaves developerCard false and the opening hours empty, so a school's card never counts as open.
ContactCard schoolCard(const V2DrivingSchool& school, QColor lightPrimary) {
  ContactCard card;
  card.title = V2DrivingSchoolExtension::displayName(school);
  // fromRgba keeps the alpha channel, which the QColor constructor for a QRgb ignores.
  card.accent = school.color && !school.color->isEmpty() ? QColor::fromRgba(hexToColor(*school.color)) : lightPrimary;
  if (school.logo && !school.logo->url.isEmpty()) card.logo = QUrl(school.logo->url);
  // A position needs both coordinates; one alone is dropped.
  if (school.lat && school.lng) card.position = std::make_pair(*school.lat, *school.lng);
  card.phone = given(school.contactPhone);
  card.messaging = given(school.contactWhatsApp);
  card.mail = given(school.contactMail);
  card.website = given(school.contactWebsite);
  card.facebook = given(school.socialFacebook);
  card.instagram = given(school.socialInstagram);
  card.youtube = given(school.socialYoutube);
  card.snapchat = given(school.socialSnapchat);
  card.name = school.name;
  card.street = given(school.street);
  card.houseNumber = given(school.apartmentNumber);
  card.town = given(school.city);
  card.addressText = u"Fahrschule "_qs + school.name + u", "_qs + card.street.value_or(QString()) + u' ' +
                     card.houseNumber.value_or(QString()) + u", "_qs + card.town.value_or(QString());
  return card;
}

// Messaging and the four social handles stay unset, so this card brings no rows for them.
ContactCard makerCard(const MakerContact& maker) {
  ContactCard card;
  card.developerCard = true;
  card.title = maker.companyName;
  card.accent = QColor::fromRgba(hexToColor(maker.brandColor));
  card.logo = maker.logo;
  card.position = std::make_pair(maker.latitude, maker.longitude);
  card.openingHours = makerOpeningHours();
  card.phone = given(maker.phone);
  card.mail = given(maker.mail);
  card.website = given(maker.website);
  card.name = maker.companyName;
  card.street = given(maker.street);
  card.houseNumber = given(maker.houseNumber);
  card.town = given(maker.postalCodeAndTown);
  card.addressText = u"Firma "_qs + maker.companyName + u", "_qs + maker.oneLineAddress;
  return card;
}

// Percent-encodes everything but letters, digits and "-._~", so "A & B" becomes "A%20%26%20B" and
// cannot break up a query or a path. The encoded form is pure ASCII, hence fromLatin1 loses
// nothing.
QString encodedComponent(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

}  // namespace

// isCurrentlyOpen finds entries by the exact day text and splits the hours at " - ", so a change
// of wording here has to be made there too.
std::vector<OpeningHours> makerOpeningHours() {
  return {{u"Montag - Mittwoch"_qs, u"08:00 - 17:00"_qs},
          {u"Freitag"_qs, u"08:00 - 15:00"_qs},
          {u"Samstag - Sonntag"_qs, u"geschlossen"_qs}};
}

// The developer flag wins over the student. Without a student or a school the card has just the
// accent set, and its name and address text are empty.
ContactCard contactCardOf(bool isDeveloperCard, const V2Student* student, const MakerContact& maker,
                          QColor lightPrimary) {
  if (isDeveloperCard) return makerCard(maker);
  if (student && student->drivingSchool) return schoolCard(*student->drivingSchool, lightPrimary);
  ContactCard nobody;
  nobody.accent = lightPrimary;
  return nobody;
}

// "08:30" gives 8 * 60 + 30 = 510. "8" fails on the number of parts, "08:xx" on the number
// conversion.
std::optional<int> parseTime(const QString& text) {
  const QStringList parts = text.split(u':');
  if (parts.size() != 2) return std::nullopt;
  bool hoursRead = false;
  bool minutesRead = false;
  const int hours = parts[0].toInt(&hoursRead);
  const int minutes = parts[1].toInt(&minutesRead);
  if (!hoursRead || !minutesRead) return std::nullopt;
  return hours * 60 + minutes;
}

// Every step that finds no usable hours answers "closed" rather than failing.
bool isCurrentlyOpen(const ContactCard& card, const DateTime& now) {
  if (!card.developerCard) return false;
  const QDateTime local = now.toLocal().toQDateTime();
  const int weekday = local.date().dayOfWeek();
  // Qt counts Monday as 1 to Sunday as 7, so the first test covers 1 to 3. Thursday and the
  // weekend get an empty text and end as closed.
  const QString days = weekday <= Qt::Wednesday ? u"Montag - Mittwoch"_qs
                       : weekday == Qt::Friday  ? u"Freitag"_qs
                                                : QString();
  if (days.isEmpty()) return false;
  const auto entry = std::find_if(card.openingHours.begin(), card.openingHours.end(),
                                  [&](const OpeningHours& hours) { return hours.days == days; });
  if (entry == card.openingHours.end()) return false;
  const QStringList bounds = entry->hours.split(u" - "_qs);
  if (bounds.size() != 2) return false;
  const std::optional<int> start = parseTime(bounds[0]);
  const std::optional<int> end = parseTime(bounds[1]);
  if (!start || !end) return false;
  const int minutes = local.time().hour() * 60 + local.time().minute();
  // On a Friday at 14:30 this tests 480 <= 870 <= 900 and gives open. Seconds are dropped, so the
  // closing minute counts as open to its end.
  return *start <= minutes && minutes <= *end;
}

// The house number is optional and joins the street with a blank; without it no trailing blank is
// left.
std::optional<QStringList> addressLines(const ContactCard& card) {
  if (!card.street || !card.town) return std::nullopt;
  const QString street = card.houseNumber ? *card.street + u' ' + *card.houseNumber : *card.street;
  return QStringList{card.name, street, *card.town};
}

QString mapSearchLink(const QString& host, const QString& addressText) {
  return u"https://"_qs + host + u"/maps/search/?api=1&query="_qs + encodedComponent(addressText);
}

// Keeps ASCII digits alone, so "+49 170 1234" ends the link as "491701234".
QString chatLink(const QString& host, const QString& number) {
  QString digits;
  for (const QChar character : number)
    if (character >= u'0' && character <= u'9') digits += character;
  return u"https://"_qs + host + u'/' + digits;
}

// Unlike chatLink this keeps the plus sign and other marks: "+49 170 1234" becomes
// "tel:+491701234".
QString telLink(const QString& number) {
  QString link = u"tel:"_qs;
  for (const QChar character : number)
    if (!character.isSpace()) link += character;
  return link;
}

QString socialLink(SocialService service, const ContactLinkHosts& hosts, const QString& handle) {
  const QString segment = encodedComponent(handle);
  switch (service) {
    case SocialService::facebook:
      return u"https://"_qs + hosts.facebook + u'/' + segment + u'/';
    case SocialService::instagram:
      return u"https://"_qs + hosts.instagram + u'/' + segment + u'/';
    case SocialService::youtube:
      return u"https://"_qs + hosts.youtube + u"/@"_qs + segment;
    // Leaves the switch for the return below, which gives the function a result on every path.
    case SocialService::snapchat:
      break;
  }
  return u"https://"_qs + hosts.snapchat + u"/add/"_qs + segment;
}

// A card without a name gets the general subject, unless it is the maker's.
QString contactMailSubject(const ContactCard& card) {
  if (card.developerCard || !card.name.isEmpty()) return u"Kontakt zu "_qs + card.name;
  return u"Kontakt zu Fahrschule"_qs;
}

// The contact decides the salutation alone. Without a learner the body ends after the greeting,
// with no name and no module line.
QString contactMailBodyText(const ApiProvider& store, const V2Student* student, const std::optional<QString>& reason,
                            MailContact contact) {
  QString body;
  if (contact == MailContact::korvat) {
    body += u"Liebes Team der Firma Korvat,\n\n"_qs;
  } else {
    const QString school = student && student->drivingSchool ? student->drivingSchool->name : QString();
    body += u"Liebes Team der Fahrschule "_qs + school + u",\n\n"_qs;
  }
  body += u"Unter dieser Telefonnummer könnt ihr mich erreichen:\n\n"_qs;
  // A given reason replaces the default heading, even when it is an empty string.
  body += reason ? *reason : u"Mein Anliegen:\n"_qs;
  body += u"\nMit freundlichen Grüßen\n"_qs;
  if (student) {
    const QStringList modules = catalogModuleAbbreviations(store);
    body += student->firstname + u' ' + student->surname + u"\n\nLernmodule "_qs +
            (modules.isEmpty() ? u"N/A"_qs : modules.join(u", "_qs));
  }
  return body;
}

QString getContactMailBody(const ApiProvider& store, const V2Student* student, const std::optional<QString>& reason,
                           MailContact contact) {
  // Encoded as a query value, as mailtoUrl does: a kept "&" or "#" would end the body there.
  return QString::fromLatin1(QUrl::toPercentEncoding(contactMailBodyText(store, student, reason, contact)));
}

}  // namespace morvik
