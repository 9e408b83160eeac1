/*
 * Registers the font files of family folders with Qt, searching and loading them on a worker
 * thread. Both entry points share the set of registered names and update it before the worker
 * starts, so a folder already taken by one is skipped by the other.
 */
#include "bundled_fonts.h"

#include "startup_logging.h"
#include "utils/config/asset_bundle.h"

#include <QCoroFuture>
#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QtConcurrent>

namespace morvik {
namespace {

void registerFiles(const QStringList& folders) {
  for (const QString& folder : folders) {
    QDirIterator it(folder, {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString file = it.next();
      // A negative id means Qt could not load the file; the remaining files are still tried.
      if (QFontDatabase::addApplicationFont(file) < 0) qCWarning(lcStartup) << "Font not loaded:" << file;
    }
  }
}

}  // namespace

QCoro::Task<> BundledFonts::registerFamily(QString family) {
  // "Open Dyslexic" becomes the folder name "OpenDyslexic".
  const QString name = family.remove(u' ');
  if (name.isEmpty() || registered_.contains(name) || !QDir(folder_).exists(name)) co_return;
  // Marked before the wait, so a second call during the loading returns at once, without waiting
  // for the files.
  registered_.insert(name);
  QFuture<void> done = QtConcurrent::run(registerFiles, QStringList{folder_ + u'/' + name});
  co_await done;
}

QCoro::Task<> BundledFonts::registerTheRest() {
  QStringList folders;
  for (const QString& name : QDir(folder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (registered_.contains(name)) continue;
    registered_.insert(name);
    folders.append(folder_ + u'/' + name);
  }
  if (folders.isEmpty()) co_return;
  QFuture<void> done = QtConcurrent::run(registerFiles, folders);
  co_await done;
}

BundledFonts& appBundledFonts() {
  static BundledFonts fonts(AssetBundle::app().root() + QStringLiteral("/assets/fonts"));
  return fonts;
}

}  // namespace morvik
