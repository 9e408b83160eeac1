/*
 * Turns a learner's logbook into a paged PDF and serves it on four GET routes. The request's kind
 * and query first narrow the drives to a selection, which is then grouped into headed sections,
 * and each drive becomes a list of cell texts. Rendering takes two passes: the first measures and
 * places headings, table headers and rows on pages, the second paints what was placed. Between
 * these steps drives travel as pointers into the logbook, so the logbook must outlive the
 * selection and the sections.
 */
#include "logbook_pdf_renderer.h"

#include "models/logbook/v2_logbook_extension.h"
#include "models/runtime/date_time.h"
#include "models/v2_driving_school.h"
#include "models/v2_logbook.h"
#include "models/v2_logbook_car.h"
#include "models/v2_logbook_companion.h"
#include "models/v2_logbook_entry.h"
#include "models/v2_logbook_entry_road_condition.h"
#include "models/v2_logbook_entry_weather_condition.h"
#include "models/v2_logbook_inspection_trip.h"
#include "models/v2_student.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace morvik::test {
namespace {

// Points on an A4 landscape page at 72 dpi.
constexpr double kPageWidth = 842;
constexpr double kPageHeight = 595;
constexpr double kMargin = 36;
constexpr double kCellPadding = 3;
constexpr double kFooterHeight = 20;

struct Column {
  const char16_t* title;
  double width;  // share of the table's width
};
// The shares add up to 1, so the cells fill the table's width exactly; a wider column has to take
// its share from another. The order must match the list that cellsOf returns, because cells are
// looked up by column index.
constexpr Column kColumns[] = {
    {u"Datum", 0.08}, {u"Zeit", 0.05}, {u"Start km", 0.07}, {u"Ende km", 0.07},  {u"km", 0.05},
    {u"Route", 0.22}, {u"Auto", 0.10}, {u"Begleiter", 0.11}, {u"Wetter", 0.08}, {u"Straße", 0.07},
    {u"Unterschriften", 0.10},
};
constexpr int kColumnCount = int(std::size(kColumns));

// Registers the font on the first call and keeps its family name for the rest of the process. A
// font that fails to load has no families, which throws; the static then stays uninitialised, so
// the next call tries again.
QString faceFamily() {
  static const QString family = [] {
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(MORVIK_ROBOTO_FILE));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) throw std::runtime_error("cannot load " MORVIK_ROBOTO_FILE);
    return families.first();
  }();
  return family;
}

QFont face(double points) {
  QFont font(faceFamily());
  font.setPointSizeF(points);
  font.setStyleStrategy(QFont::NoFontMerging);  // one face: no fallback is embedded
  return font;
}

// One decimal in German notation: 1234.5 becomes "1.234,5".
QString kilometres(double value) { return QLocale(QLocale::German).toString(value, 'f', 1); }

// A name that is absent or only white space falls back to the licence plate.
QString carLabel(const V2LogbookCar& car) {
  return car.name && !car.name->toString().trimmed().isEmpty() ? *car.name : car.licensePlate;
}
QString companionLabel(const V2LogbookCompanion& companion) { return companion.firstname + u' ' + companion.surname; }

// Splits a comma-separated query value into a set: "a,,b" gives a and b. A missing key gives an
// empty set, which matches no drive.
QSet<QString> idsOf(const QUrlQuery& query, const QString& key) {
  const QStringList ids = query.queryItemValue(key, QUrl::FullyDecoded).split(u',', Qt::SkipEmptyParts);
  return {ids.begin(), ids.end()};
}

// The first condition of that type wins; a type the logbook does not list is printed as it is.
QString designationOf(const auto& conditions, const QString& type) {
  for (const auto& condition : conditions)
    if (condition.type == type) return condition.designation;
  return type;
}

// The drives the request asks for and the line that names the choice.
struct Selection {
  // Points into the logbook's own entries, in the logbook's order.
  std::vector<const V2LogbookEntry*> entries;
  QSet<QString> tripTypes;  // for a choice of segments: the segments kept
  QString description;
};

