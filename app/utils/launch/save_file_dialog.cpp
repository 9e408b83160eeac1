/*
 * Keeps the pointer to the current save dialog and turns typed names into full paths whose file
 * name fits the byte limit.
 */
#include "save_file_dialog.h"

#include <QDir>
#include <QFileInfo>

namespace morvik {
namespace {
// Not owned: whoever registers a dialog must clear this before destroying it.
SaveFileDialog* registered = nullptr;
}  // namespace

SaveFileDialog* saveFileDialog() { return registered; }
void setSaveFileDialog(SaveFileDialog* dialog) { registered = dialog; }

QString cappedFileName(const QString& name, const QString& suffix) {
  // The limit counts UTF-8 bytes, not characters: with ".pdf" 196 bytes remain for the base.
  const qsizetype room = kMaxFileNameBytes - suffix.toUtf8().size();
  QString base = name;
  while (base.toUtf8().size() > room) {
    base.chop(1);
    // A high surrogate left at the end is half a character, so it goes too.
    if (!base.isEmpty() && base.back().isHighSurrogate()) base.chop(1);
  }
  return base + suffix;
}

QString savePlaceOf(const QString& typed, const QString& folder, const QString& mimeType) {
  QString path = typed.trimmed();
  if (path == u"~" || path.startsWith(u"~/")) path = QDir::homePath() + path.mid(1);
  // No name: the folder alone, which is no place to save.
  if (path.isEmpty() || path.endsWith(u'/')) return QDir::cleanPath(QDir(folder).filePath(path)) + u'/';
  // filePath() returns an absolute path unchanged, so `folder` matters only for relative ones.
  const QFileInfo place(QDir(folder).filePath(path));
  QString name = place.fileName();
  const bool pdf = mimeType == u"application/pdf";
  QString suffix;
  if (pdf && name.endsWith(u".pdf", Qt::CaseInsensitive)) {
    suffix = name.right(4);
    name.chop(4);
  } else if (pdf) {
    suffix = u".pdf"_qs;
  }
  return QDir::cleanPath(QDir(place.path()).filePath(cappedFileName(name, suffix)));
}

}  // namespace morvik
