// The parse buffers a thread keeps between reads: those of small documents stay; those of large
// ones stay only while the thread's event loop runs, until it idles. A QByteArray with room to
// spare is parsed where it stands, whatever its room holds.
#include "model_test_support.h"
#include "models/plain.h"
#include "models/runtime/read_buffers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

std::string documentOf(std::size_t bytes) { return R"({"id": ")" + std::string(bytes, 'x') + R"("})"; }

// Runs `work` from inside a running event loop, as the app's reads run.
template <class Work>
void inEventLoop(Work&& work) {
  QEventLoop loop;
  QTimer::singleShot(0, &loop, [&] {
    work();
    loop.quit();
  });
  loop.exec();
}

// Lets the event loop run until the buffers are given back, for at most `milliseconds`.
void idle(int milliseconds) {
  QDeadlineTimer deadline(milliseconds);
  while (models::readBufferCapacity() > 0 && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

TEST(ReadBuffers, KeptWhileTheLoopRunsUntilItIdles) {
  struct Case {
    std::size_t bytes;
    bool inLoop;
    bool keptAfterRead;
    bool keptOnceIdle;
  };
  const Case cases[] = {
      {1000, true, true, true},
      {6 << 20, false, false, false},
      {6 << 20, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bytes << " bytes, in a loop: " << c.inLoop);
    models::releaseReadBuffers();
    const std::string json = documentOf(c.bytes);
    const auto read = [&] { EXPECT_EQ(readError<Plain>(json), ""); };
    std::size_t capacity = 0;
    if (c.inLoop)
      inEventLoop([&] {
        read();
        capacity = models::readBufferCapacity();
      });
    else {
      read();
      capacity = models::readBufferCapacity();
    }
    EXPECT_EQ(capacity >= json.size(), c.keptAfterRead);
    idle(3000);
    EXPECT_EQ(models::readBufferCapacity() > 0, c.keptOnceIdle);
  }
}

TEST(ReadBuffers, RoomToSpareIsReadNotHeeded) {
  const char* const documents[] = {
      R"({"id": "šuma „Vorrang“ \u00e4 \"x\"", "count": 12})",
      R"({"count": 7, "tags": ["a", "ßb"], "id": "ends with a text at the end"})",
      R"({"ratios": [1.5, 2e3], "maybe": 123456789})",
      R"({"id": 5})",
  };
  for (const char* document : documents) {
    const QByteArray exact(document);
    // The same bytes in an array whose room past them holds quotes, digits and brackets.
    QByteArray roomy = exact + QByteArray(200, '"').replace(1, 60, QByteArray(60, '7')) + "]}";
    roomy.truncate(exact.size());
    ASSERT_GE(roomy.capacity() - roomy.size(), 64);
    const std::string expected = readError<Plain>(std::string_view(exact.constData(), exact.size()));
    std::string error;
    std::string written;
    try {
      written = Plain::fromJsonText(roomy).toJson().dump();
    } catch (const ModelReadError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, expected) << document;
    if (expected.empty()) {
      EXPECT_EQ(written, roundTrip<Plain>(std::string_view(exact.constData(), exact.size()))) << document;
    }
  }
}

}  // namespace
