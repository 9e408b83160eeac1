#pragma once
// The settings tab's rules over the store: which rows the list shows, the names, the contact
// mail, the footer, the account deletion's word, the own QR text and the catalogue versions'
// titles. No Qt Quick, so tests reach every rule directly.

#include "provider/api/api_provider.h"

#include "models/v2_question_catalog.h"
#include "models/v2_student.h"

#include <QStringList>
#include <QUrl>

#include <optional>

namespace morvik {

// The learner's names, each word capitalised, joined by one blank.
QString capitalizedName(const V2Student& student);

// The list's rows, top to bottom: "header", "ownQrCode", "drivingSchool", "practiceArea" or
// "practiceAreas", "voting", "language", "notifications", "catalog" on the card; then "design",
// "feedback", "contact", "help", "privacy", "debug", "logout".
QStringList settingsRowKeys(const ApiProvider& store, bool debugLicense);

// The localised abbreviations of every loaded catalogue's exam models, those without one left
// out, sorted by UTF-16 code unit.
QStringList catalogModuleAbbreviations(const ApiProvider& store);

// The contact mail to the maker: its body, and the link handed to the mail program. Subject and
// body are percent-encoded as URI components (only RFC 3986's unreserved characters stay).
inline constexpr char16_t kContactMailSubject[] = u"Kontakt zu Nuvra";
QString contactMailBody(const V2Student& student, const QStringList& modules);
QUrl mailtoUrl(const QString& address, const QString& subject, const QString& body);

// "Version: …\nBuild: …\nFahrschule …" with the school's own name.
QString versionFooter(const QString& version, const QString& build, const QString& schoolName);

// The word the account deletion asks for: the localised "LÖSCHEN" in upper case; the typed text
// matches when its upper case equals it (blanks count).
QString deletionConfirmationWord();
bool deletionConfirmed(const QString& typed, const QString& word);

// The learner's own QR text ("NUVRA_…_ID" of the id); none without a learner.
std::optional<QString> ownQrText(const V2Student* student, const QString& codecKey);

// The module abbreviations the ticket card lists: the engine's exam models in order, those
// without an abbreviation left out.
QStringList ticketModules(ApiProvider& store);

// A catalogue's current version: of its versions sorted latest first, the first that is not
// after now; none when all lie in the future.
std::optional<qint64> currentVersionId(const V2QuestionCatalog& catalog, const DateTime& now);

struct CatalogVersionRow {
  qint64 versionId = 0;
  QString title;     // German source text
  QString subtitle;  // German source text with {value}
  QString validFrom;  // "dd.MM.yyyy"
  bool selected = false;
};
// One row per version in the catalogue's order; the selected one is the first version marked
// selected (none marked: no row selected).
std::vector<CatalogVersionRow> catalogVersionRows(const V2QuestionCatalog& catalog, const DateTime& now);

}  // namespace morvik
