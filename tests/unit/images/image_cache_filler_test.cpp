// The question-picture pre-cacher with a fake connection and a recording fetch.

#include "utils/images/image_cache_filler.h"

#include "fake_connectivity.h"
#include "models/v2_image.h"
#include "run_task.h"

#include <QLoggingCategory>
#include <QTest>
#include <QTimer>

#include <QCoroTimer>

#include <gtest/gtest.h>

namespace morvik::images {
namespace {

using namespace std::chrono_literals;
using net::ConnectionKind;

// A message handler is a plain function and cannot carry the fixture, so it finds the running
// test's list through this pointer. Null outside a test.
QStringList* capturedLog = nullptr;

// Keeps the debug lines of one category and drops every other message, so the number of records
// depends on the filler's own category alone.
void captureDebug(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (capturedLog && type == QtDebugMsg && QLatin1String(context.category) == QLatin1String("morvik.images"))
    capturedLog->append(message);
}

// The questions stand for the loaded catalogues' own: freeing them is what a new load does.
using Questions = std::vector<V2Question>;

std::shared_ptr<Questions> catalogueOf(int count, const std::function<void(V2Question&, int)>& fill) {
  // Made at its full size and not grown afterwards, because questionsOf hands out pointers into
  // it.
  auto questions = std::make_shared<Questions>(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    (*questions)[std::size_t(i)].id = i;
    fill((*questions)[std::size_t(i)], i);
  }
  return questions;
}

// The pointers are valid only as long as the caller's vector.
std::vector<const V2Question*> questionsOf(const Questions& questions) {
  std::vector<const V2Question*> all;
  for (const V2Question& q : questions) all.push_back(&q);
  return all;
}

// An empty set owns none of the questions, so passing it does not keep them alive.
const auto noCatalogs = std::make_shared<const QuestionCatalogSet>();

std::unique_ptr<V2Image> picture(const QString& url) {
  auto image = std::make_unique<V2Image>();
  image->url = url;
  return image;
}

class ImageCacheFillerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    capturedLog = &log;
    // The earlier handler is kept so that TearDown can put it back. The filter rule is needed too:
    // without it the category's debug lines might never reach the handler.
    previousHandler = qInstallMessageHandler(captureDebug);
    QLoggingCategory::setFilterRules(QStringLiteral("morvik.images.debug=true"));
  }
  void TearDown() override {
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(previousHandler);
    // The list dies with the fixture, so the pointer must not outlast it.
    capturedLog = nullptr;
  }

  ImageCacheFiller filler() {
    // Both lambdas reach the fixture through this, so a run must not go on after the test. That is
    // why the tests wait for the last record before they end.
    return ImageCacheFiller([this] { return connectivity; }, [this](QString address) { return fetch(address); });
  }

  // Each fetch takes a moment, so a run is still going when the test looks.
  QCoro::Task<> fetch(QString address) {
    // Recorded before the failure below, so a broken picture also shows in the order of asking.
    fetched.append(address);
    // Thrown inside a coroutine, the error reaches the filler where it awaits the task and not at
    // the call.
    if (address.contains(QLatin1String("broken"))) throw std::runtime_error("404");
    QTimer timer;
    timer.start(1ms);
    co_await timer;
  }

  // Takes the number of log records as the sign of progress. It gives up after 500 waits of 10 ms,
  // about five seconds, without failing by itself; the expectations that follow then show what is
  // missing.
  void waitForRunEnd(qsizetype records) {
    for (int i = 0; i < 500 && log.size() < records; ++i) QTest::qWait(10);
  }

  std::shared_ptr<test::FakeConnectivity> connectivity = std::make_shared<test::FakeConnectivity>();
  QStringList fetched;
  QStringList log;
  QtMessageHandler previousHandler = nullptr;
};

TEST_F(ImageCacheFillerTest, WaitsForWifiAndRunsOnce) {
  auto set = catalogueOf(3, [](V2Question& q, int i) { q.image = picture(QStringLiteral("/q%1.png").arg(i)); });
  ImageCacheFiller images = filler();
  // None of these connections starts a run, and filled() stays false, so a later call can still
  // start one.
  for (const auto& kinds : {QList{ConnectionKind::ethernet}, QList{ConnectionKind::mobile}, QList{ConnectionKind::none}}) {
    connectivity->current = kinds;
    images.cacheQuestionImages(noCatalogs, questionsOf(*set));
  }
  EXPECT_FALSE(images.filled());
  EXPECT_TRUE(fetched.isEmpty());

  // Wifi beside another connection is enough.
  connectivity->current = {ConnectionKind::ethernet, ConnectionKind::wifi};
  images.cacheQuestionImages(noCatalogs, questionsOf(*set));
  // True as soon as the run has started, while its fetches are still under way.
  EXPECT_TRUE(images.filled());
  images.cacheQuestionImages(noCatalogs, questionsOf(*set));  // returns at once: the run has started
  waitForRunEnd(1);
  EXPECT_EQ(fetched, (QStringList{"/q0.png", "/q1.png", "/q2.png"}));
  EXPECT_EQ(log, QStringList{"Image cache worker 3/3"});
}

TEST_F(ImageCacheFillerTest, FetchesPairsInOrderSkipsFailuresAndCountsEveryQuestion) {
  // The 2500 questions give three records, at 1000, 2000 and the end, which is the number waited
  // for below. Only three questions have pictures and one of those fails, so the records count
  // questions and not fetched pictures.
  auto set = catalogueOf(2500, [](V2Question& q, int i) {
    if (i == 0) q.image = picture("/broken.png");
    if (i == 1) {
      q.image = picture("/first.png");
      q.imageAlternating = picture("/second.png");
    }
    if (i == 2) q.image = picture("/third.png");
  });
  ImageCacheFiller images = filler();
  images.cacheQuestionImages(noCatalogs, questionsOf(*set));
  waitForRunEnd(3);
  EXPECT_EQ(fetched, (QStringList{"/broken.png", "/first.png", "/second.png", "/third.png"}));
  EXPECT_TRUE(log.contains(QStringLiteral("Image cache worker 1000/2500")));
  EXPECT_TRUE(log.contains(QStringLiteral("Image cache worker 2000/2500")));
  EXPECT_EQ(log.last(), QStringLiteral("Image cache worker 2500/2500"));
}

TEST_F(ImageCacheFillerTest, KeepsNothingOfCataloguesFreedDuringTheRun) {
  auto set = catalogueOf(20, [](V2Question& q, int i) { q.image = picture(QStringLiteral("/q%1.png").arg(i)); });
  ImageCacheFiller images = filler();
  // Returns before the run is over, since each fetch waits on a timer that needs the event loop.
  // The addresses therefore have to be taken during this call.
  images.cacheQuestionImages(noCatalogs, questionsOf(*set));
  set.reset();  // a new load freed the questions; the sanitizer sees any read of them
  waitForRunEnd(1);
  EXPECT_EQ(fetched.size(), 20);
  EXPECT_EQ(fetched.last(), QStringLiteral("/q19.png"));
}

}  // namespace
}  // namespace morvik::images
