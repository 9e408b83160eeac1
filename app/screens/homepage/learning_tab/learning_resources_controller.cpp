/*
 * Lists the resources of one exam model and answers a tap by downloading a PDF or pushing the
 * resource's page. Choosing the exam model fixes the ids; a later store change only rebuilds the
 * rows from them, so titles and viewed marks stay current while no new resource joins the list.
 */
#include "learning_resources_controller.h"

#include "learning_resource_rules.h"
#include "pdf_saving.h"

#include "intl_localizations.h"
#include "provider/api/api_provider.h"
#include "utils/navigation/app_navigator.h"
#include "utils/navigation/navigator.h"
#include "utils/navigation/page_route.h"

#include <stdexcept>

namespace morvik {
namespace {

// Address and name are copies, so they stay valid across the awaits even if the store replaces the
// file they were read from.
QCoro::Task<> downloadPdf(ApiProvider& store, QString address, QString name) {
  const std::optional<QByteArray> bytes = co_await store.api().getBinary(address);
  if (!bytes) throw std::runtime_error("the document is empty");
  co_await downloadAndSavePdf(*bytes, name);
}

}  // namespace

LearningResourcesController::LearningResourcesController(QObject* parent)
    : LearningResourcesController(ApiProvider::instance(), parent) {}

LearningResourcesController::LearningResourcesController(ApiProvider& store, QObject* parent)
    : ActionController(parent), store_(store), resources_({"title", "icon", "viewed"}) {
  connect(&store_, &ApiProviderBase::changed, this, &LearningResourcesController::refresh);
}

void LearningResourcesController::setExamModelId(int id) {
  // The id starts at 0, so setting 0 first changes nothing and the list stays empty.
  if (id == examModelId_) return;
  examModelId_ = id;
  resourceIds_.clear();
  for (const V2LearningResource* resource : resourcesOfExamModel(store_.learningResources(), examModelId_))
    resourceIds_.append(resource->id);
  refresh();
  emit changed();
}

void LearningResourcesController::refresh() {
  std::vector<GoalRowsModel::Row> rows;
  // Rebuilt together with the rows so that both share their indexes. With ids a, b, c and b gone
  // from the store, row 1 is c in both, whereas resourceIds_ would give b.
  shownIds_.clear();
  for (const QString& id : resourceIds_) {
    if (const V2LearningResource* resource = store_.editableLearningResource(id)) {
      rows.push_back({resource->displayName, int(resourceIcon(*resource)), resource->viewed});
      shownIds_.append(id);
    }
  }
  resources_.setRows(std::move(rows));
}

void LearningResourcesController::open(int row) {
  if (row < 0 || row >= shownIds_.size()) return;
  const V2LearningResource* resource = store_.editableLearningResource(shownIds_[row]);
  if (!resource) return;
  if (const V2File* pdf = singlePdfFile(*resource)) {
    emit snackbarRequested(IntlLocalizations::i18n(QStringLiteral("Dokument wird geladen...")));
    runAction(downloadPdf(store_, pdf->url, pdf->name), "downloading a document");
    return;
  }
  NuvraApp::context(navigator_).push(materialPageRoute(QStringLiteral("LearningResourceScreen"), {{u"resourceId"_qs, resource->id}}));
}

}  // namespace morvik

#include "moc_learning_resources_controller.cpp"
