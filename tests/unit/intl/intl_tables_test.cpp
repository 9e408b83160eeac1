// The generated tables against the committed source-text list, and the list's own rules.

#include "app_localizations_data.h"
#include "intl_key.h"
#include "intl_test_fixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDirIterator>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace {

using AppLocalizationsData::kRows;
using AppLocalizationsData::RowKind;

const char* const kLanguages[] = {"de", "en", "hr", "sl"};

// A file that can't be opened, or isn't a JSON array, gives an empty list. Callers that loop over
// it should first assert its size, or they would pass without having checked a row.
QJsonArray sourceList() {
  QFile file(QStringLiteral(INTL_TEXTS_JSON));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).array();
}

// The size goes along with the pointer, as a view carries its own length and need not end in a
// zero.
QString source(int row) { return QString::fromUtf16(kRows[row].source.data(), qsizetype(kRows[row].source.size())); }

// Counts how often each {name} occurs, so comparing two maps demands the same marks equally often
// but in any order. "{value} / {value}" gives one entry with the count 2.
std::map<QString, int> markCounts(const QString& text) {
  std::map<QString, int> counts;
  static const QRegularExpression mark(QStringLiteral("\\{(\\w+)\\}"));
  for (const auto& match : mark.globalMatch(text)) ++counts[match.captured(1)];
  return counts;
}

// Each parameter filled with its own mark gives back the stored template.
QVariantMap selfMarks(int row) {
  QVariantMap params;
  for (std::u16string_view name : kRows[row].parameters) {
    const QString text = QString::fromUtf16(name.data(), qsizetype(name.size()));
    // The name "amount" gets the value "{amount}", so a filled "{amount} Punkte" reads exactly
    // like the stored text and can be compared with the JSON directly.
    params.insert(text, u'{' + text + u'}');
  }
  return params;
}

// The generator takes every row of the list, each with its kind and the marks of its German text.
TEST(IntlTables, RowsKindsAndKeys) {
  const QJsonArray rows = sourceList();
  ASSERT_FALSE(rows.isEmpty());
  // An assertion and not an expectation, because the loop below uses one index for both lists and
  // relies on their equal order.
  ASSERT_EQ(qsizetype(kRows.size()), rows.size());
  QSet<quint32> keys;
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    const QJsonObject stored = rows[qsizetype(row)].toObject();
    const QString kind = stored[u"kind"].toString();
    SCOPED_TRACE(source(int(row)).toStdString());
    EXPECT_EQ(kRows[row].kind, kind == u"plural"     ? RowKind::plural
                               : kind == u"template" ? RowKind::parameterised
                                                     : RowKind::plain);
    const QString german = kind == u"plural" ? stored[u"de"][u"other"].toString() : stored[u"de"].toString();
    if (kind == u"template") {
      // The size of the map is the number of distinct names, so a mark that occurs twice in the
      // German text still stands for one parameter.
      EXPECT_EQ(kRows[row].parameters.size(), markCounts(german).size());
    }
    // The set drops duplicates, so it ends up smaller than the list when two source texts share a
    // key. One of those rows could then not be told from the other in a lookup.
    keys.insert(intlKeyHash(source(int(row))));
  }
  // Distinct keys: no two texts differ only in spaces, tabs or line feeds.
  EXPECT_EQ(qsizetype(keys.size()), rows.size());
}

