#pragma once
// One learning resource's page: what it shows by the resource's type, the resource marked as
// viewed when the page is first built, and the view report with the visible time when the page
// goes (a failed report is logged and dropped). The view tells whether the window is paused
// (minimised or hidden).

#include "utils/navigation/navigator.h"
#include "goal_lists.h"
#include "visible_time.h"

#include "widgets/nuvra/action_controller.h"

#include <QStringList>
#include <QVariantMap>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace morvik {

class ApiProvider;

class LearningResourceScreenController : public ActionController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QString resourceId READ resourceId WRITE setResourceId NOTIFY changed)
  // The nearest navigator of the view, which the pages it opens go on.
  Q_PROPERTY(morvik::Navigator* navigator MEMBER navigator_)
  Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(int page READ page NOTIFY changed)
  Q_PROPERTY(int icon READ icon NOTIFY changed)
  Q_PROPERTY(QStringList imageAddresses READ imageAddresses NOTIFY changed)
  // url, width, height, for the video page
  Q_PROPERTY(QVariantMap video READ video NOTIFY changed)
  Q_PROPERTY(QString markdown READ markdown NOTIFY changed)
  Q_PROPERTY(bool hasIntroduction READ hasIntroduction NOTIFY changed)
  Q_PROPERTY(QString introduction READ introduction NOTIFY changed)
  // title, body
  Q_PROPERTY(morvik::GoalRowsModel* sections READ sections CONSTANT)
  // name, size ("598 Bytes")
  Q_PROPERTY(morvik::GoalRowsModel* files READ files CONSTANT)

 public:
  // In the order of ResourcePage.
  // Capitalised: QML reads only capitalised names as enum values.
  enum Page { ImagesPage, VideoPage, FilesPage, MarkdownPage, SectionsPage, UnsupportedPage };
  Q_ENUM(Page)
  using Clock = std::function<qint64()>;

  explicit LearningResourceScreenController(QObject* parent = nullptr);
  LearningResourceScreenController(ApiProvider& store, Clock now, QObject* parent = nullptr);
  ~LearningResourceScreenController() override;

  QString resourceId() const { return resourceId_; }
  void setResourceId(const QString& id);
  bool paused() const { return paused_; }
  void setPaused(bool paused);

  QString title() const { return title_; }
  int page() const { return page_; }
  int icon() const { return icon_; }
  QStringList imageAddresses() const { return imageAddresses_; }
  QVariantMap video() const { return video_; }
  QString markdown() const { return markdown_; }
  bool hasIntroduction() const { return introduction_.has_value(); }
  QString introduction() const { return introduction_.value_or(QString()); }
  GoalRowsModel* sections() { return &sections_; }
  GoalRowsModel* files() { return &files_; }

  // The file's address in the system's program; only web addresses are opened.
  Q_INVOKABLE void openFile(int row);
  Q_INVOKABLE void openSection(int row);

 signals:
  void changed();
  void pausedChanged();

 private:
  QPointer<Navigator> navigator_;
  ApiProvider& store_;
  Clock now_;
  VisibleTime visible_;
  bool paused_ = false;

  QString resourceId_;
  QString languageId_;
  QString title_;
  int page_ = UnsupportedPage;
  int icon_ = 0;
  QStringList imageAddresses_;
  QVariantMap video_;
  QString markdown_;
  std::optional<QString> introduction_;
  GoalRowsModel sections_;
  GoalRowsModel files_;
  QStringList fileAddresses_;
};

}  // namespace morvik
