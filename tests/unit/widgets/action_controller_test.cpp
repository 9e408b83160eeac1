// A controller's action outliving its controller: the page closed while its request ran.

#include "action_controller.h"
#include "fake_backend.h"

#include <gtest/gtest.h>

#include <QCoroSignal>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>

using namespace morvik;
using namespace morvik::test;

namespace {

class DownloadController : public ActionController {
 public:
  void download(QUrl url, std::shared_ptr<bool> answered) {
    runAction(fetch(std::move(url), std::move(answered)), "the download");
  }

 private:
  // Touches nothing of the controller after its wait, as an action must not.
  static QCoro::Task<> fetch(QUrl url, std::shared_ptr<bool> answered) {
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
    co_await qCoro(reply.get(), &QNetworkReply::finished);
    *answered = true;
    if (reply->error() != QNetworkReply::NoError) throw std::runtime_error("the download failed");
  }
};

TEST(ActionController, FreedWhileItsRequestIsHeldLeavesNothingToTouch) {
  FakeBackend backend;
  ASSERT_NE(backend.start(), 0);
  for (const int status : {200, 500}) {
    SCOPED_TRACE(status);
    ScriptedResponse held{status, {}, "%PDF"};
    held.delay = std::chrono::milliseconds(50);
    backend.addRoute("GET", "/v2/student/logbook/range/pdf", held);
    backend.clearRequests();

    auto* controller = new DownloadController;
    int failures = 0;
    QObject::connect(controller, &ActionController::failed, [&failures] { ++failures; });
    const auto answered = std::make_shared<bool>(false);
    controller->download(backend.baseUrl().resolved(QUrl(u"v2/student/logbook/range/pdf"_qs)), answered);
    EXPECT_TRUE(controller->busy());
    QElapsedTimer timer;
    timer.start();
    while (backend.requests().isEmpty() && timer.elapsed() < 5000) QCoreApplication::processEvents();
    delete controller;  // the page closes
    // The held answer arrives and the action ends without its controller.
    while (!*answered && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(*answered);
    QCoreApplication::processEvents();
    EXPECT_EQ(failures, 0);
  }
}

}  // namespace