Selection selectionOf(const V2Logbook& logbook, const LogbookPdfRequest& request) {
  Selection selection;
  QStringList names;
  // The loop has to take each entry by reference: the address of a copy would dangle as soon as
  // the loop moved on.
  auto keep = [&](auto&& wanted) {
    for (const V2LogbookEntry& entry : logbook.entries)
      if (wanted(entry)) selection.entries.push_back(&entry);
  };
  switch (request.kind) {
    // The label follows the outcome, not the dates: when no drive was filtered out it reads "Alle
    // Fahrten", which includes an empty logbook, where 0 equals 0.
    case LogbookPdfKind::range: {
      // A missing or unreadable date gives an invalid QDate, which leaves that side of the range
      // open. With only an end given, all drives up to and including that day stay.
      const QDate from = QDate::fromString(request.query.queryItemValue(u"start"_qs), u"dd.MM.yyyy"_qs);
      const QDate to = QDate::fromString(request.query.queryItemValue(u"end"_qs), u"dd.MM.yyyy"_qs);
      keep([&](const V2LogbookEntry& entry) {
        // Compares local calendar days, the same ones cellsOf prints, so a drive shortly after
        // midnight counts for the day shown in its row.
        const QDate day = entry.date.toLocal().toQDateTime().date();
        return (!from.isValid() || day >= from) && (!to.isValid() || day <= to);
      });
      // The app asks for the whole logbook by the widest range (01.01.1000 to 01.01.3000).
      selection.description = selection.entries.size() == logbook.entries.size()
                                  ? u"Alle Fahrten"_qs
                                  : u"Fahrten vom %1 bis %2"_qs.arg(request.query.queryItemValue(u"start"_qs),
                                                                   request.query.queryItemValue(u"end"_qs));
      break;
    }
    case LogbookPdfKind::car: {
      // Names appear in the order of the logbook's cars, not of the request, and an id the logbook
      // does not know adds no name.
      const QSet<QString> ids = idsOf(request.query, u"carIDs"_qs);
      for (const V2LogbookCar& car : logbook.cars)
        if (ids.contains(car.id)) names << carLabel(car);
      // A drive without a car is never kept, whatever ids were asked for.
      keep([&](const V2LogbookEntry& entry) { return entry.carID && ids.contains(*entry.carID); });
      selection.description = u"Autos: "_qs + names.join(u", "_qs);
      break;
    }
    case LogbookPdfKind::companion: {
      const QSet<QString> ids = idsOf(request.query, u"companionIDs"_qs);
      for (const V2LogbookCompanion& companion : logbook.companions)
        if (ids.contains(companion.id)) names << companionLabel(companion);
      keep([&](const V2LogbookEntry& entry) { return entry.companionID && ids.contains(*entry.companionID); });
      selection.description = u"Begleiter: "_qs + names.join(u", "_qs);
      break;
    }
    // Keeps every drive at this stage, because the segments are formed from the full list;
    // sectionsOf then drops those whose trip type was not asked for.
    case LogbookPdfKind::listType: {
      selection.tripTypes = idsOf(request.query, u"listTypes"_qs);
      for (const V2LogbookInspectionTrip& trip : logbook.inspectionTrips)
        if (selection.tripTypes.contains(trip.type)) names << trip.designation;
      keep([](const V2LogbookEntry&) { return true; });
      selection.description = u"Fahrtenbuch: "_qs + names.join(u", "_qs);
      break;
    }
  }
  return selection;
}

// A heading with the rows below it. The renderer reads the first drive to measure the section's
// start, so a section must hold at least one.
struct Section {
  QString heading;
  std::vector<const V2LogbookEntry*> entries;  // oldest first
};

