#pragma once
// The logbook tab's drive cards, one row per card in list order, grouped into sections: first
// the drives that fall into no segment ("Weitere Fahrten"), then the segments newest first. Each
// row carries its section's header figures, its corner radii and whether its segment is closed.
// The store notifies on every write, so a rebuild keeps the drive's own values and the texts
// are made when the view asks for a card.

#include "widgets/nuvra/rows_list_model.h"

#include "models/v2_logbook.h"
#include "models/v2_logbook_entry.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace morvik {

enum class LogbookSectionKind { others, closed, open };

struct LogbookCardRow {
  QString entryId;
  QString section;  // "s0", "s1", … in list order
  LogbookSectionKind sectionKind = LogbookSectionKind::open;
  QString sectionTitle;       // the trip's designation; empty for the other drives
  QString sectionKilometers;  // rounded
  DateTime date;
  QStringList waypoints;
  QString carName;        // empty: no car found
  QString companionName;  // empty: no companion found
  bool invalid = false;
  QString invalidReason;
  // "both", "companion", "student" or empty: whose signature is missing
  QString missingSignatures;
  QString companionFirstname;  // of the companion found; empty when none
  double kilometerValue = 0;
  bool zeroKilometers = false;
  QString roadCondition;  // first road-condition key, empty when none
  int topRadius = 4;
  int bottomRadius = 4;
  bool completed = false;

  QString dateText() const;  // local time, "dd.MM.yyyy HH:mm"
  QString waypointsText() const;
  QString kilometers() const;  // rounded

  bool operator==(const LogbookCardRow&) const = default;
};

// Whole kilometres, halves away from zero.
QString roundedKilometers(double kilometers);

// The card rows of the given drives (already filtered) of the logbook.
std::vector<LogbookCardRow> logbookCardRows(const V2Logbook& logbook, const std::vector<const V2LogbookEntry*>& entries);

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
    MissingSignaturesRole,
    CompanionFirstnameRole,
    KilometersRole,
    ZeroKilometersRole,
    RoadConditionRole,
    TopRadiusRole,
    BottomRadiusRole,
    CompletedRole,
  };

  using RowsListModel::RowsListModel;

  void setRows(std::vector<LogbookCardRow> rows);
  const std::vector<LogbookCardRow>& rows() const { return rows_; }
  int count() const { return int(rows_.size()); }

  // Each section's header by its name: {kind: "others" | "closed" | "open", title, kilometers}.
  QVariantMap headers() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();
  void headersChanged();

 private:
  std::vector<LogbookCardRow> rows_;
};

}  // namespace morvik
