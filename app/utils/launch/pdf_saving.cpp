/*
 * Saves PDF bytes to a place the user picks and then tries to open the result. The coroutine
 * checks for bytes and a dialog first, waits for the user's choice, writes the file and only then
 * calls the launcher. Each early exit logs its reason and returns the matching outcome.
 */
#include "pdf_saving.h"

#include <QLoggingCategory>
#include <QSaveFile>
#include <QUrl>

#include <exception>

namespace morvik {
namespace {
Q_LOGGING_CATEGORY(lcPdf, "morvik.launch.pdf", QtInfoMsg)

QString pathOf(const QString& place) {
  return place.startsWith(u"file://") ? QUrl(place).toLocalFile() : place;
}

// Returns an empty string on success, so a failure without error text needs the fallback message.
// QSaveFile replaces the target only in commit(), which leaves an existing file intact when
// writing fails.
QString saveFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    return file.errorString().isEmpty() ? QStringLiteral("could not write %1").arg(path) : file.errorString();
  return {};
}
}  // namespace

QString suggestedPdfName(const QString& fileName) {
  QString name = fileName;
  for (QChar& character : name)
    if (character.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(character))
      character = u'_';
  // The suffix is split off before capping, so a long name loses characters from its base and
  // keeps its ending. "a/b.PDF" becomes "a_b.PDF", with the case of the suffix preserved.
  if (!name.endsWith(u".pdf", Qt::CaseInsensitive)) return cappedFileName(name, u".pdf"_qs);
  const QString suffix = name.right(4);
  name.chop(4);
  return cappedFileName(name, suffix);
}

QCoro::Task<PdfSaveOutcome> downloadAndSavePdf(std::optional<QByteArray> bytes, QString fileName,
                                               SaveFileDialog* dialog, UrlLauncher* launcher) {
  if (!bytes) {
    qCWarning(lcPdf).noquote() << "Save failed: no document";
    co_return PdfSaveOutcome::failed;
  }
  if (!dialog) dialog = saveFileDialog();
  if (!dialog) {
    qCWarning(lcPdf).noquote() << "Save failed: no save dialog for" << fileName;
    co_return PdfSaveOutcome::failed;
  }
  std::optional<QString> place;
  try {
    // The coroutine can be suspended here while the user decides, so a dialog or launcher passed
    // in must stay alive until the task ends.
    place = co_await dialog->askSavePlace(suggestedPdfName(fileName), QStringLiteral("application/pdf"));
  } catch (const std::exception& failure) {
    qCWarning(lcPdf).noquote() << "Save failed:" << failure.what();
    co_return PdfSaveOutcome::failed;
  }
  // An empty place counts as a cancel, just like none.
  if (!place || place->isEmpty()) {
    qCInfo(lcPdf).noquote() << "Saved file to path null";
    co_return PdfSaveOutcome::cancelled;
  }
  const QString path = pathOf(*place);
  if (const QString failure = saveFile(path, *bytes); !failure.isEmpty()) {
    qCWarning(lcPdf).noquote() << "Save failed:" << failure;
    co_return PdfSaveOutcome::failed;
  }
  // The file is saved whether or not a program opens it.
  const bool opened = (launcher ? *launcher : urlLauncher()).openUrl(QUrl::fromLocalFile(path));
  qCInfo(lcPdf).noquote() << (opened ? u"OpenFile: done – opened"_qs : u"OpenFile: error – no program opened "_qs + path);
  qCInfo(lcPdf).noquote() << "Saved file to path" << path;
  co_return PdfSaveOutcome::saved;
}

}  // namespace morvik
