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

// The entry's car or companion, or null when the logbook holds none with its id.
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

}  // namespace

QString roundedKilometers(double kilometers) { return QString::number(qint64(std::round(kilometers))); }

LogbookCardRows logbookCardRows(std::shared_ptr<const V2Logbook> logbook,
                                const std::vector<const V2LogbookEntry*>& entries) {
  LogbookCardRows cards;
  cards.rows.reserve(entries.size());
  const auto addRows = [&cards](const std::vector<const V2LogbookEntry*>& drives) {
    const int section = int(cards.sections.size()) - 1;
    for (std::size_t i = 0; i < drives.size(); ++i)
      cards.rows.push_back({drives[i], section, i == 0, i + 1 == drives.size()});
  };
  std::vector<SplitLogbookList> lists = V2LogbookExtension::splitLogbookEntriesIntoLists(*logbook, entries);

  // The drives no segment holds lead, newest first, with their own kilometres.
  std::size_t segmented = 0;
  for (const auto& list : lists) segmented += list.entries.size();
  if (segmented < entries.size()) {
    std::vector<const V2LogbookEntry*> inLists;
    inLists.reserve(segmented);
    for (const auto& list : lists) inLists.insert(inLists.end(), list.entries.begin(), list.entries.end());
    std::sort(inLists.begin(), inLists.end());
    LogbookSection& others = cards.sections.emplace_back(LogbookSection{LogbookSectionKind::others, nullptr, 0.0});
    std::vector<const V2LogbookEntry*> drives;
    for (const V2LogbookEntry* entry : entries) {
      if (std::binary_search(inLists.begin(), inLists.end(), entry)) continue;
      drives.push_back(entry);
      if (!entry->invalid) others.kilometers += LogbookEntryCalculations::totalKilometers(*entry);
    }
    std::stable_sort(drives.begin(), drives.end(),
                     [](const V2LogbookEntry* a, const V2LogbookEntry* b) { return b->date < a->date; });
    addRows(drives);
  }
  for (const auto& list : lists) {
    cards.sections.push_back({list.trip->date ? LogbookSectionKind::closed : LogbookSectionKind::open, list.trip,
                              list.trip->totalKilometers.value_or(0.0)});
    addRows(list.entries);
  }
  cards.logbook = std::move(logbook);
  return cards;
}

void LogbookTabModel::setRows(LogbookCardRows rows) {
  if (rows == cards_) return;
  const bool recounted = replaceRows(cards_, std::move(rows));
  emit headersChanged();
  if (recounted) emit countChanged();
}

QVariantMap LogbookTabModel::headers() const {
  QVariantMap headers;
  for (const LogbookCardRow& row : cards_.rows) {
    const QString name = u's' + QString::number(row.section);
    if (headers.contains(name)) continue;
    const LogbookSection& section = cards_.sections[std::size_t(row.section)];
    headers.insert(name, QVariantMap{{u"kind"_qs, kindKey(section.kind)},
                                     {u"title"_qs, section.trip ? section.trip->designation : QString()},
                                     {u"kilometers"_qs, roundedKilometers(section.kilometers)}});
  }
  return headers;
}

int LogbookTabModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(cards_.rows.size());
}

QVariant LogbookTabModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const LogbookCardRow& row = cards_.rows[std::size_t(index.row())];
  const V2LogbookEntry& entry = *row.entry;
  const LogbookSection& section = cards_.sections[std::size_t(row.section)];
  switch (role) {
    case EntryIdRole: return entry.id.toString();
    case SectionRole: return QString(u's' + QString::number(row.section));
    case SectionKindRole: return kindKey(section.kind);
    case SectionTitleRole: return section.trip ? section.trip->designation : QString();
    case SectionKilometersRole: return roundedKilometers(section.kilometers);
    case DateTextRole: return kGermanDateFormat().format(entry.date.toLocal());
    case WaypointsTextRole: return entry.waypoints.join(u" - "_qs);
    case CarNameRole: {
      const V2LogbookCar* car = byId(cards_.logbook->cars, entry.carID);
      return car ? LogbookCarExtension::displayName(*car) : QString();
    }
    case CompanionNameRole: {
      const V2LogbookCompanion* companion = byId(cards_.logbook->companions, entry.companionID);
      return companion ? LogbookCompanionExtension::name(*companion) : QString();
    }
    case InvalidRole: return entry.invalid;
    case InvalidReasonRole: return entry.invalidReason.value_or(models::Text()).toString();
    case MissingSignaturesRole: return missingSignatures(entry);
    case CompanionFirstnameRole: {
      const V2LogbookCompanion* companion = byId(cards_.logbook->companions, entry.companionID);
      return companion ? companion->firstname : QString();
    }
    case KilometersRole: return roundedKilometers(LogbookEntryCalculations::totalKilometers(entry));
    case ZeroKilometersRole: return LogbookEntryCalculations::totalKilometers(entry) == 0;
    case RoadConditionRole: return entry.roadConditions.empty() ? QString() : entry.roadConditions.front();
    case TopRadiusRole: return row.firstInSection ? kOuterRadius : kInnerRadius;
    case BottomRadiusRole: return row.lastInSection ? kOuterRadius : kInnerRadius;
    case CompletedRole: return section.kind == LogbookSectionKind::closed;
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
