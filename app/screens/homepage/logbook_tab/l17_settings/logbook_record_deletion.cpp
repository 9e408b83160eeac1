/*
 * Starts the deletion of a logbook car or companion for QML and returns without waiting for it. A
 * failure is logged and passed on through the shared LogbookWriteFailures signal.
 */
#include "logbook_record_deletion.h"

#include "logbook_write_failures.h"
#include "provider/api/api_provider.h"
#include "request_failure_report.h"

#include <QLoggingCategory>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcRecordDeletion, "morvik.logbook.records", QtInfoMsg)

namespace morvik {

namespace {

// Awaiting the deletion inside the try block is what brings its exception to this handler.
QCoro::Task<> reportingFailures(QCoro::Task<> deletion) {
  try {
    co_await std::move(deletion);
  } catch (const std::exception& failure) {
    qCWarning(lcRecordDeletion) << "The deletion failed:" << failure.what();
    emit LogbookWriteFailures::instance().failed(failureForQml(failure));
  }
}

}  // namespace

LogbookRecordDeletion::LogbookRecordDeletion(ApiProvider& store, QObject* parent) : QObject(parent), store_(store) {}

LogbookRecordDeletion* LogbookRecordDeletion::create(QQmlEngine*, QJSEngine*) {
  static auto* deletion = new LogbookRecordDeletion(ApiProvider::instance());
  // The one static instance is handed out on each call, so the QML engine must not take ownership
  // and delete it.
  QQmlEngine::setObjectOwnership(deletion, QQmlEngine::CppOwnership);
  return deletion;
}

void LogbookRecordDeletion::deleteCar(const QString& carId) {
  // The id is kept in the task: the store's call holds it by reference while it waits.
  reportingFailures([](ApiProvider& store, QString id) -> QCoro::Task<> {
    co_await store.deleteV2StudentLogbookCar(id);
  }(store_, carId));
}

void LogbookRecordDeletion::deleteCompanion(const QString& companionId) {
  // The lambda captures nothing, since its closure is gone after this statement while the
  // coroutine may still wait; parameters are copied into the coroutine instead.
  reportingFailures([](ApiProvider& store, QString id) -> QCoro::Task<> {
    co_await store.deleteV2StudentLogbookCompanion(id);
  }(store_, companionId));
}

}  // namespace morvik

#include "moc_logbook_record_deletion.cpp"
