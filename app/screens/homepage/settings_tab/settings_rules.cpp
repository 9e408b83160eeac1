/*
 * Computes what the settings pages show or send, as free functions that keep no state of their
 * own. Store, learner and catalogue go in, and texts, keys, links or rows come out for the
 * controllers to pass on. The current time is a parameter, so a caller that passes the same moment
 * gets the same version titles. Missing schools, abbreviations or learners lead to empty text, a
 * skipped entry or no value.
 */
#include "settings_rules.h"

#include "provider/learning/learning_engine.h"
#include "capitalize_words.h"
#include "utils/formats/qr_code_codec.h"
#include "utils/formats/text_formats.h"

#include "intl_localizations.h"
#include "models/core/mapped_feature.h"
#include "models/v2_driving_school.h"
#include "models/v2_exam_model.h"
#include "models/v2_practice_area.h"
#include "models/v2_question_catalog_version.h"
#include "models/v2_student_education.h"

#include <algorithm>

namespace morvik {

QString capitalizedName(const V2Student& student) {
  return capitalizeWords(student.firstname) + u' ' + capitalizeWords(student.surname);
}

QStringList settingsRowKeys(const ApiProvider& store, bool debugLicense) {
  QStringList rows{QStringLiteral("header")};
  if (store.isFeatureEnabled(MappedFeature::studentAppointments))
    rows << QStringLiteral("ownQrCode");
  rows << QStringLiteral("drivingSchool");
  // Missing education counts as zero areas and adds no row; one area adds the singular row, and
  // three, say, add the plural one, so the two never appear together.
  const size_t areas = store.studentEducation() ? store.studentEducation()->practiceAreas.size() : 0;
  if (areas == 1) rows << QStringLiteral("practiceArea");
  if (areas >= 2) rows << QStringLiteral("practiceAreas");
  rows << QStringLiteral("voting") << QStringLiteral("language") << QStringLiteral("notifications")
       << QStringLiteral("catalog") << QStringLiteral("design") << QStringLiteral("feedback") << QStringLiteral("contact")
       << QStringLiteral("help") << QStringLiteral("privacy");
  if (debugLicense) rows << QStringLiteral("debug");
  rows << QStringLiteral("logout");
  return rows;
}

QStringList catalogModuleAbbreviations(const ApiProvider& store) {
  QStringList modules;
  // Equal abbreviations are kept: catalogues yielding "B", "A", "B" end as "A", "B", "B".
  for (const V2QuestionCatalog& catalog : store.questionCatalogs())
    for (const V2ExamModel& model : catalog.examModels)
      if (const std::optional<QString> abbreviation = store.localize(model.abbreviations)) modules << *abbreviation;
  // QString's operator< compares UTF-16 code units, as the mail's list wants.
  std::sort(modules.begin(), modules.end());
  return modules;
}

QString contactMailBody(const V2Student& student, const QStringList& modules) {
  // Without a school the name is empty, but the "Fahrschule" label stays in the mail.
  const QString school = student.drivingSchool ? student.drivingSchool->name : QString();
  return u"Liebes Nuvra Team!\n\nUnter dieser Telefonnummer könnt ihr mich erreichen:\n\nMein Anliegen:\n\n\n"
         u"Mit freundlichen Grüßen\n"_qs +
         student.firstname + u' ' + student.surname + u" \n\nFahrschule "_qs + school + u"\nLernmodule "_qs +
         modules.join(u", "_qs);
}

QUrl mailtoUrl(const QString& address, const QString& subject, const QString& body) {
  // Encoding turns "&" into %26 and a line break into %0A, so text in subject or body cannot begin
  // another mail field. The address goes in unencoded and must already be fit for a URI.
  const QByteArray link = "mailto:" + address.toUtf8() + "?subject=" + QUrl::toPercentEncoding(subject) +
                          "&body=" + QUrl::toPercentEncoding(body);
  // Parsing the encoded form keeps the escapes as they are instead of encoding them again. In
  // strict mode a malformed link gives an empty, invalid URL.
  return QUrl::fromEncoded(link, QUrl::StrictMode);
}

QString versionFooter(const QString& version, const QString& build, const QString& schoolName) {
  return u"Version: "_qs + version + u"\nBuild: "_qs + build + u"\nFahrschule "_qs + schoolName;
}

QString deletionConfirmationWord() { return IntlLocalizations::i18n(u"LÖSCHEN"_qs).toUpper(); }

// Only the typed text is put in upper case, so the word must arrive that way, as
// deletionConfirmationWord() returns it: "löschen" then matches "LÖSCHEN".
bool deletionConfirmed(const QString& typed, const QString& word) { return typed.toUpper() == word; }

std::optional<QString> ownQrText(const V2Student* student, const QString& codecKey) {
  if (!student) return std::nullopt;
  return QrCodeCodec::ownId(codecKey).encode(student->id);
}

// Unlike catalogModuleAbbreviations(), this keeps the engine's order and does not sort.
QStringList ticketModules(ApiProvider& store) {
  QStringList modules;
  for (const V2ExamModel* model : store.questionCalculator().examModels())
    if (const std::optional<QString> abbreviation = store.localize(model->abbreviations)) modules << *abbreviation;
  return modules;
}

std::optional<qint64> currentVersionId(const V2QuestionCatalog& catalog, const DateTime& now) {
  std::vector<const V2QuestionCatalogVersion*> latestFirst;
  for (const V2QuestionCatalogVersion& version : catalog.versions) latestFirst.push_back(&version);
  // Sorts pointers, leaving the catalogue's own order untouched. Versions with the same start keep
  // their relative order, so the earlier listed one wins.
  std::stable_sort(latestFirst.begin(), latestFirst.end(),
                   [](const auto* a, const auto* b) { return a->validFrom > b->validFrom; });
  // With starts in January, April and October and now in July, October is skipped and April's id
  // returned. A version starting exactly now already counts.
  for (const V2QuestionCatalogVersion* version : latestFirst)
    if (!(version->validFrom > now)) return version->id;
  return std::nullopt;
}

std::vector<CatalogVersionRow> catalogVersionRows(const V2QuestionCatalog& catalog, const DateTime& now) {
  const std::optional<qint64> current = currentVersionId(catalog, now);
  const auto marked = std::find_if(catalog.versions.begin(), catalog.versions.end(),
                                   [](const V2QuestionCatalogVersion& version) { return version.selected; });
  // The 0 merely fills the gap when none is marked; the row's test checks for a marked version as
  // well, so a version with id 0 is not selected by mistake.
  const qint64 selectedId = marked == catalog.versions.end() ? 0 : marked->id;
  std::vector<CatalogVersionRow> rows;
  for (const V2QuestionCatalogVersion& version : catalog.versions) {
    CatalogVersionRow row;
    row.versionId = version.id;
    // The future is tested first, then the current id. When there is no current version, comparing
    // with the empty optional is false for each id.
    row.title = version.validFrom > now     ? u"Kommende Prüfungsfragen"_qs
                : version.id == current     ? u"Aktuelle Prüfungsfragen"_qs
                                            : u"Frühere Prüfungsfragen"_qs;
    row.subtitle = version.validFrom < now ? u"Gültig seit {value}"_qs : u"Gültig ab {value}"_qs;
    // The day is that of the local zone: 22:00 UTC on 31 March shows as 01.04. where the clock is
    // two hours ahead.
    row.validFrom = kGermanDayFormat().format(version.validFrom.toLocal());
    row.selected = marked != catalog.versions.end() && version.id == selectedId;
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace morvik
