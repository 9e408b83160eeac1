// The exam station's asks of the desktop over a recording bus: the screen-saver inhibition and
// its release, and the end of the desktop session.

#include "desktop_session.h"

#include <gtest/gtest.h>

#include <deque>

namespace morvik {
namespace {

class RecordingBus : public DesktopBus {
 public:
  struct Call {
    Bus bus;
    QString text;  // "service path interface.method arguments"
    Reply reply;
  };
  void call(Bus bus, const QString& service, const QString& path, const QString& interface, const QString& method,
            const QVariantList& arguments, Reply reply) override {
    QStringList parts{service, path, interface + u'.' + method};
    for (const QVariant& argument : arguments) parts << argument.toString();
    calls.push_back({bus, parts.join(u' '), std::move(reply)});
  }
  // Answers the oldest call that waits for an answer.
  void answer(std::optional<QVariantList> arguments) {
    for (Call& call : calls)
      if (call.reply) return std::exchange(call.reply, {})(std::move(arguments));
  }
  QStringList texts() const {
    QStringList all;
    for (const Call& call : calls) all << call.text;
    return all;
  }
  std::deque<Call> calls;
};

const QString kInhibit = u"org.freedesktop.ScreenSaver /org/freedesktop/ScreenSaver org.freedesktop.ScreenSaver.Inhibit Morvik exam"_qs;
const QString kUnInhibit = u"org.freedesktop.ScreenSaver /org/freedesktop/ScreenSaver org.freedesktop.ScreenSaver.UnInhibit 7"_qs;

TEST(ScreenSaverInhibitTest, HeldOnceAndReleasedWithTheDesktopsCookie) {
  RecordingBus bus;
  ScreenSaverInhibit inhibit(bus);
  inhibit.hold(u"exam"_qs);
  inhibit.hold(u"exam"_qs);
  bus.answer(QVariantList{7u});
  inhibit.release();
  EXPECT_EQ(bus.texts(), (QStringList{kInhibit, kUnInhibit}));
  EXPECT_EQ(bus.calls[0].bus, DesktopBus::Bus::session);
}

TEST(ScreenSaverInhibitTest, AReleaseBeforeTheAnswerReleasesWhenItComes) {
  RecordingBus bus;
  ScreenSaverInhibit inhibit(bus);
  inhibit.hold(u"exam"_qs);
  inhibit.release();
  EXPECT_EQ(bus.texts(), QStringList{kInhibit});
  bus.answer(QVariantList{7u});
  EXPECT_EQ(bus.texts(), (QStringList{kInhibit, kUnInhibit}));
}

TEST(ScreenSaverInhibitTest, NoServiceIsLoggedAndTheStationGoesOn) {
  RecordingBus bus;
  ScreenSaverInhibit inhibit(bus);
  inhibit.hold(u"exam"_qs);
  bus.answer(std::nullopt);
  inhibit.release();
  EXPECT_EQ(bus.texts(), QStringList{kInhibit});
  // Asked again later, it asks the desktop again.
  inhibit.hold(u"exam"_qs);
  EXPECT_EQ(bus.texts(), (QStringList{kInhibit, kInhibit}));
  bus.answer(std::nullopt);
}

TEST(DesktopSessionTest, ThePowerButtonEndsTheLoginManagersSession) {
  RecordingBus bus;
  signOffDesktopSession(bus);
  ASSERT_EQ(bus.calls.size(), 1u);
  EXPECT_EQ(bus.calls[0].bus, DesktopBus::Bus::system);
  EXPECT_EQ(bus.calls[0].text,
            "org.freedesktop.login1 /org/freedesktop/login1/session/auto org.freedesktop.login1.Session.Terminate");
  bus.answer(std::nullopt);  // refused: logged, nothing else
}

}  // namespace
}  // namespace morvik
