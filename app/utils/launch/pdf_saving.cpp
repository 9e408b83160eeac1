#include "pdf_saving.h"

#include <QLoggingCategory>
#include <QSaveFile>
#include <QUrl>

namespace morvik {
namespace {
Q_LOGGING_CATEGORY(lcPdf, "morvik.launch.pdf", QtInfoMsg)

QString pathOf(const QString& place) {
  return place.startsWith(u"file://") ? QUrl(place).toLocalFile() : place;
}
}  // namespace

QCoro::Task<> downloadAndSavePdf(QByteArray bytes, QString fileName, SaveFileDialog* dialog, UrlLauncher* launcher) {
  if (!dialog) dialog = saveFileDialog();
  if (!dialog) {
    qCWarning(lcPdf) << "no save dialog for" << fileName;
    co_return;
  }
  std::optional<QString> place;
  try {
    place = co_await dialog->askSavePlace(fileName, QStringLiteral("application/pdf"));
  } catch (const std::exception& failure) {
    qCWarning(lcPdf) << "the save dialog failed:" << failure.what();
    co_return;
  }
  if (!place || place->isEmpty()) co_return;
  const QString path = pathOf(*place);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    qCWarning(lcPdf) << "could not save" << path << file.errorString();
    co_return;
  }
  if (!(launcher ? *launcher : urlLauncher()).openUrl(QUrl::fromLocalFile(path)))
    qCWarning(lcPdf) << "could not open" << path;
}

}  // namespace morvik
