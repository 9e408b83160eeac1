// The sample back-end's logbook documents, read back as text with poppler's tools: the header on
// every page, page numbers, the choice applied, whole rows, one embedded face.

#include "logbook_pdf_renderer.h"
#include "sample_backend_fixture.h"

#include "models/v2_logbook.h"
#include "models/v2_student.h"

#include <QProcess>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

using namespace morvik::test;

namespace {

// 40 drives in three segments over two cars, dated from 1 Mar 2026 one day apart; every fifth
// drive's route is long enough to wrap.
V2Logbook fortyDrives() {
  // The inspection trips on 15 and 30 March divide the drives. Drives 0 to 14, from 1 to 15 March,
  // belong to the first trip and add up to 15 × 10 km, the 150,0 km looked for below; drive 15 on
  // 16 March opens the second segment. The small car has no name, so its plate is what identifies
  // it in the document.
  nlohmann::ordered_json logbook = {
      {"needs_logbook", true},
      {"entry_weather_conditions", {{{"type", "sun"}, {"designation", "Sonnig"}}}},
      {"entry_road_conditions", {{{"type", "dry"}, {"designation", "Trocken"}}}},
      {"companions", {{{"id", "c1"}, {"firstname", "Jörg"}, {"surname", "Größ"}}}},
      {"cars", {{{"id", "family"}, {"name", "Familienauto"}, {"license_plate", "G-1"}},
                {{"id", "small"}, {"name", nullptr}, {"license_plate", "GU-2"}}}},
      {"inspection_trips",
       {{{"type", "first"}, {"designation", "1. Ausbildungsfahrt"}, {"date", "2026-03-15T12:00:00.000Z"}},
        {{"type", "second"}, {"designation", "2. Ausbildungsfahrt"}, {"date", "2026-03-30T12:00:00.000Z"}},
        {{"type", "third"}, {"designation", "Perfektionsfahrt"}, {"date", nullptr}}}},
      {"entries", nlohmann::ordered_json::array()},
      {"edit_locked_entries", {{"allowed", false}, {"until", nullptr}}}};
  // Each drive is 10 km long and starts at the reading the one before ended with: drive 1 runs
  // from 1010 to 1020. The last, drive 39, falls on 9 April.
  for (int drive = 0; drive < 40; ++drive) {
    const QDate day = QDate(2026, 3, 1).addDays(drive);
    nlohmann::ordered_json waypoints = {"Graz", "Köflach"};
    // Drives 0, 5 and so on up to 35 get seven more places. Voitsberg comes first among them and
    // Völkermarkt last, so counting both on a page tells whether a route was torn apart.
    if (drive % 5 == 0)
      for (const char* place : {"Voitsberg", "Bärnbach", "Lankowitz", "Edelschrott", "Pack", "Wolfsberg", "Völkermarkt"})
        waypoints.push_back(place);
    // The small car takes drives 0, 4 and so on up to 36, ten in all, which the test of the car
    // choice counts.
    logbook["entries"].push_back({{"id", "e" + std::to_string(drive)},
                                  {"start_kilometers", 1000 + drive * 10},
                                  {"end_kilometers", 1000 + drive * 10 + 10},
                                  {"waypoints", waypoints},
                                  {"date", day.toString(Qt::ISODate).toStdString() + "T08:00:00.000Z"},
                                  {"car_id", drive % 4 == 0 ? "small" : "family"},
                                  {"companion_id", "c1"},
                                  {"weather_conditions", {"sun"}},
                                  {"road_conditions", {"dry"}}});
  }
  return V2Logbook::fromJsonText(QByteArray::fromStdString(logbook.dump()));
}

V2Student sampleLearner() {
  QFile file(fixturesDir().filePath(u"student.json"_qs));
  // gtest's ASSERT macros need a function that returns void, so here and in run() a failed check
  // is recorded and the function goes on.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return V2Student::fromJsonText(file.readAll());
}

class LogbookPdfTest : public ::testing::Test {
 protected:
  // The document's text by pdftotext, or its fonts by pdffonts.
  QString run(const QString& tool, const QByteArray& pdf, const QStringList& options = {u"-layout"_qs}) {
    // Each call overwrites the same file, and it is closed before the tool starts so that all
    // bytes are written out by then.
    const QString path = folder.filePath(u"buch.pdf"_qs);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    QProcess process;
    // The final "-" sends pdftotext's result to standard output instead of a file; pdffonts prints
    // its table there anyway and gets no options.
    process.start(tool, tool == u"pdffonts" ? QStringList{path} : options + QStringList{path, u"-"_qs});
    EXPECT_TRUE(process.waitForFinished(20000)) << tool.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
  }
  // The day of creation is fixed, so the expected "Erstellt am" line does not depend on when the
  // test runs.
  QByteArray render(LogbookPdfKind kind, const QString& query) {
    return renderLogbookPdf(logbook, student, {kind, QUrlQuery(query), QDate(2026, 12, 19)});
  }
  QTemporaryDir folder;
  V2Logbook logbook = fortyDrives();
  V2Student student = sampleLearner();
};

}  // namespace