TEST(IntlTables, SourceListIsCompleteAndTranslated) {
  const QJsonArray rows = sourceList();
  ASSERT_FALSE(rows.isEmpty());
  for (const QJsonValue& value : rows) {
    const QJsonObject row = value.toObject();
    const QString kind = row[u"kind"].toString();
    const bool plural = kind == u"plural";
    // A plural row is checked in the two forms that all four languages have, as "two" and "few"
    // exist in some of them. Other rows hold a plain string, so one round with an unused empty
    // form name is enough.
    const QStringList forms = plural ? QStringList{"one", "other"} : QStringList{QString()};
    const QJsonArray keepsGerman = row[u"keeps_german"].toArray();
    for (const QString& form : forms) {
      // Reads the form of the current round: a plural row stores an object of forms for each
      // language, the others a string.
      const auto text = [&](const char* language) {
        const QJsonValue v = row[QLatin1String(language)];
        return plural ? v[form].toString() : v.toString();
      };
      const QString german = text("de");
      for (const char* language : {"en", "hr", "sl"}) {
        const QString translated = text(language);
        SCOPED_TRACE(german.toStdString() + " / " + language);
        // Only the empty row is empty, spaces at the edges stay, and a text is German only where
        // the row says so.
        EXPECT_EQ(translated.isEmpty(), german.isEmpty());
        // Edge spaces matter because some texts are fragments joined to others when shown. A space
        // lost in translation would run words together.
        EXPECT_EQ(translated.startsWith(u' '), german.startsWith(u' '));
        EXPECT_EQ(translated.endsWith(u' '), german.endsWith(u' '));
        if (!german.isEmpty()) {
          // Works in both directions: an untranslated text without its entry in keeps_german
          // fails, and so does an entry left behind after the text was translated.
          EXPECT_EQ(translated == german, keepsGerman.contains(QLatin1String(language)));
        }
        // Plain rows take no parameters, so there are no marks to compare.
        if (kind != u"plain") {
          EXPECT_EQ(markCounts(translated), markCounts(german));
        }
      }
    }
  }
}

// The form each language takes for the counts of the table below.
struct CountForms {
  const char* language;
  // Entry i is the form for kCounts[i], so the two arrays must change together.
  const char* forms[6];
};
// 21, 22 and 25 tell Croatian, which goes by the last digit here, from Slovenian, which takes
// "other" for all three.
const qint64 kCounts[] = {1, 2, 5, 21, 22, 25};
const CountForms kCountForms[] = {
    {"de", {"one", "other", "other", "other", "other", "other"}},
    {"en", {"one", "other", "other", "other", "other", "other"}},
    {"hr", {"one", "few", "other", "one", "few", "other"}},
    {"sl", {"one", "two", "other", "other", "other", "other"}},
};

TEST_F(IntlTest, EveryRowAnswersItsStoredTextInEveryLanguage) {
  const QJsonArray rows = sourceList();
  // Rows are matched by position below. This also stops the test when the JSON could not be read,
  // since the tables are then longer than the empty list.
  ASSERT_EQ(qsizetype(kRows.size()), rows.size());
  for (const CountForms& language : kCountForms) {
    setLanguage(language.language);
    for (int row = 0; row < rows.size(); ++row) {
      const QJsonValue stored = rows[row][QLatin1String(language.language)];
      const QString text = source(row);
      SCOPED_TRACE(text.toStdString() + " / " + language.language);
      switch (kRows[row].kind) {
        case RowKind::plain:
          EXPECT_EQ(IntlLocalizations::i18n(text), stored.toString());
          break;
        case RowKind::parameterised:
          // A lookup without parameters would fall back to the German text, so each mark is filled
          // with itself.
          EXPECT_EQ(IntlLocalizations::i18n(text, selfMarks(row)), stored.toString());
          break;
        case RowKind::plural:
          // Every counted text takes its language's form for each count.
          for (int i = 0; i < 6; ++i) {
            // Expects the exact stored form, so a Croatian row must hold "few" for 2 and 22: a
            // missing form reads as an empty string from the JSON and would not match the answer.
            EXPECT_EQ(IntlLocalizations::i18nPlural(text, kCounts[i], selfMarks(row)),
                      stored[QLatin1String(language.forms[i])].toString())
                << kCounts[i];
          }
          // Zero is handled apart from kCounts because it depends on the row and not just on the
          // language: a row with a zero form answers with it, and any other row with "other".
          EXPECT_EQ(IntlLocalizations::i18nPlural(text, 0, selfMarks(row)),
                    stored[kRows[row].hasZeroForm ? u"zero" : u"other"].toString());
          break;
      }
    }
  }
}

