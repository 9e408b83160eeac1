/*
 * Lets a coroutine ask for a save place while a dialog answers through signals. askSavePlace()
 * emits asked() and sleeps until answer() is called; concurrent callers take turns. The remaining
 * methods help the dialog build and check a place.
 */
#include "save_file_dialog_bridge.h"

#include "intl_localizations.h"

#include <QCoroSignal>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace morvik {

SaveFileDialogBridge::SaveFileDialogBridge(QObject* parent)
    : QObject(parent), folder_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {
  setSaveFileDialog(this);
}

SaveFileDialogBridge::~SaveFileDialogBridge() {
  // Another bridge may have registered itself since; its registration must survive.
  if (saveFileDialog() == this) setSaveFileDialog(nullptr);
}

QCoro::Task<std::optional<QString>> SaveFileDialogBridge::askSavePlace(QString suggestedName, QString mimeType) {
  while (asking_) co_await qCoro(this, &SaveFileDialogBridge::turnEnded);
  // Every waiter wakes on turnEnded, but the first to resume sets this again, and the loop sends
  // the others back to waiting.
  asking_ = true;
  emit asked(suggestedName, mimeType);
  const QString place = co_await qCoro(this, &SaveFileDialogBridge::answered);
  // Must be cleared before the signal, or the woken waiters would still find it set.
  asking_ = false;
  emit turnEnded();
  if (place.isEmpty()) co_return std::nullopt;
  co_return place;
}

void SaveFileDialogBridge::answer(const QString& place) {
  // Remembers the folder for the next typed name; an empty place means cancelled and keeps the old
  // one.
  if (!place.isEmpty()) folder_ = QFileInfo(place).absolutePath();
  emit answered(place);
}

QString SaveFileDialogBridge::placeFor(const QString& typed, const QString& mimeType) const {
  return savePlaceOf(typed, folder_, mimeType);
}

QString SaveFileDialogBridge::placeInFolder(const QUrl& folder, const QString& typed, const QString& mimeType) const {
  // Only the last part of the typed text counts: "sub/plan.pdf" becomes "plan.pdf" in the chosen
  // folder.
  return savePlaceOf(QFileInfo(typed.trimmed()).fileName(), folder.toLocalFile(), mimeType);
}

// Returns an empty string when no check objects. The name is checked first, since the later
// messages build on it.
QString SaveFileDialogBridge::problemWith(const QString& place) const {
  const QFileInfo file(place);
  if (place.endsWith(u'/') || file.fileName().isEmpty()) return IntlLocalizations::i18n(u"Gib einen Dateinamen an."_qs);
  if (file.isDir())
    return IntlLocalizations::i18n(u"„{name}“ ist ein Ordner. Gib einen Dateinamen an."_qs, {{u"name"_qs, file.fileName()}});
  if (!QFileInfo(file.absolutePath()).isDir())
    return IntlLocalizations::i18n(u"Den Ordner „{folder}“ gibt es nicht."_qs,
                                   {{u"folder"_qs, QDir::toNativeSeparators(file.absolutePath())}});
  return {};
}

QUrl SaveFileDialogBridge::folderOf(const QString& place) const {
  return QUrl::fromLocalFile(QFileInfo(place).absolutePath());
}

}  // namespace morvik

#include "moc_save_file_dialog_bridge.cpp"
