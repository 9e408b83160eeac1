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

template <class T>
const T* byId(const std::vector<T>& items, const std::optional<QString>& id) {
  if (!id) return nullptr;
  for (const T& item : items)
    if (item.id == *id) return &item;
  return nullptr;
}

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

void appendSection(std::vector<LogbookCardRow>& rows, const V2Logbook& logbook, const Section& section,
                   const QString& key) {
  const QString sectionKilometers = roundedKilometers(section.kilometers);
  for (std::size_t i = 0; i < section.entries.size(); ++i) {
    const V2LogbookEntry& entry = *section.entries[i];
    const V2LogbookCar* car = byId(logbook.cars, entry.carID);
    const V2LogbookCompanion* companion = byId(logbook.companions, entry.companionID);
    const double kilometers = LogbookEntryCalculations::totalKilometers(entry);
    LogbookCardRow& row = rows.emplace_back();
    row.entryId = entry.id;
    row.section = key;
    row.sectionKind = section.kind;
    row.sectionTitle = section.title;
    row.sectionKilometers = sectionKilometers;
    row.dateText = kGermanDateFormat().format(entry.date.toLocal());
    row.waypointsText = entry.waypoints.join(u" - "_qs);
    if (car) row.carName = LogbookCarExtension::displayName(*car);
    if (companion) {
      row.companionName = LogbookCompanionExtension::name(*companion);
      row.companionFirstname = companion->firstname;
    }
    row.invalid = entry.invalid;
    row.invalidReason = entry.invalidReason.value_or(QString());
    row.missingSignatures = missingSignatures(entry);
    row.kilometers = roundedKilometers(kilometers);
    row.zeroKilometers = kilometers == 0;
    if (!entry.roadConditions.empty()) row.roadCondition = entry.roadConditions.front();
    row.topRadius = i == 0 ? kOuterRadius : kInnerRadius;
    row.bottomRadius = i + 1 == section.entries.size() ? kOuterRadius : kInnerRadius;
    row.completed = section.kind == LogbookSectionKind::closed;
  }
}

}  // namespace

QString roundedKilometers(double kilometers) { return QString::number(qint64(std::round(kilometers))); }

std::vector<LogbookCardRow> logbookCardRows(const V2Logbook& logbook, const std::vector<const V2LogbookEntry*>& entries) {
  const std::vector<SplitLogbookList> lists = V2LogbookExtension::splitLogbookEntriesIntoLists(logbook, entries);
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
  for (const auto& list : lists) {
    sections.push_back({list.trip->date ? LogbookSectionKind::closed : LogbookSectionKind::open,
                        list.trip->designation, list.trip->totalKilometers.value_or(0.0), list.entries});
  }

  std::vector<LogbookCardRow> rows;
  rows.reserve(entries.size());
  for (std::size_t i = 0; i < sections.size(); ++i) appendSection(rows, logbook, sections[i], u's' + QString::number(i));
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
    case DateTextRole: return row.dateText;
    case WaypointsTextRole: return row.waypointsText;
    case CarNameRole: return row.carName;
    case CompanionNameRole: return row.companionName;
    case InvalidRole: return row.invalid;
    case InvalidReasonRole: return row.invalidReason;
    case MissingSignaturesRole: return row.missingSignatures;
    case CompanionFirstnameRole: return row.companionFirstname;
    case KilometersRole: return row.kilometers;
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