// The segments oldest first, each closed by its trip; drives in no segment last.
std::vector<Section> sectionsOf(const V2Logbook& logbook, const Selection& selection, LogbookPdfKind kind) {
  std::vector<Section> sections;
  std::vector<SplitLogbookList> segments = V2LogbookExtension::splitLogbookEntriesIntoLists(logbook, selection.entries);
  // Remembers by address which drives belong to a segment, so the rest can be found below. This
  // relies on the segments carrying the same pointers that were passed in.
  QSet<const V2LogbookEntry*> segmented;
  for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment) {
    for (const V2LogbookEntry* entry : segment->entries) segmented.insert(entry);
    if (kind == LogbookPdfKind::listType && !selection.tripTypes.contains(segment->trip->type)) continue;
    // Invalid drives stay visible as rows but do not count: drives of 12.5 and 30.0 km with an
    // invalid one of 5.0 km give "42,5 km" in the heading.
    double total = 0;
    for (const V2LogbookEntry* entry : segment->entries)
      if (!entry->invalid) total += LogbookEntryCalculations::totalKilometers(*entry);
    Section section{segment->trip->designation + u" – "_qs + kilometres(total) + u" km"_qs,
                    {segment->entries.rbegin(), segment->entries.rend()}};
    sections.push_back(std::move(section));
  }
  // A choice of segment types leaves out drives that belong to no segment; the other kinds gather
  // them in a closing section.
  if (kind != LogbookPdfKind::listType) {
    Section others{u"Weitere Fahrten"_qs, {}};
    for (const V2LogbookEntry* entry : selection.entries)
      if (!segmented.contains(entry)) others.entries.push_back(entry);
    // The selection keeps the logbook's order, so these drives need sorting to read oldest first
    // like the segments. Drives with equal dates may come out in either order.
    std::sort(others.entries.begin(), others.entries.end(),
              [](const V2LogbookEntry* a, const V2LogbookEntry* b) { return a->date < b->date; });
    if (!others.entries.empty()) sections.push_back(std::move(others));
  }
  return sections;
}

// Builds one text per column, in the order of kColumns. A car or companion that is unset or not
// found in the logbook leaves its cell blank.
QStringList cellsOf(const V2Logbook& logbook, const V2LogbookEntry& entry) {
  const QDateTime local = entry.date.toLocal().toQDateTime();
  QString car;
  for (const V2LogbookCar& candidate : logbook.cars)
    if (entry.carID == candidate.id) car = carLabel(candidate);
  QString companion;
  for (const V2LogbookCompanion& candidate : logbook.companions)
    if (entry.companionID == candidate.id) companion = companionLabel(candidate);
  QStringList weather;
  for (const models::Text& type : entry.weatherConditions) weather << designationOf(logbook.entryWeatherConditions, type);
  QStringList road;
  for (const models::Text& type : entry.roadConditions) road << designationOf(logbook.entryRoadConditions, type);
  // With neither signature the cell reads "fehlen"; with just the learner's it reads "Schüler".
  QStringList signatures;
  if (entry.signatureStudent) signatures << u"Schüler"_qs;
  if (entry.signatureCompanion) signatures << u"Begleiter"_qs;
  // A reading that was not entered stays blank, so it cannot be mistaken for "0,0".
  auto optionalKm = [](const std::optional<double>& value) { return value ? kilometres(*value) : QString(); };
  return {local.toString(u"dd.MM.yyyy"_qs),
          local.toString(u"HH:mm"_qs),
          optionalKm(entry.startKilometers),
          optionalKm(entry.endKilometers),
          kilometres(LogbookEntryCalculations::totalKilometers(entry)),
          entry.waypoints.join(u" – "_qs),
          car,
          companion,
          weather.join(u", "_qs),
          road.join(u", "_qs),
          signatures.isEmpty() ? u"fehlen"_qs : signatures.join(u", "_qs)};
}

// What a page holds, placed before anything is painted so that every page knows their count.
struct Placed {
  // The kind decides which fields count: heading and nothing use text, row uses cells, and
  // tableHeader uses neither because its titles are the same on every page.
  enum Kind { heading, tableHeader, row, nothing } kind;
  // Distance from the top edge of its own page, not of the document.
  double y;
  double height;
  QString text;       // heading or "Keine Fahrten"
  QStringList cells;  // a row
};

// Measures the table in the body font. Painting must use the same font, padding and word wrap, or
// the text would no longer fit the heights computed here.
class Layout {
 public:
  // Measured on the document itself: a screen's resolution would give other line heights.
  Layout(const QFont& font, QPaintDevice* device, double tableWidth) : metrics_(font, device), tableWidth_(tableWidth) {}