TEST_F(LogbookPdfTest, EveryPageRepeatsTheHeaderAndNoRowIsSplit) {
  const QString text = run(u"pdftotext"_qs, render(LogbookPdfKind::range, u"start=01.01.1000&end=01.01.3000"_qs));
  // pdftotext ends each page with a form feed, so the piece after the last one is empty and is
  // dropped.
  const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 2) << text.toStdString();
  for (qsizetype page = 0; page < pages.size(); ++page) {
    EXPECT_TRUE(pages[page].contains(u"Unterschriften"_qs)) << "page " << page + 1;
    EXPECT_TRUE(pages[page].contains(u"Seite %1 von %2"_qs.arg(page + 1).arg(pages.size()))) << "page " << page + 1;
    // A wrapped route's last place stands on the page of its row's date.
    EXPECT_EQ(pages[page].count(u"Voitsberg"_qs), pages[page].count(u"Völkermarkt"_qs)) << "page " << page + 1;
  }
  // The whole logbook, not a range of a thousand years.
  EXPECT_TRUE(text.contains(u"Alle Fahrten"_qs));
  EXPECT_FALSE(text.contains(u"01.01.1000"_qs));
  EXPECT_TRUE(text.contains(u"Fahrschüler: Lena Muster"_qs));
  EXPECT_TRUE(text.contains(u"Jörg Größ"_qs));
  EXPECT_TRUE(text.contains(u"1. Ausbildungsfahrt – 150,0 km"_qs)) << text.toStdString();
  EXPECT_TRUE(text.contains(u"Erstellt am: 19.12.2026"_qs));
  // Oldest first.
  EXPECT_LT(text.indexOf(u"01.03.2026"_qs), text.indexOf(u"02.03.2026"_qs));
  EXPECT_LT(text.indexOf(u"15.03.2026"_qs), text.indexOf(u"09.04.2026"_qs));
}

TEST_F(LogbookPdfTest, TheChoiceNarrowsTheDrives) {
  const QString cars = run(u"pdftotext"_qs, render(LogbookPdfKind::car, u"carIDs=small"_qs));
  EXPECT_EQ(cars.count(u"GU-2"_qs), 10 + 1);  // ten drives and the choice line
  EXPECT_FALSE(cars.contains(u"Familienauto"_qs));

  // The second segment starts the day after the first inspection trip, so 16 March is in and 1
  // March is out.
  const QString segments = run(u"pdftotext"_qs, render(LogbookPdfKind::listType, u"listTypes=second"_qs));
  EXPECT_TRUE(segments.contains(u"2. Ausbildungsfahrt"_qs));
  EXPECT_FALSE(segments.contains(u"01.03.2026"_qs));
  EXPECT_TRUE(segments.contains(u"16.03.2026"_qs));

  // An id that matches no companion still yields a readable document, which says that there are no
  // drives.
  const QString none = run(u"pdftotext"_qs, render(LogbookPdfKind::companion, u"companionIDs=nobody"_qs));
  EXPECT_TRUE(none.contains(u"Keine Fahrten"_qs));
}

TEST_F(LogbookPdfTest, OneFaceIsEmbeddedEverywhere) {
  const QString fonts = run(u"pdffonts"_qs, render(LogbookPdfKind::range, u"start=01.01.1000&end=01.01.3000"_qs));
  const QStringList rows = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);  // below the two heading lines
  ASSERT_FALSE(rows.isEmpty()) << fonts.toStdString();
  for (const QString& row : rows) {
    // An embedded subset usually carries a prefix before the font's name, so the name is searched
    // for anywhere in the row.
    EXPECT_TRUE(row.contains(u"Roboto"_qs)) << row.toStdString();
    EXPECT_TRUE(row.contains(u" yes "_qs)) << row.toStdString();  // emb
  }
}
