/*
 * Checks which key events are held back while the exam hooks are installed. Each test sends events
 * to a plain object that counts what arrives, so a count of zero means the filter swallowed the
 * event. The object is never told of the filter, which therefore has to see events for the whole
 * application. Hooks are installed and removed one by one, and a key passes again once its hook is
 * gone.
 */
#include "platform/linux/exam_key_filter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

class KeyCounter : public QObject {
 public:
  int presses = 0;
  int releases = 0;

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::KeyPress) ++presses;
    if (event->type() == QEvent::KeyRelease) ++releases;
    return QObject::event(event);
  }
};

// One press and its expected fate: reaches is true if the press must arrive at its target.
struct Key {
  int key;
  Qt::KeyboardModifiers modifiers;
  quint32 keysym;
  bool reaches;
};

bool pressReaches(const Key& key) {
  KeyCounter target;
  // The keysym travels as the event's native virtual key, between a scan code and native modifiers
  // that are both 0.
  QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, 0, key.keysym, 0);
  QCoreApplication::sendEvent(&target, &press);
  return target.presses == 1;
}

class ExamKeyFilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (host::KeyHook hook : host::kKeyHooks) filter.install(hook);
  }
  void TearDown() override {
    for (host::KeyHook hook : host::kKeyHooks) filter.remove(hook);
  }
  ExamKeyFilter filter;
};

// Modifiers decide for Escape: with Alt or Ctrl it is swallowed, alone it arrives. Alt itself
// arrives from either side, although a hook for it is installed.
TEST_F(ExamKeyFilterTest, SwallowsTheHookedKeyPresses) {
  const Key keys[] = {
      {Qt::Key_Tab, Qt::NoModifier, 0xff09, false},     {Qt::Key_Backtab, Qt::ShiftModifier, 0xfe20, false},
      {Qt::Key_Tab, Qt::AltModifier, 0xff09, false},    {Qt::Key_F4, Qt::AltModifier, 0xffc1, false},
      {Qt::Key_Meta, Qt::NoModifier, 0xffeb, false},    {Qt::Key_Super_R, Qt::NoModifier, 0xffec, false},
      {Qt::Key_Escape, Qt::AltModifier, 0xff1b, false}, {Qt::Key_Escape, Qt::ControlModifier, 0xff1b, false},
      {Qt::Key_Escape, Qt::NoModifier, 0xff1b, true},   {Qt::Key_Alt, Qt::AltModifier, 0xffe9, true},  // left Alt
      {Qt::Key_Alt, Qt::AltModifier, 0xffea, true},                                                    // right Alt
      {Qt::Key_AltGr, Qt::NoModifier, 0xfe03, true},    {Qt::Key_A, Qt::NoModifier, 'a', true},
      {Qt::Key_Shift, Qt::ShiftModifier, 0xffe1, true},
  };
  for (const Key& key : keys) EXPECT_EQ(pressReaches(key), key.reaches) << std::hex << key.key;
}

TEST_F(ExamKeyFilterTest, KeyReleasesAndShortcutsAreHandledApart) {
  KeyCounter target;
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
  QCoreApplication::sendEvent(&target, &release);
  EXPECT_EQ(target.releases, 1);

  // An accepted override keeps a hooked key from triggering a shortcut.
  QKeyEvent hooked(QEvent::ShortcutOverride, Qt::Key_F4, Qt::AltModifier);
  // Clearing the flag first means that an accepted event afterwards can only have been accepted on
  // its way through sendEvent().
  hooked.ignore();
  // QObject::event() returns false for this type, so true shows that the filter stopped the event
  // before the target.
  EXPECT_TRUE(QCoreApplication::sendEvent(&target, &hooked));
  EXPECT_TRUE(hooked.isAccepted());
  QKeyEvent plain(QEvent::ShortcutOverride, Qt::Key_A, Qt::NoModifier);
  plain.ignore();
  QCoreApplication::sendEvent(&target, &plain);
  EXPECT_FALSE(plain.isAccepted());
}

TEST(ExamKeyFilter, PassesEverythingOnceTheHooksAreRemoved) {
  ExamKeyFilter filter;
  filter.install(host::KeyHook::BlockTabKey);
  // With keysym 0, Tab has to be recognised by its Qt key alone.
  EXPECT_FALSE(pressReaches({Qt::Key_Tab, Qt::NoModifier, 0, false}));
  EXPECT_TRUE(pressReaches({Qt::Key_F4, Qt::NoModifier, 0, true}));  // its hook is not installed
  filter.remove(host::KeyHook::BlockTabKey);
  EXPECT_TRUE(pressReaches({Qt::Key_Tab, Qt::NoModifier, 0, true}));
}

}  // namespace