// Written out by hand as a check that doesn't depend on the JSON list. A mistake made in the list
// would pass the comparison above, which takes its expected texts from there.
TEST_F(IntlTest, CountedTextsReadAsEachLanguageCounts) {
  const struct {
    const char* language;
    const char16_t* text;
    qint64 count;
    const char16_t* expected;
  } cases[] = {
      {"hr", u"{amount} Stunden gelernt", 2, u"2 sata učenja"},
      {"hr", u"{amount} Stunden gelernt", 5, u"5 sati učenja"},
      {"hr", u"{amount} Stunden gelernt", 21, u"21 sat učenja"},
      {"hr", u"{amount} Themen durchsuchen...", 2, u"Pretraži 2 teme..."},
      {"hr", u"{amount} Themen durchsuchen...", 5, u"Pretraži 5 tema..."},
      {"hr", u"{amount} Punkte", 22, u"22 boda"},
      {"hr", u"{amount} Punkte", 25, u"25 bodova"},
      {"sl", u"{amount} Fragen", 2, u"2 vprašanji"},
      {"sl", u"{amount} Fragen", 5, u"5 vprašanj"},
      {"sl", u"{amount} Jahre", 21, u"21 let"},
      {"en", u"{amount} Monate", 1, u"1 month"},
      {"de", u"{amount} Schüler", 2, u"2 Schüler"},
  };
  for (const auto& c : cases) {
    setLanguage(c.language);
    const QString text = QString::fromUtf16(c.text);
    // The count is given twice, once to choose the form and once to fill the mark. With 22 in
    // Croatian it selects "boda" and is then inserted as "22".
    EXPECT_EQ(IntlLocalizations::i18nPlural(text, c.count, {{u"amount"_qs, c.count}}), QString::fromUtf16(c.expected))
        << c.language << " " << text.toStdString() << " " << c.count;
  }
}

struct TextCase {
  const char* language;
  const char16_t* german;
  const char16_t* expected;
};

// A text may read the same in another language when it is a name, a code or one word ("Info",
// "HKfD 2025", "Katalog {value}"); a phrase of German words is translated.
bool mayReadTheSame(QString text) {
  static const QStringList kNames{u"Google Maps"_qs, u"student is null"_qs, u"education is null"_qs};
  if (kNames.contains(text)) return true;
  // Marks are not words of the text: "Katalog {value}" is reduced to "Katalog", a single word, and
  // may stay. The parameter is taken by value because remove changes it.
  text.remove(QRegularExpression(QStringLiteral("\\{\\w+\\}")));
  const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
  if (words.size() <= 1) return true;
  // A word counts as a code if it has up to four characters, contains a digit, or has a capital
  // letter after its first character. "HKfD 2025" passes since both words have four characters,
  // while a word such as "Falsche" matches none of the three and makes the whole phrase fail.
  static const QRegularExpression code(QStringLiteral("^(.{1,4}|.*\\d.*|.+[A-Z].*)$"));
  return std::all_of(words.begin(), words.end(), [](const QString& word) { return code.match(word).hasMatch(); });
}

TEST(IntlTables, NoPhraseStaysGerman) {
  for (const QJsonValue& value : sourceList()) {
    const QJsonObject row = value.toObject();
    const bool plural = row[u"kind"].toString() == u"plural";
    for (const char* language : {"en", "hr", "sl"}) {
      const QJsonValue german = row[u"de"], translated = row[QLatin1String(language)];
      // Goes through the forms the German entry has. Other rows take one round with an empty name,
      // which is not used for them.
      for (const QString& form : plural ? german.toObject().keys() : QStringList{QString()}) {
        const QString de = plural ? german[form].toString() : german.toString();
        const QString other = plural ? translated[form].toString() : translated.toString();
        if (other == de) {
          EXPECT_TRUE(mayReadTheSame(de)) << language << ": " << de.toStdString();
        }
      }
    }
  }
}

