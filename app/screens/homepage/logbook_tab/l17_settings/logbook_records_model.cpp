/*
 * Serves id, title and subtitle rows to QML: setRows swaps the whole list through the base's
 * replaceRows, and views read it back through rowCount, data and the role names.
 */
#include "logbook_records_model.h"

namespace morvik {

void LogbookRecordsModel::setRows(std::vector<LogbookRecordRow> rows) {
  if (replaceRows(rows_, std::move(rows))) emit countChanged();
}

int LogbookRecordsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant LogbookRecordsModel::data(const QModelIndex& index, int role) const {
  // checkIndex also turns away a row past the end, so the access below stays in range.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const LogbookRecordRow& row = rows_[std::size_t(index.row())];
  switch (role) {
    case IdRole: return row.id;
    case TitleRole: return row.title;
    case SubtitleRole: return row.subtitle;
    default: return {};
  }
}

QHash<int, QByteArray> LogbookRecordsModel::roleNames() const {
  return {{IdRole, "recordId"}, {TitleRole, "title"}, {SubtitleRole, "subtitle"}};
}

}  // namespace morvik

#include "moc_logbook_records_model.cpp"
