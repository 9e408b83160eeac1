/*
 * Formats calendar dates and times with ICU in a given language. A pattern is used as it is, while
 * a skeleton is first turned into the locale's own pattern; both end in formatWith, which gives an
 * empty text when ICU reports an error. calendarLanguageId supplies the language id callers pass
 * in.
 */
#include "calendar_formats.h"

#include "provider/api/api_provider.h"

#include "models/v2_language.h"

#include <unicode/dtptngen.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>

#include <memory>

namespace morvik {

namespace {

QString fromUnicode(const icu::UnicodeString& text) {
  // Both libraries hold UTF-16, so the units are copied unchanged; the length is passed because
  // ICU's buffer need not end in a null.
  return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString toUnicode(const QString& text) {
  return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

// ICU keeps the instant and formats it in a zone: the value's own offset keeps its presentation.
QString formatWith(const DateTime& value, const icu::UnicodeString& pattern, const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  icu::SimpleDateFormat format(pattern, locale, status);
  if (U_FAILURE(status)) return {};
  // ICU wants the offset in milliseconds: 7200 seconds become 7,200,000. The formatter takes
  // ownership of the zone, so it must not be deleted here.
  format.adoptTimeZone(new icu::SimpleTimeZone(value.offsetFromUtc() * 1000, icu::UnicodeString(u"calendar")));
  icu::UnicodeString text;
  format.format(double(value.millisecondsSinceEpoch()), text);
  return fromUnicode(text);
}

}  // namespace

QString formatCalendarPattern(const DateTime& value, const QString& pattern, const QString& languageId) {
  return formatWith(value, toUnicode(pattern), icu::Locale(languageId.toLatin1().constData()));
}

QString formatCalendarSkeleton(const DateTime& value, const QString& skeleton, const QString& languageId) {
  const icu::Locale locale(languageId.toLatin1().constData());
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(locale, status));
  if (U_FAILURE(status)) return {};
  // A skeleton names the fields but not their order or separators, which the locale decides.
  const icu::UnicodeString pattern = generator->getBestPattern(toUnicode(skeleton), status);
  return U_SUCCESS(status) ? formatWith(value, pattern, locale) : QString();
}

QString calendarLanguageId() {
  // The store may have no language yet, so the pointer is tested before its id.
  const V2Language* language = ApiProvider::instance().language();
  return language && !language->id.isEmpty() ? language->id : u"de"_qs;
}

}  // namespace morvik
