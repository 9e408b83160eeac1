#pragma once
// The export runs after its dialog has closed, so it outlives it: this one process-wide runner
// asks for the document, offers it to the save dialog and tells the outcome. The root view shows
// its snack bars and hands its failures to the central error dialog.

#include "export_selection.h"
#include "provider/api/api_provider.h"
#include "utils/launch/pdf_saving.h"
#include "widgets/nuvra/action_controller.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

namespace morvik {

class LogbookExports : public morvik::ActionController {  // qualified for the QML type registrar
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using Save = std::function<QCoro::Task<PdfSaveOutcome>(std::optional<QByteArray>, QString)>;

  LogbookExports(ApiProvider& store, Save save, QObject* parent = nullptr);
  static LogbookExports& instance();
  static LogbookExports* create(QQmlEngine*, QJSEngine*);

  // Starts one export; another may start while it runs.
  void start(ExportRequest request);

 signals:
  void snackbarRequested(const QString& text);

 private:
  QCoro::Task<> run(ExportRequest request);

  ApiProvider& store_;
  Save save_;
};

}  // namespace morvik
