/*
 * Turns one HTML entity into its character: numeric ones are parsed as a code point, named ones
 * are looked up in a table, and whatever fits neither comes back unchanged.
 */
#include "html_entity.h"

#include <array>
#include <utility>

namespace {

// The named entities authors write in German and English texts.
constexpr std::array<std::pair<const char16_t*, char16_t>, 36> kNamed = {{
    {u"amp", u'&'},      {u"lt", u'<'},       {u"gt", u'>'},       {u"quot", u'"'},     {u"apos", u'\''},
    {u"nbsp", 0x00A0},   {u"shy", 0x00AD},    {u"copy", 0x00A9},   {u"reg", 0x00AE},    {u"trade", 0x2122},
    {u"euro", 0x20AC},   {u"deg", 0x00B0},    {u"middot", 0x00B7}, {u"times", 0x00D7},  {u"divide", 0x00F7},
    {u"para", 0x00B6},   {u"sect", 0x00A7},   {u"hellip", 0x2026}, {u"ndash", 0x2013},  {u"mdash", 0x2014},
    {u"laquo", 0x00AB},  {u"raquo", 0x00BB},  {u"bdquo", 0x201E},  {u"ldquo", 0x201C},  {u"rdquo", 0x201D},
    {u"sbquo", 0x201A},  {u"lsquo", 0x2018},  {u"rsquo", 0x2019},  {u"auml", 0x00E4},   {u"ouml", 0x00F6},
    {u"uuml", 0x00FC},   {u"Auml", 0x00C4},   {u"Ouml", 0x00D6},   {u"Uuml", 0x00DC},   {u"szlig", 0x00DF},
    {u"bull", 0x2022},
}};

QString codePoint(char32_t value) {
  // Zero, surrogates and values past U+10FFFF are no characters to show and become U+FFFD.
  const bool valid = value != 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
  const char32_t character = valid ? value : 0xFFFD;
  return QString::fromUcs4(&character, 1);
}

}  // namespace

QString decodeHtmlEntity(QStringView entity) {
  // The shortest entity is "&", one character and ";".
  if (entity.size() < 3 || entity.front() != u'&' || entity.back() != u';') return entity.toString();
  const QStringView name = entity.mid(1, entity.size() - 2);
  if (name.startsWith(u'#')) {
    const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
    bool ok = false;
    // For "&#x41;" the name is "#x41"; skipping two characters leaves "41", read in base 16 as 65,
    // "A". Missing digits or a number too large for uint fail, and the entity stays as written.
    const uint value = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
    return ok ? codePoint(value) : entity.toString();
  }
  for (const auto& [known, character] : kNamed) {
    // Case matters, since "auml" and "Auml" are different letters.
    if (name == QStringView(known)) return QString(QChar(character));
  }
  return entity.toString();
}
