#include "logbook_tab_model.h"

#include "models/logbook/v2_logbook_extension.h"
#include "text_formats.h"

#include <cmath>

namespace morvik {

namespace {

constexpr int kOuterRadius = 12;
constexpr int kInnerRadius = 4;

QString kindKey(LogbookSectionKind kind) {
  switch (kind) {
    case LogbookSectionKind::others: return u"others"_qs;
    case LogbookSectionKind::closed: return u"closed"_qs;
    case LogbookSectionKind::open: break;
  }
  return u"open"_qs;
}

// The index of the first item with the id, or -1.
template <class T>
int indexOf(const std::vector<T>& items, const std::optional<QString>& id) {
  if (!id) return -1;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].id == *id) return int(i);
  return -1;
}

// The names the cards show, worked out once per car and companion rather than once per card.
struct Names {
  std::vector<QString> cars;
  std::vector<QString> companions;

  explicit Names(const V2Logbook& logbook) {
    cars.reserve(logbook.cars.size());
    for (const auto& car : logbook.cars) cars.push_back(LogbookCarExtension::displayName(car));
    companions.reserve(logbook.companions.size());
    for (const auto& companion : logbook.companions) companions.push_back(LogbookCompanionExtension::name(companion));
  }
};

QString missingSignatures(const V2LogbookEntry& entry) {
  const bool student = !entry.signatureStudent;
  const bool companion = !entry.signatureCompanion;
  if (student && companion) return u"both"_qs;
  if (companion) return u"companion"_qs;
  if (student) return u"student"_qs;
  return {};
}

struct Section {
  LogbookSectionKind kind;
  QString title;
  double kilometers;
  std::vector<const V2LogbookEntry*> entries;
};

void appendSection(std::vector<LogbookCardRow>& rows, const V2Logbook& logbook, const Names& names,
                   const Section& section, const QString& key) {
  const QString sectionKilometers = roundedKilometers(section.kilometers);
  for (std::size_t i = 0; i < section.entries.size(); ++i) {
    const V2LogbookEntry& entry = *section.entries[i];
    const int car = indexOf(logbook.cars, entry.carID);
    const int companion = indexOf(logbook.companions, entry.companionID);
    const double kilometers = LogbookEntryCalculations::totalKilometers(entry);
    // One construction per row: QString's assignment is out of line.
    rows.push_back({
        .entryId = entry.id,
        .section = key,
        .sectionKind = section.kind,
        .sectionTitle = section.title,
        .sectionKilometers = sectionKilometers,
        .date = entry.date,
        .waypoints = entry.waypoints,
        .carName = car >= 0 ? names.cars[std::size_t(car)] : QString(),
        .companionName = companion >= 0 ? names.companions[std::size_t(companion)] : QString(),
        .invalid = entry.invalid,
        .invalidReason = entry.invalidReason.value_or(QString()),
        .missingSignatures = missingSignatures(entry),
        .companionFirstname = companion >= 0 ? logbook.companions[std::size_t(companion)].firstname : QString(),
        .kilometerValue = kilometers,
        .zeroKilometers = kilometers == 0,
        .roadCondition = entry.roadConditions.empty() ? QString() : entry.roadConditions.front(),
        .topRadius = i == 0 ? kOuterRadius : kInnerRadius,
        .bottomRadius = i + 1 == section.entries.size() ? kOuterRadius : kInnerRadius,
        .completed = section.kind == LogbookSectionKind::closed,
    });
  }
}

}  // namespace

QString roundedKilometers(double kilometers) { return QString::number(qint64(std::round(kilometers))); }

QString LogbookCardRow::dateText() const { return kGermanDateFormat().format(date.toLocal()); }

QString LogbookCardRow::waypointsText() const { return waypoints.join(u" - "_qs); }

QString LogbookCardRow::kilometers() const { return roundedKilometers(kilometerValue); }

