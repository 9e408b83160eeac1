/*
 * Groups filtered drives into sections and serves them as card rows. logbookCardRows builds the
 * sections and rows as pointers into a logbook and stores that logbook with them; setRows takes
 * the bundle over, and data() and headers() make the texts from it on demand. Rows refer to their
 * section by its position, which also gives the name "s0", "s1" that joins a card to its header.
 */
#include "logbook_tab_model.h"

#include "intl_localizations.h"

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

// The inspection trip as the back-end names it in German ("1. Ausbildungsfahrt").
QString tripTitle(const LogbookSection& section) {
  return section.trip ? IntlLocalizations::i18nKnown(section.trip->designation) : QString();
}

// The entry's car or companion, or null when the logbook holds none with its id.
template <class T>
const T* byId(const std::vector<T>& items, const std::optional<QString>& id) {
  // A drive without an id matches nothing, which callers treat like an id the logbook doesn't
  // hold.
  if (!id) return nullptr;
  for (const T& item : items)
    if (item.id == *id) return &item;
  return nullptr;
}

// The card's line on missing signatures; the companion by first name when the logbook has them.
QString missingSignatures(const V2LogbookEntry& entry, const V2LogbookCompanion* companion) {
  const bool studentMissing = !entry.signatureStudent;
  const bool companionMissing = !entry.signatureCompanion;
  // Both missing has to be tested first, or the companion's line below would hide that the
  // student's signature is missing too.
  if (studentMissing && companionMissing) return IntlLocalizations::i18n(u"Unterschriften fehlen"_qs);
  if (companionMissing) {
    const bool named = companion && !LogbookCompanionExtension::name(*companion).isEmpty();
    return IntlLocalizations::i18n(u"Unterschrift von {companion} fehlt"_qs,
                                   {{u"companion"_qs, named ? companion->firstname : IntlLocalizations::i18n(u"Begleiter"_qs)}});
  }
  if (studentMissing) return IntlLocalizations::i18n(u"Deine Unterschrift fehlt"_qs);
  return {};
}

}  // namespace

LogbookTabModel::LogbookTabModel(QObject* parent) : RowsListModel(parent) {
  // The lambda keeps the last language it saw, so a stream event that repeats it causes no update.
  IntlLocalizations::stream().listen(this, [this, language = IntlLocalizations::stream().latest()](
                                               const IntlLocale& locale) mutable {
    if (language == locale) return;
    language = locale;
    // With no rows, index(count() - 1) would be index(-1), which is invalid, so an empty model
    // emits nothing.
    if (count() > 0) emit dataChanged(index(0), index(count() - 1), {MissingSignaturesRole});
  });
}

// 12.5 gives "13" and 12.4 gives "12". The integer cast matters for large values: QString::number
// on a double of 1234567 would print "1.23457e+06".
QString roundedKilometers(double kilometers) { return QString::number(qint64(std::round(kilometers))); }

LogbookCardRows logbookCardRows(std::shared_ptr<const V2Logbook> logbook,
                                const std::vector<const V2LogbookEntry*>& entries) {
  LogbookCardRows cards;
  cards.rows.reserve(entries.size());
  // Adds the drives to the last section, so the section must be pushed before each call. Of three
  // drives the first gets firstInSection and the third lastInSection; a single drive gets both.
  const auto addRows = [&cards](const std::vector<const V2LogbookEntry*>& drives) {
    const int section = int(cards.sections.size()) - 1;
    for (std::size_t i = 0; i < drives.size(); ++i)
      cards.rows.push_back({drives[i], section, i == 0, i + 1 == drives.size()});
  };
  std::vector<SplitLogbookList> lists = V2LogbookExtension::splitLogbookEntriesIntoLists(*logbook, entries);

  // The drives no segment holds lead, newest first, with their own kilometres.
  std::size_t segmented = 0;
  for (const auto& list : lists) segmented += list.entries.size();
  // With 5 drives given and lists of 2 and 1, segmented is 3, so two drives are left over and need
  // the section of their own. When the counts agree that section isn't created, and the first
  // segment becomes "s0".
  if (segmented < entries.size()) {
    std::vector<const V2LogbookEntry*> inLists;
    inLists.reserve(segmented);
    for (const auto& list : lists) inLists.insert(inLists.end(), list.entries.begin(), list.entries.end());
    // Sorted by address, as binary_search needs: a drive is recognised by its pointer, not by its
    // content.
    std::sort(inLists.begin(), inLists.end());
    // The reference points into the vector and would dangle if it grew, so the segments' sections
    // are pushed only after this block is done with it.
    LogbookSection& others = cards.sections.emplace_back(LogbookSection{LogbookSectionKind::others, nullptr, 0.0});
    std::vector<const V2LogbookEntry*> drives;
    for (const V2LogbookEntry* entry : entries) {
      if (std::binary_search(inLists.begin(), inLists.end(), entry)) continue;
      drives.push_back(entry);
      // An invalid drive still gets its card but adds nothing to the header's sum.
      if (!entry->invalid) others.kilometers += LogbookEntryCalculations::totalKilometers(*entry);
    }
    std::stable_sort(drives.begin(), drives.end(),
                     [](const V2LogbookEntry* a, const V2LogbookEntry* b) { return b->date < a->date; });
    addRows(drives);
  }
  for (const auto& list : lists) {
    // A trip with a date is closed, one without is open. The kilometres are the trip's own figure,
    // not a sum over the shown drives, so filtering doesn't change them; a missing figure counts
    // as 0.
    cards.sections.push_back({list.trip->date ? LogbookSectionKind::closed : LogbookSectionKind::open, list.trip,
                              list.trip->totalKilometers.value_or(0.0)});
    addRows(list.entries);
  }
  // Moved last, since the splitting above still reads through this pointer. The cards then share
  // ownership, which keeps the drives behind the row pointers alive.
  cards.logbook = std::move(logbook);
  return cards;
}

