#include "save_file_dialog_bridge.h"

#include <QCoroSignal>

namespace morvik {

SaveFileDialogBridge::SaveFileDialogBridge(QObject* parent) : QObject(parent) { setSaveFileDialog(this); }

SaveFileDialogBridge::~SaveFileDialogBridge() {
  if (saveFileDialog() == this) setSaveFileDialog(nullptr);
}

QCoro::Task<std::optional<QString>> SaveFileDialogBridge::askSavePlace(QString suggestedName, QString mimeType) {
  while (asking_) co_await qCoro(this, &SaveFileDialogBridge::turnEnded);
  asking_ = true;
  emit asked(suggestedName, mimeType);
  const QString place = co_await qCoro(this, &SaveFileDialogBridge::answered);
  asking_ = false;
  emit turnEnded();
  if (place.isEmpty()) co_return std::nullopt;
  co_return place;
}

void SaveFileDialogBridge::answer(const QUrl& place) {
  emit answered(place.isLocalFile() ? place.toLocalFile() : place.toString());
}

}  // namespace morvik
