#pragma once
// The window's save-as dialog behind the save-dialog seam: an ask goes to the view, which opens
// its dialog and answers with the chosen place (empty when cancelled). The view reads here where a
// typed place saves and what keeps it from saving there, which it shows in the dialog. Asks take
// turns, so each answer goes to its own ask. Registered as the process's dialog while it lives.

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
  // The place to save under, empty when cancelled; its folder is the next ask's.
  Q_INVOKABLE void answer(const QString& place);

  // Where the typed place saves (see savePlaceOf): in the folder of the last save, else the
  // documents folder; with a folder chosen in the view, the typed name in that folder.
  Q_INVOKABLE QString placeFor(const QString& typed, const QString& mimeType) const;
  Q_INVOKABLE QString placeInFolder(const QUrl& folder, const QString& typed, const QString& mimeType) const;
  // Why nothing can be saved there ("Den Ordner … gibt es nicht."), or empty.
  Q_INVOKABLE QString problemWith(const QString& place) const;
  Q_INVOKABLE QUrl folderOf(const QString& place) const;

 signals:
  void asked(const QString& suggestedName, const QString& mimeType);
  void answered(const QString& place);
  void turnEnded();

 private:
  bool asking_ = false;
  QString folder_;
};

}  // namespace morvik