  // The tallest cell sets the row's height, with one text line as the minimum. The box of 1e6 is
  // high enough for text to wrap freely; a tallest cell of 27 units gives a row of 27 + 2 * 3 =
  // 33.
  double rowHeight(const QStringList& cells) const {
    double height = metrics_.height();
    for (int column = 0; column < kColumnCount; ++column)
      height = std::max(height, metrics_
                                    .boundingRect(QRectF(0, 0, cellWidth(column) - 2 * kCellPadding, 1e6),
                                                  Qt::TextWordWrap, cells.value(column))
                                    .height());
    return height + 2 * kCellPadding;
  }
  // For the route column on a table 770 wide this is 0.22 * 770 = 169.4, of which 163.4 remain for
  // text after the padding.
  double cellWidth(int column) const { return kColumns[column].width * tableWidth_; }
  double lineHeight() const { return metrics_.height() + 2 * kCellPadding; }

 private:
  QFontMetricsF metrics_;
  double tableWidth_;
};

}  // namespace

QByteArray renderLogbookPdf(const V2Logbook& logbook, const V2Student& student, const LogbookPdfRequest& request) {
  const QFont body = face(7.5);
  const QFont title = face(16);
  const QFont heading = face(10);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageOrientation(QPageLayout::Landscape);
  // With no page margins the painter's origin is the corner of the sheet, and kMargin alone sets
  // the border.
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  // Makes one device unit one point, which the page constants assume. It has to be set before the
  // fonts are measured below, because their metrics depend on the device's resolution.
  writer.setResolution(72);
  writer.setTitle(u"Fahrtenbuch"_qs);
  writer.setCreator(u"Morvik sample back-end"_qs);

  const double tableWidth = kPageWidth - 2 * kMargin;
  const Layout layout(body, &writer, tableWidth);
  // Measured like any other row, since a title may wrap in a narrow column.
  const double headerRowHeight = layout.rowHeight([] {
    QStringList titles;
    for (const Column& column : kColumns) titles << QString::fromUtf16(column.title);
    return titles;
  }());
  const double headingHeight = QFontMetricsF(heading, &writer).height() + 8;
  // Rows must end at 595 - 36 - 20 = 539, where the footer's band begins.
  const double bottom = kPageHeight - kMargin - kFooterHeight;
  // This is 146; the last line of the title block has its baseline at 121.
  const double firstPageTop = kMargin + 110;  // below the title block

  const Selection selection = selectionOf(logbook, request);
  const std::vector<Section> sections = sectionsOf(logbook, selection, request.kind);

  // Starts with one page, so an empty selection still gives a document with its title block.
  std::vector<std::vector<Placed>> pages(1);
  // The y of the next item on the current page; both lambdas below move it.
  double y = firstPageTop;
  // Later pages carry no title block, so their content starts right at the margin.
  auto newPage = [&] {
    pages.emplace_back();
    y = kMargin;
  };
  auto tableHeader = [&] {
    pages.back().push_back({Placed::tableHeader, y, headerRowHeight, {}, {}});
    y += headerRowHeight;
  };
  if (sections.empty()) pages.back().push_back({Placed::nothing, y, headingHeight, u"Keine Fahrten"_qs, {}});
  for (const Section& section : sections) {
    // The first row is measured in advance so that heading, table header and that row move to a
    // new page together when they do not all fit.
    const QStringList firstCells = cellsOf(logbook, *section.entries.front());
    // A heading never stands alone at the foot of a page.
    if (y + headingHeight + headerRowHeight + layout.rowHeight(firstCells) > bottom) newPage();
    pages.back().push_back({Placed::heading, y, headingHeight, section.heading, {}});
    y += headingHeight;
    tableHeader();
    for (const V2LogbookEntry* entry : section.entries) {
      const QStringList cells = cellsOf(logbook, *entry);
      const double height = layout.rowHeight(cells);
      // A row that would cross the bottom moves as a whole, below a repeated table header.
      if (y + height > bottom) {
        newPage();
        tableHeader();
      }
      pages.back().push_back({Placed::row, y, height, {}, cells});
      y += height;
    }
    y += 8;
  }

  QPainter painter(&writer);

  // The grey background is filled before the borders and texts, which it would otherwise cover.
  auto paintCells = [&](const QStringList& cells, double top, double height, bool header) {
    double x = kMargin;
    painter.setPen(QPen(Qt::black, 0.5));
    if (header) painter.fillRect(QRectF(kMargin, top, tableWidth, height), QColor(0xE0, 0xE0, 0xE0));
    for (int column = 0; column < kColumnCount; ++column) {
      const QRectF cell(x, top, layout.cellWidth(column), height);
      painter.drawRect(cell);
      painter.drawText(cell.adjusted(kCellPadding, kCellPadding, -kCellPadding, -kCellPadding),
                       Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, cells.value(column));
      x += cell.width();
    }
  };
  QStringList headerCells;
  for (const Column& column : kColumns) headerCells << QString::fromUtf16(column.title);

  const QString school = student.drivingSchool ? student.drivingSchool->name : QString();
  for (std::size_t page = 0; page < pages.size(); ++page) {
    // The writer already has its first page when painting begins, so only the later ones are
    // started here.
    if (page > 0) writer.newPage();
    if (page == 0) {
      painter.setFont(title);
      painter.drawText(QPointF(kMargin, kMargin + 16), u"Fahrtenbuch"_qs);
      painter.setFont(heading);
      const QStringList lines{u"Fahrschüler: "_qs + student.firstname + u' ' + student.surname,
                              u"Fahrschule: "_qs + school, u"Auswahl: "_qs + selection.description,
                              u"Erstellt am: "_qs + request.created.toString(u"dd.MM.yyyy"_qs)};
      // Baselines lie 15 units apart, at 76, 91, 106 and 121.
      for (qsizetype line = 0; line < lines.size(); ++line)
        painter.drawText(QPointF(kMargin, kMargin + 40 + 15 * double(line)), lines[line]);
    }
    for (const Placed& placed : pages[page]) {
      switch (placed.kind) {
        case Placed::heading:
        case Placed::nothing:
          painter.setFont(heading);
          painter.drawText(QRectF(kMargin, placed.y, tableWidth, placed.height), Qt::AlignLeft | Qt::AlignVCenter,
                           placed.text);
          break;
        case Placed::tableHeader:
          painter.setFont(body);
          paintCells(headerCells, placed.y, placed.height, true);
          break;
        case Placed::row:
          painter.setFont(body);
          paintCells(placed.cells, placed.y, placed.height, false);
          break;
      }
    }
    painter.setFont(body);
    // Uses the band kept free below the rows. The total is known here because all placing is
    // finished.
    painter.drawText(QRectF(kMargin, kPageHeight - kMargin - kFooterHeight, tableWidth, kFooterHeight),
                     Qt::AlignRight | Qt::AlignBottom,
                     u"Seite %1 von %2"_qs.arg(page + 1).arg(pages.size()));
  }
  // Finishes the document while bytes can still receive its closing part; the painter's destructor
  // would run only after the return value was formed.
  painter.end();
  return bytes;
}

