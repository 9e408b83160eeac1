/*
 * Fetches a logbook PDF from the store and passes it to a save function, with snack bars at the
 * start and on a failed save. start() hands the coroutine run() to runAction(), so
 * ActionController tracks busy and reports exceptions from either await.
 */
#include "logbook_exports.h"

#include "intl_localizations.h"

#include <QQmlEngine>

namespace morvik {

LogbookExports::LogbookExports(ApiProvider& store, Save save, QObject* parent)
    : ActionController(parent), store_(store), save_(std::move(save)) {}

LogbookExports& LogbookExports::instance() {
  static LogbookExports exports(ApiProvider::instance(), [](std::optional<QByteArray> bytes, QString name) {
    return downloadAndSavePdf(std::move(bytes), std::move(name));
  });
  return exports;
}

LogbookExports* LogbookExports::create(QQmlEngine*, QJSEngine*) {
  // The object is a function-local static, so the QML engine must not take ownership and delete
  // it.
  QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
  return &instance();
}

void LogbookExports::start(ExportRequest request) {
  emit snackbarRequested(IntlLocalizations::i18n(u"Fahrtenbuch wird exportiert..."_qs));
  runAction(run(std::move(request)), "logbook export");
}

// The request is taken by value so that it lives in the coroutine frame; a reference could dangle
// once run() suspends.
QCoro::Task<> LogbookExports::run(ExportRequest request) {
  std::optional<QByteArray> bytes;
  switch (request.type) {
    case ExportType::all:
      bytes = co_await store_.getV2StudentLogbookRangePdf();
      break;
    case ExportType::logbookList:
      bytes = co_await store_.getV2StudentLogbookListTypePdf(request.requestText);
      break;
    case ExportType::companion:
      bytes = co_await store_.getV2StudentLogbookCompanionPdf(request.requestText);
      break;
    case ExportType::car:
      bytes = co_await store_.getV2StudentLogbookCarPdf(request.requestText);
      break;
  }
  // An empty optional is passed on as it is; of the outcomes, only failed is announced.
  const PdfSaveOutcome outcome = co_await save_(std::move(bytes), request.fileName);
  if (outcome == PdfSaveOutcome::failed) emit snackbarRequested(IntlLocalizations::i18n(u"Fahrtenbuch konnte nicht gespeichert werden"_qs));
}

}  // namespace morvik

#include "moc_logbook_exports.cpp"
