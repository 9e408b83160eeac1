/*
 * Keeps the state of a logbook export choice: the cloned student and logbook, values pointing into
 * that clone, the chosen kind and the ticks. Changing the kind or a tick rebuilds the visible rows
 * from values_ and then emits changed(), so rows and enable state are refreshed together.
 * download() composes a request from this state and passes it to the export runner.
 */
#include "export_dialog_controller.h"

#include "models/runtime/date_time.h"

#include <algorithm>

namespace morvik {

QVariant ExportValueRows::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const Row& row = rows_[std::size_t(index.row())];
  if (role == TitleRole) return row.title;
  if (role == TickedRole) return row.ticked;
  return {};
}

QHash<int, QByteArray> ExportValueRows::roleNames() const { return {{TitleRole, "title"}, {TickedRole, "ticked"}}; }

ExportDialogController::ExportDialogController(QObject* parent)
    : ExportDialogController(ApiProvider::instance(), LogbookExports::instance(), parent) {}

ExportDialogController::ExportDialogController(ApiProvider& store, LogbookExports& exports, QObject* parent)
    : QObject(parent), exports_(exports) {
  if (store.student()) student_ = store.student()->clone();
  if (store.logbook()) {
    // values_ holds pointers into logbook_, so the clone must be stored first and stay unmodified
    // for as long as values or ticks are in use.
    logbook_ = store.logbook()->clone();
    values_ = exportValuesOf(*logbook_);
  }
}

QStringList ExportDialogController::typeLabels() {
  QStringList labels;
  for (const ExportType type : kExportTypes) labels << exportTypeLabel(type);
  return labels;
}

void ExportDialogController::selectType(int type) {
  const ExportType chosen = type >= 0 && type < int(std::size(kExportTypes)) ? kExportTypes[type] : ExportType::all;
  if (chosen == type_) return;
  type_ = chosen;
  selected_.clear();
  updateRows();
}

void ExportDialogController::toggle(int row) {
  // Filtered the same way as in updateRows(), so a row number from the view picks the value shown
  // there.
  const std::vector<ExportValue> shown = valuesForType(values_, type_);
  if (row < 0 || row >= int(shown.size())) return;
  const ExportValue& value = shown[std::size_t(row)];
  if (const auto ticked = std::find(selected_.begin(), selected_.end(), value); ticked != selected_.end())
    selected_.erase(ticked);
  else
    selected_.push_back(value);
  updateRows();
}

void ExportDialogController::updateRows() {
  std::vector<ExportValueRows::Row> rows;
  for (const ExportValue& value : valuesForType(values_, type_))
    rows.push_back({titleForValue(type_, value), std::find(selected_.begin(), selected_.end(), value) != selected_.end()});
  rows_.setRows(std::move(rows));
  emit changed();
}

// Requires student_ to be set; download() tests that before calling.
ExportRequest ExportDialogController::request() const {
  return composeExport(type_, selected_, *student_, DateTime::now().toLocal().toQDateTime().date());
}

void ExportDialogController::download() {
  if (!student_ || !canDownload()) return;
  exports_.start(request());
}

}  // namespace morvik

#include "moc_export_dialog_controller.cpp"
