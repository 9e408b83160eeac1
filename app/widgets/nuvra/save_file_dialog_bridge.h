#pragma once
// The window's save-as dialog behind the save-dialog seam: an ask goes to the view, which opens
// its file dialog and answers with the chosen place (empty when cancelled). Asks take turns, so
// each answer goes to its own ask. Registered as the process's dialog while it lives.

#include "utils/launch/save_file_dialog.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class SaveFileDialogBridge : public QObject, public SaveFileDialog {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit SaveFileDialogBridge(QObject* parent = nullptr);
  ~SaveFileDialogBridge() override;

  QCoro::Task<std::optional<QString>> askSavePlace(QString suggestedName, QString mimeType) override;
  Q_INVOKABLE void answer(const QUrl& place);

 signals:
  void asked(const QString& suggestedName, const QString& mimeType);
  void answered(const QString& place);
  void turnEnded();

 private:
  bool asking_ = false;
};

}  // namespace morvik
