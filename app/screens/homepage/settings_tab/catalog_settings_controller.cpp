/*
 * Turns the store's question catalogues into one flat list of heading and version rows, and sends
 * the learner's choice of a version to the server. The list is built anew on every store change,
 * on a switch of compact mode and on refresh(); no code patches a single row. A choice only raises
 * the choosing flag and starts a request: the selected mark moves when a later rebuild reads it
 * from the store. The request runs as a coroutine that may outlast the controller.
 */
#include "catalog_settings_controller.h"

#include "settings_rules.h"

#include "models/v2_exam_model.h"
#include "models/v2_question_catalog_version.h"

#include <QPointer>

namespace morvik {

QVariant CatalogRowsModel::data(const QModelIndex& index, int role) const {
  // An index of another model or past the last row gives an empty QVariant, which keeps the
  // unchecked access to rows_ below in range.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const Row& row = rows_[size_t(index.row())];
  switch (role) {
    case HeadingRole:
      return row.heading;
    case CatalogIdRole:
      return row.catalogId;
    case VersionIdRole:
      return row.versionId;
    case TextRole:
      return row.text;
    case ModulesRole:
      return row.modules;
    case ModuleCountRole:
      return row.moduleCount;
    case SubtitleRole:
      return row.subtitle;
    case ValidFromRole:
      return row.validFrom;
    case SelectedRole:
      return row.selected;
  }
  return {};
}

QHash<int, QByteArray> CatalogRowsModel::roleNames() const {
  return {{HeadingRole, "heading"},     {CatalogIdRole, "catalogId"},     {VersionIdRole, "versionId"},
          {TextRole, "text"},           {ModulesRole, "modules"},         {ModuleCountRole, "moduleCount"},
          {SubtitleRole, "subtitle"},   {ValidFromRole, "validFrom"},     {SelectedRole, "selected"}};
}

void CatalogRowsModel::setRows(std::vector<Row> rows) { replaceRows(rows_, std::move(rows)); }

CatalogSettingsController::CatalogSettingsController(QObject* parent)
    : CatalogSettingsController(ApiProvider::instance(), parent) {}

CatalogSettingsController::CatalogSettingsController(ApiProvider& store, QObject* parent)
    : ActionController(parent), store_(store) {
  connect(&store_, &ApiProviderBase::changed, this, &CatalogSettingsController::update);
  update();
}

void CatalogSettingsController::setCompact(bool compact) {
  if (compact == compact_) return;
  compact_ = compact;
  update();
}

void CatalogSettingsController::update() {
  // Read once, so that all catalogues of one rebuild are judged against the same moment.
  const DateTime now = DateTime::now();
  std::vector<CatalogRowsModel::Row> rows;
  for (const V2QuestionCatalog& catalog : store_.questionCatalogs()) {
    // Drops the heading together with its versions: a catalogue with 0 or 1 versions is skipped,
    // one with 2 is kept.
    if (compact_ && catalog.versions.size() < 2) continue;
    CatalogRowsModel::Row heading;
    heading.heading = true;
    heading.catalogId = catalog.id;
    heading.text = catalog.designation;
    QStringList modules;
    for (const V2ExamModel& model : catalog.examModels)
      if (const std::optional<QString> abbreviation = store_.localize(model.abbreviations)) modules << *abbreviation;
    heading.modules = modules.join(u", "_qs);
    // Counts models without a localized abbreviation too, so 3 models of which one has none give
    // two names but a count of 3.
    heading.moduleCount = int(catalog.examModels.size());
    rows.push_back(std::move(heading));
    for (CatalogVersionRow& version : catalogVersionRows(catalog, now)) {
      CatalogRowsModel::Row row;
      row.catalogId = catalog.id;
      row.versionId = version.versionId;
      row.text = std::move(version.title);
      row.subtitle = std::move(version.subtitle);
      row.validFrom = std::move(version.validFrom);
      row.selected = version.selected;
      rows.push_back(std::move(row));
    }
  }
  rows_.setRows(std::move(rows));
  // Also the notify signal of `compact`, so setCompact() needs no signal of its own.
  emit changed();
}

void CatalogSettingsController::setChoosing(bool choosing) {
  if (choosing == choosing_) return;
  choosing_ = choosing;
  emit choosingChanged();
}

void CatalogSettingsController::choose(qint64 catalogId, qint64 versionId) {
  if (choosing_) return;
  // Only the version already marked as selected is held back here; a pair of ids that is not in
  // the rows is still sent.
  for (const CatalogRowsModel::Row& row : rows_.rows())
    if (!row.heading && row.catalogId == catalogId && row.versionId == versionId && row.selected) return;
  // Set before the coroutine starts, because its body runs at once up to the first suspension and
  // may already clear the flag.
  setChoosing(true);
  sendChoice(this, &store_, catalogId, versionId);
}

// Static, with a QPointer instead of `this`: the controller can be destroyed during the wait, so
// `self` is tested after it. The store is a plain pointer and has to outlive the request.
QCoro::Task<> CatalogSettingsController::sendChoice(QPointer<CatalogSettingsController> self, ApiProvider* store,
                                                    qint64 catalogId, qint64 versionId) {
  try {
    co_await store->patchV2StudentQuestionCatalog(catalogId, versionId);
  } catch (const std::exception& failure) {
    if (!self) co_return;
    self->setChoosing(false);
    self->reportFailure(failure, "choosing a catalogue version");
    co_return;
  }
  if (!self) co_return;
  self->setChoosing(false);
  emit self->chosen();
}

}  // namespace morvik

#include "moc_catalog_settings_controller.cpp"