// Every text the views look up (qsTr and Intl.tr with a literal) has its row, so that it is
// shown in every language.
TEST(IntlTables, EveryTextOfTheViewsHasItsRow) {
  // Holds keys and not texts, so a view's text finds its row even if the two differ in spaces,
  // tabs or line feeds, just as in the lookup itself.
  QSet<quint32> keys;
  for (std::size_t row = 0; row < kRows.size(); ++row) keys.insert(intlKeyHash(source(int(row))));
  // Captures the literal up to its closing quote. A backslash is taken together with the character
  // after it, so an escaped quote doesn't end the text early. A call whose first argument is not a
  // double-quoted literal is not matched.
  static const QRegularExpression lookup(QStringLiteral(R"re(\b(?:qsTr|Intl\.tr)\(\s*"((?:[^"\\]|\\.)*)")re"));
  static const QRegularExpression escape(QStringLiteral(R"(\\(u[0-9a-fA-F]{4}|.))"));
  QDirIterator files(QStringLiteral(MORVIK_APP_SOURCE_DIR), {u"*.qml"_qs}, QDir::Files, QDirIterator::Subdirectories);
  int found = 0;
  while (files.hasNext()) {
    const QString path = files.next();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QRegularExpressionMatch& match : lookup.globalMatch(QString::fromUtf8(file.readAll()))) {
      QString text = match.captured(1);
      QString unescaped;
      // The end of the last escape handled. The stretch from here to the next escape is copied
      // unchanged.
      qsizetype at = 0;
      for (const QRegularExpressionMatch& e : escape.globalMatch(text)) {
        unescaped += text.mid(at, e.capturedStart() - at);
        const QString code = e.captured(1);
        // Five characters mean "u" and four hexadecimal digits: "u00fc" gives 0xfc, 252, the
        // letter ü. An emoji written as two such escapes comes out as its two surrogate units in
        // order. An escaped quote or backslash stands for itself.
        unescaped += code.size() == 5 ? QString(QChar(code.mid(1).toUShort(nullptr, 16)))
                     : code == u"n" ? u"\n"_qs : code;
        at = e.capturedEnd();
      }
      // The rest after the last escape, or the whole literal when there was none.
      unescaped += text.mid(at);
      ++found;
      EXPECT_TRUE(keys.contains(intlKeyHash(unescaped))) << unescaped.toStdString() << " in " << path.toStdString();
    }
  }
  // Guards against a pass that checked nothing: with a wrong directory or a pattern that no longer
  // fits the views, the loops would find no text and report no failure.
  EXPECT_GT(found, 300);
}

// A sentence is one template, so each language puts its parts where it says them.
TEST_F(IntlTest, TheDailyWorkloadSentenceReadsAsEachLanguageSaysIt) {
  const QString sentence = u"Du hast heute {made} von {required} richtigen Antworten erreicht für dein Ziel am {date}."_qs;
  const struct {
    const char* language;
    const char* date;
    const char* expected;
  } cases[] = {
      {"de", "28. Februar 2027", "Du hast heute 3 von 50 richtigen Antworten erreicht für dein Ziel am 28. Februar 2027."},
      {"en", "28 February 2027", "You have reached 3 of 50 correct answers today for your goal on 28 February 2027."},
      {"hr", "28. veljače 2027.", "Danas si postigao 3 od 50 točnih odgovora za svoj cilj do 28. veljače 2027."},
      {"sl", "28. februar 2027", "Danes si dosegel 3 od 50 pravilnih odgovorov za svoj cilj do 28. februar 2027."},
  };
  for (const auto& c : cases) {
    setLanguage(c.language);
    // The numbers are turned into text by the lookup, while the date arrives already written in
    // the language's own way. The template just places it, so the final full stop after "2027." in
    // the Croatian date also closes the sentence.
    const QVariantMap values{{u"made"_qs, 3}, {u"required"_qs, 50}, {u"date"_qs, QString::fromUtf8(c.date)}};
    EXPECT_EQ(IntlLocalizations::i18n(sentence, values), QString::fromUtf8(c.expected)) << c.language;
  }
}

TEST_F(IntlTest, TextsThatATranslatorCannotInfer) {
  // Spaces at the edges of a fragment and the warning sign must come through unchanged, but line
  // breaks may differ: the English text about the code has none where the German one does. "Auto"
  // stays in Croatian and becomes "Car" in English, so reading the same is decided per language.
  const TextCase cases[] = {
      {"en", u" (Voraussichtlich)", u" (Expected)"},
      {"sl", u"Wähle die Module, die du bis zum ", u"Izberi module, ki jih do "},
      {"hr", u" richtigen Antworten erreicht für dein Ziel am ", u" točnih odgovora postignuto za tvoj cilj na "},
      {"en", u"Frage\u00a0hat kein\u00a0Bild", u"Question has no image"},
      {"hr", u"Du verlässt Österreich! \u26a0\ufe0f", u"Napustili ste Austriju! \u26a0\ufe0f"},
      {"en", u"Scanne den Code von deiner\nFahrschule und beginne zu lernen \U0001F4AA",
       u"Scan the code from your driving school and start learning \U0001F4AA"},
      {"de",
       u"Die Gewichtung einer Frage spiegelt ihre Relevanz in der Verkehrssicherheit wider:\n"
       u" * **Leicht:** Fragen wie Falschparken – weniger Gefahr.\n"
       u" * **Schwer:** Fragen wie Überholen – großes Risiko und in der Prüfung wertvoller.\n\n"
       u"Wähle eine Gewichtung, bestimme die Frage-Anzahl und starte mit dem Üben.\n",
       u"Die Gewichtung einer Frage spiegelt ihre Relevanz in der Verkehrssicherheit wider:\n"
       u" * **Leicht:** Fragen wie Falschparken – weniger Gefahr.\n"
       u" * **Schwer:** Fragen wie Überholen – großes Risiko und in der Prüfung wertvoller.\n\n"
       u"Wähle eine Gewichtung, bestimme die Frage-Anzahl und starte mit dem Üben.\n"},
      {"sl",
       u"Wie sieht's mit Lernzielen aus? \n\n Mit festen Zielen lernst du fokussierter. Gib an, welche ExamModel "
       u"du bis wann beherrschen willst, und wir passen das Tagespensum an.",
       u"Kaj pa učni cilji?\n\nZ določenimi cilji se učiš bolj osredotočeno. Navedi, katero ExamModel želiš obvladati "
       u"do kdaj, in prilagodili bomo dnevni učni načrt."},
      {"en", u"Geschafft!", u"Done!"},
      {"sl", u"HKfD 2025", u"HKfD 2025"},
      {"hr", u"Auto", u"Auto"},
      {"en", u"Auto", u"Car"},
      {"en", u"Verkehrszeichen", u"Traffic signs"},
      {"sl", u"Samstag - Sonntag", u"Sobota - nedelja"},
      {"hr", u"Kontakt zu Nuvra", u"Kontakt s Nuvrom"},
      {"sl", u"", u""},
  };
  for (const TextCase& c : cases) {
    setLanguage(c.language);
    // No parameters are passed, so these texts must be plain rows. A row with marks would print a
    // failure and return the German text.
    EXPECT_EQ(IntlLocalizations::i18n(QString::fromUtf16(c.german)), QString::fromUtf16(c.expected))
        << c.language << " " << QString::fromUtf16(c.german).toStdString();
  }
}

}  // namespace