void addSampleLogbookPdfs(FakeBackend& backend) {
  const std::pair<const char16_t*, LogbookPdfKind> routes[] = {
      {u"/v2/student/logbook/range/pdf", LogbookPdfKind::range},
      {u"/v2/student/logbook/list-type/pdf", LogbookPdfKind::listType},
      {u"/v2/student/logbook/companion/pdf", LogbookPdfKind::companion},
      {u"/v2/student/logbook/car/pdf", LogbookPdfKind::car},
  };
  // Each handler copies its kind, because the routes array is gone once this function returns, but
  // holds the back-end by reference.
  for (const auto& [path, kind] : routes) {
    // The learner's logbook as the back-end answers it now, with the drives she wrote.
    backend.addHandler("GET", QString::fromUtf16(path), [&backend, kind = kind](const RecordedRequest& request) {
      // Asks the back-end itself, passing on the caller's headers, so that the document rests on
      // the same answers this caller would get.
      const ScriptedResponse logbook = backend.answer({"GET", u"/v2/student/logbook"_qs, {}, request.headers, {}});
      const ScriptedResponse student = backend.answer({"GET", u"/v2/student"_qs, {}, request.headers, {}});
      ScriptedResponse response;
      // A failed answer passes its status on without a PDF. If both fail, the logbook's status
      // wins: 401 for the logbook and 404 for the learner give 401.
      if (logbook.status != 200 || student.status != 200) {
        response.status = logbook.status != 200 ? logbook.status : student.status;
        return response;
      }
      response.headers = {{"Content-Type", "application/pdf"}};
      response.body = renderLogbookPdf(V2Logbook::fromJsonText(logbook.body), V2Student::fromJsonText(student.body),
                                       {kind, request.query, DateTime::now().date()});
      return response;
    });
  }
}

}  // namespace morvik::test
