#include "view_controller.h"

#include <QDir>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QTimer>

Q_LOGGING_CATEGORY(lcEngine, "morvik.host.engine", QtInfoMsg)

ViewController::ViewController(const host::EngineBundle& bundle, const QString& programFolder, QQuickWindow* window)
    : bundle_(bundle), programFolder_(programFolder), window_(window) {
  for (const std::string& argument : bundle_.entryPointArguments) arguments_.append(QString::fromStdString(argument));
}

ViewController::~ViewController() {
  // The root view belongs to the engine; it goes before the engine and the library.
  const QList<QQuickItem*> items = window_->contentItem()->childItems();
  for (QQuickItem* item : items) {
    if (QQmlEngine::contextForObject(item) && qmlEngine(item) == engine_.get()) delete item;
  }
  engine_.reset();
}

QString ViewController::resolve(const std::string& relativePath) const {
  QString path = QString::fromStdString(relativePath);
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return QDir(programFolder_).filePath(path);
}

bool ViewController::create() {
  engine_ = std::make_unique<QQmlEngine>();
  plugins_ = new PluginRegistry(engine_.get());
  library_ = std::make_unique<AppLibrary>(resolve(bundle_.appLibrary));
  if (!library_->load()) {
    qCWarning(lcEngine).noquote() << "app library:" << library_->errorString();
    return false;
  }
  return true;
}

bool ViewController::run() {
  AppEntryContext context{engine_.get(), window_, arguments_, plugins_};
  if (library_->entry()(&context) != 0) return false;
  return true;
}

void ViewController::forceRedraw() {
  window_->update();
  QObject::connect(
      window_, &QQuickWindow::frameSwapped, window_, [] { qCDebug(lcEngine) << "first frame"; },
      Qt::SingleShotConnection);
  // A start-up step that waits (a keyring answer, say) puts the view in later; the window is
  // shown with its view, never empty.
  QQuickItem* content = window_->contentItem();
  if (!content->childItems().isEmpty()) {
    viewIsIn();
  } else {
    QObject::connect(content, &QQuickItem::childrenChanged, window_, [this] { viewIsIn(); }, Qt::SingleShotConnection);
  }
}

void ViewController::viewIsIn() {
  // The next turn of the event loop: the root view's bindings have settled by then.
  QTimer::singleShot(0, window_, [this] {
    qCDebug(lcEngine) << "view ready";
    if (auto callback = std::exchange(nextFrame_, nullptr)) callback();
  });
}
