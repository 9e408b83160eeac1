/*
 * Turns one learning resource into the values its page binds to, and measures how long that page
 * was visible. Setting the resource id looks the record up in the store, marks it viewed and fills
 * the plain fields and both row models before the changed signal goes out. The view hands row
 * numbers back to open a file or a section, and these are checked against the same lists. The
 * visible time runs from construction, follows the paused flag, and its total leaves with the view
 * report in the destructor.
 */
#include "learning_resource_screen_controller.h"

#include "learning_resource_rules.h"
#include "text_formats.h"

#include "models/learning/resource_bodies.h"
#include "models/v2_image.h"
#include "models/v2_learning_resource_content.h"
#include "models/v2_learning_resource_markdown_content.h"
#include "models/v2_video.h"
#include "provider/api/api_provider.h"
#include "provider/api/api_provider_support.h"
#include "utils/launch/url_launcher.h"
#include "utils/navigation/app_navigator.h"
#include "utils/navigation/navigator.h"
#include "utils/navigation/page_route.h"
#include "utils/networking/api_endpoint.h"

#include <QLoggingCategory>
#include <QUrl>

#include <chrono>
#include <stdexcept>

namespace morvik {
namespace {
Q_LOGGING_CATEGORY(lcResources, "morvik.resources", QtInfoMsg)

qint64 steadyNow() {
  using namespace std::chrono;
  // A steady clock does not jump when the system time is set, so the difference of two readings is
  // a true duration.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The id and the body are taken by value: they live in the coroutine while the request waits, when
// the controller that started it is already gone. The store is only referenced and must outlive
// the request.
QCoro::Task<> sendViewReport(ApiProvider& store, QString resourceId, V2LearningResourceViewPost body) {
  try {
    co_await store.postV2StudentLearningResourcesView(resourceId, body);
  } catch (const std::exception& failure) {
    qCInfo(lcResources) << "the view report of" << resourceId << "failed:" << failure.what();
  }
}

// An endpoint that is not initialised gives an empty base instead of an exception, so the page can
// still be filled.
QString apiBase() {
  try {
    return net::apiEndpoint();
  } catch (const net::NotInitializedError&) {
    return QString();
  }
}

}  // namespace

LearningResourceScreenController::LearningResourceScreenController(QObject* parent)
    : LearningResourceScreenController(ApiProvider::instance(), &steadyNow, parent) {}

LearningResourceScreenController::LearningResourceScreenController(ApiProvider& store, Clock now, QObject* parent)
    : ActionController(parent),
      store_(store),
      now_(std::move(now)),
      sections_({"title", "body"}),
      files_({"name", "size"}) {
  // Matches paused_ starting as false; without it the time before the first pause would not count.
  visible_.resume(now_());
}

LearningResourceScreenController::~LearningResourceScreenController() {
  // Without an id, or once the store has dropped the resource, no report is sent.
  const V2LearningResource* resource = resourceId_.isEmpty() ? nullptr : store_.editableLearningResource(resourceId_);
  if (!resource) return;
  // total() includes the interval still running, so no pause is needed first. Built at 1000,
  // paused at 4000, resumed at 9000 and destroyed at 10000 gives 3000 + 1000 = 4000 ms.
  detached(sendViewReport(store_, resourceId_, resourceViewPost(*resource, visible_.total(now_()))), "a view report");
}

void LearningResourceScreenController::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (paused)
    visible_.pause(now_());
  else
    visible_.resume(now_());
  emit pausedChanged();
}

void LearningResourceScreenController::setResourceId(const QString& id) {
  if (id == resourceId_) return;
  // The id is kept even when the store does not know it, so setting the same id again returns
  // above without another lookup.
  resourceId_ = id;
  V2LearningResource* resource = store_.editableLearningResource(id);
  if (!resource) {
    emit changed();
    return;
  }
  resource->viewed = true;
  title_ = resource->displayName;
  icon_ = int(resourceIcon(*resource));
  // The cast relies on Page and ResourcePage listing their values in the same order:
  // markdownSections is 4, which is the SectionsPage tested below.
  page_ = int(resourcePage(*resource));
  const QString base = apiBase();
  imageAddresses_.clear();
  fileAddresses_.clear();
  std::vector<GoalRowsModel::Row> files;
  std::vector<GoalRowsModel::Row> sections;
  if (const V2LearningResourceContent* content = resource->content.get()) {
    for (const V2Image& image : content->images) imageAddresses_.append(resolvedAddress(image.url, base));
    // Rows and addresses grow in step, so openFile can use a row number as an index into
    // fileAddresses_.
    for (const V2File& file : content->files) {
      files.push_back({file.name, formatBytes(file.size)});
      fileAddresses_.append(resolvedAddress(file.url, base));
    }
    if (content->video)
      video_ = {{u"url"_qs, resolvedAddress(content->video->url, base)},
                {u"width"_qs, content->video->width},
                {u"height"_qs, content->video->height}};
    if (content->markdown) {
      markdown_ = content->markdown->content;
      if (page_ == SectionsPage) {
        MarkdownSections split = morvik::markdownSections(markdown_);
        introduction_ = split.introduction;
        for (MarkdownSection& section : split.sections) sections.push_back({section.title, section.body});
      }
    }
  }
  // The models are also replaced when there is no content, so no rows of a former resource remain.
  files_.setRows(std::move(files));
  sections_.setRows(std::move(sections));
  emit changed();
}

void LearningResourceScreenController::openFile(int row) {
  if (row < 0 || row >= fileAddresses_.size()) return;
  const QUrl address(fileAddresses_[row]);
  if (address.scheme() != u"http" && address.scheme() != u"https") {
    reportFailure(std::invalid_argument("only web addresses are opened: " + fileAddresses_[row].toStdString()),
                  "opening a file");
    return;
  }
  if (!urlLauncher().openUrl(address))
    reportFailure(std::runtime_error("the system could not open " + fileAddresses_[row].toStdString()), "opening a file");
}

void LearningResourceScreenController::openSection(int row) {
  if (row < 0 || size_t(row) >= sections_.rows().size()) return;
  const GoalRowsModel::Row& section = sections_.rows()[size_t(row)];
  NuvraApp::context(navigator_).push(materialPageRoute(QStringLiteral("MarkdownSectionScreen"),
                                             {{u"title"_qs, section[0]}, {u"text"_qs, section[1]}}));
}

}  // namespace morvik

#include "moc_learning_resource_screen_controller.cpp"