std::vector<LogbookCardRow> logbookCardRows(const V2Logbook& logbook, const std::vector<const V2LogbookEntry*>& entries) {
  std::vector<SplitLogbookList> lists = V2LogbookExtension::splitLogbookEntriesIntoLists(logbook, entries);
  std::vector<Section> sections;

  // The drives no segment holds lead, newest first, with their own kilometres.
  std::size_t segmented = 0;
  for (const auto& list : lists) segmented += list.entries.size();
  if (segmented < entries.size()) {
    Section others{LogbookSectionKind::others, {}, 0.0, {}};
    std::vector<const V2LogbookEntry*> inLists;
    inLists.reserve(segmented);
    for (const auto& list : lists) inLists.insert(inLists.end(), list.entries.begin(), list.entries.end());
    std::sort(inLists.begin(), inLists.end());
    for (const V2LogbookEntry* entry : entries) {
      if (std::binary_search(inLists.begin(), inLists.end(), entry)) continue;
      others.entries.push_back(entry);
      if (!entry->invalid) others.kilometers += LogbookEntryCalculations::totalKilometers(*entry);
    }
    std::stable_sort(others.entries.begin(), others.entries.end(),
                     [](const V2LogbookEntry* a, const V2LogbookEntry* b) { return b->date < a->date; });
    sections.push_back(std::move(others));
  }
  for (auto& list : lists) {
    sections.push_back({list.trip->date ? LogbookSectionKind::closed : LogbookSectionKind::open,
                        list.trip->designation, list.trip->totalKilometers.value_or(0.0), std::move(list.entries)});
  }

  const Names names(logbook);
  std::vector<LogbookCardRow> rows;
  rows.reserve(entries.size());
  for (std::size_t i = 0; i < sections.size(); ++i)
    appendSection(rows, logbook, names, sections[i], u's' + QString::number(i));
  return rows;
}

void LogbookTabModel::setRows(std::vector<LogbookCardRow> rows) {
  if (rows == rows_) return;
  const bool recounted = replaceRows(rows_, std::move(rows));
  emit headersChanged();
  if (recounted) emit countChanged();
}

QVariantMap LogbookTabModel::headers() const {
  QVariantMap headers;
  for (const LogbookCardRow& row : rows_) {
    if (headers.contains(row.section)) continue;
    headers.insert(row.section, QVariantMap{{u"kind"_qs, kindKey(row.sectionKind)},
                                            {u"title"_qs, row.sectionTitle},
                                            {u"kilometers"_qs, row.sectionKilometers}});
  }
  return headers;
}

int LogbookTabModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant LogbookTabModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const LogbookCardRow& row = rows_[std::size_t(index.row())];
  switch (role) {
    case EntryIdRole: return row.entryId;
    case SectionRole: return row.section;
    case SectionKindRole: return kindKey(row.sectionKind);
    case SectionTitleRole: return row.sectionTitle;
    case SectionKilometersRole: return row.sectionKilometers;
    case DateTextRole: return row.dateText();
    case WaypointsTextRole: return row.waypointsText();
    case CarNameRole: return row.carName;
    case CompanionNameRole: return row.companionName;
    case InvalidRole: return row.invalid;
    case InvalidReasonRole: return row.invalidReason;
    case MissingSignaturesRole: return row.missingSignatures;
    case CompanionFirstnameRole: return row.companionFirstname;
    case KilometersRole: return row.kilometers();
    case ZeroKilometersRole: return row.zeroKilometers;
    case RoadConditionRole: return row.roadCondition;
    case TopRadiusRole: return row.topRadius;
    case BottomRadiusRole: return row.bottomRadius;
    case CompletedRole: return row.completed;
    default: return {};
  }
}

QHash<int, QByteArray> LogbookTabModel::roleNames() const {
  return {{EntryIdRole, "entryId"},
          {SectionRole, "section"},
          {SectionKindRole, "sectionKind"},
          {SectionTitleRole, "sectionTitle"},
          {SectionKilometersRole, "sectionKilometers"},
          {DateTextRole, "dateText"},
          {WaypointsTextRole, "waypointsText"},
          {CarNameRole, "carName"},
          {CompanionNameRole, "companionName"},
          {InvalidRole, "invalid"},
          {InvalidReasonRole, "invalidReason"},
          {MissingSignaturesRole, "missingSignatures"},
          {CompanionFirstnameRole, "companionFirstname"},
          {KilometersRole, "kilometers"},
          {ZeroKilometersRole, "zeroKilometers"},
          {RoadConditionRole, "roadCondition"},
          {TopRadiusRole, "topRadius"},
          {BottomRadiusRole, "bottomRadius"},
          {CompletedRole, "completed"}};
}

}  // namespace morvik