void LogbookTabModel::setRows(LogbookCardRows rows) {
  // The comparison is by pointer: the same logbook with the same filter result stops here, while a
  // new logbook object with equal content is still taken over.
  if (rows == cards_) return;
  const bool recounted = replaceRows(cards_, std::move(rows));
  emit headersChanged();
  if (recounted) emit countChanged();
}

QVariantMap LogbookTabModel::headers() const {
  QVariantMap headers;
  for (const LogbookCardRow& row : cards_.rows) {
    const QString name = u's' + QString::number(row.section);
    // Rows of one section repeat its name, so its first row makes the header. A section without
    // rows gets none.
    if (headers.contains(name)) continue;
    const LogbookSection& section = cards_.sections[std::size_t(row.section)];
    headers.insert(name, QVariantMap{{u"kind"_qs, kindKey(section.kind)},
                                     {u"title"_qs, tripTitle(section)},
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
    // Must be spelled like the keys in headers(), by which a section's header finds its figures.
    case SectionRole: return QString(u's' + QString::number(row.section));
    case SectionKindRole: return kindKey(section.kind);
    case SectionTitleRole: return tripTitle(section);
    case SectionKilometersRole: return roundedKilometers(section.kilometers);
    // Converted to local time first, as the day can differ: 23:30 UTC is already the next day in
    // Germany.
    case DateTextRole: return kGermanDateFormat().format(entry.date.toLocal());
    case WaypointsTextRole: return entry.waypoints.join(u" - "_qs);
    case CarNameRole: {
      const V2LogbookCar* car = byId(cards_.logbook->cars, entry.carID);
      // An id the logbook no longer holds gives an empty name, and the card remains.
      return car ? LogbookCarExtension::displayName(*car) : QString();
    }
    case CompanionNameRole: {
      const V2LogbookCompanion* companion = byId(cards_.logbook->companions, entry.companionID);
      return companion ? LogbookCompanionExtension::name(*companion) : QString();
    }
    case InvalidRole: return entry.invalid;
    case InvalidReasonRole: return IntlLocalizations::i18nKnown(entry.invalidReason.value_or(models::Text()));
    case MissingSignaturesRole: return missingSignatures(entry, byId(cards_.logbook->companions, entry.companionID));
    case KilometersRole: return roundedKilometers(LogbookEntryCalculations::totalKilometers(entry));
    // Tests the exact figure, not the rounded one: 0.4 km reads "0" on the card but is not zero
    // here.
    case ZeroKilometersRole: return LogbookEntryCalculations::totalKilometers(entry) == 0;
    // The card has room for one condition, the first listed; front() on an empty list would be
    // undefined.
    case RoadConditionRole: return entry.roadConditions.empty() ? QString() : entry.roadConditions.front();
    // A section's outer corners get 12 and those between its cards 4; a lone card is first and
    // last and gets 12 at both ends.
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
          {KilometersRole, "kilometers"},
          {ZeroKilometersRole, "zeroKilometers"},
          {RoadConditionRole, "roadCondition"},
          {TopRadiusRole, "topRadius"},
          {BottomRadiusRole, "bottomRadius"},
          {CompletedRole, "completed"}};
}

}  // namespace morvik

#include "moc_logbook_tab_model.cpp"
