#pragma once
// The logbook tab's drive cards, one row per card in list order, grouped into sections: first
// the drives that fall into no segment ("Weitere Fahrten"), then the segments newest first. Each
// row carries its section's header figures, its corner radii and whether its segment is closed.
// The store notifies on every write, so a rebuild only points at the drives of the logbook it
// keeps, and the texts are made when the view asks for a card.

#include "widgets/nuvra/rows_list_model.h"

#include "models/v2_logbook.h"
#include "models/v2_logbook_entry.h"

#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace morvik {

enum class LogbookSectionKind { others, closed, open };

struct LogbookSection {
  LogbookSectionKind kind = LogbookSectionKind::open;
  const V2LogbookInspectionTrip* trip = nullptr;  // null for the other drives
  double kilometers = 0;

  bool operator==(const LogbookSection&) const = default;
};

struct LogbookCardRow {
  const V2LogbookEntry* entry = nullptr;
  int section = 0;  // "s0", "s1", … in list order
  bool firstInSection = false;
  bool lastInSection = false;

  bool operator==(const LogbookCardRow&) const = default;
};

// The cards of one rebuild and the logbook they point into, which they keep.
struct LogbookCardRows {
  std::shared_ptr<const V2Logbook> logbook;
  std::vector<LogbookSection> sections;
  std::vector<LogbookCardRow> rows;

  std::size_t size() const { return rows.size(); }
  bool operator==(const LogbookCardRows&) const = default;
};

// Whole kilometres, halves away from zero.
QString roundedKilometers(double kilometers);

// The card rows of the given drives (already filtered) of the logbook.
LogbookCardRows logbookCardRows(std::shared_ptr<const V2Logbook> logbook,
                                const std::vector<const V2LogbookEntry*>& entries);

class LogbookTabModel : public RowsListModel {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  // A section's header re-reads this on every change of the rows: a header the list keeps (the
  // pinned one, or one whose section stays) shows the new figures too.
  Q_PROPERTY(QVariantMap headers READ headers NOTIFY headersChanged)

 public:
  enum Role {
    EntryIdRole = Qt::UserRole + 1,
    SectionRole,
    SectionKindRole,
    SectionTitleRole,
    SectionKilometersRole,
    DateTextRole,
    WaypointsTextRole,
    CarNameRole,
    CompanionNameRole,
    InvalidRole,
    InvalidReasonRole,
    // The card's line on missing signatures, or empty.
    MissingSignaturesRole,
    KilometersRole,
    ZeroKilometersRole,
    RoadConditionRole,
    TopRadiusRole,
    BottomRadiusRole,
    CompletedRole,
  };

  // The cards' texts follow a change of the language.
  explicit LogbookTabModel(QObject* parent = nullptr);

  void setRows(LogbookCardRows rows);
  int count() const { return int(cards_.rows.size()); }

  // Each section's header by its name: {kind: "others" | "closed" | "open", title, kilometers}.
  QVariantMap headers() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();
  void headersChanged();

 private:
  LogbookCardRows cards_;
};

}  // namespace morvik
