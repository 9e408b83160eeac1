/*
 * A set of holder pointers decides when the inhibition shared by the process changes. The pointers
 * serve as identities and are not dereferenced, so a holder that holds twice needs one release.
 */
#include "keep_awake.h"

#include "desktop_session.h"

#include <QLoggingCategory>

namespace morvik {

namespace {

Q_LOGGING_CATEGORY(lcKeepAwake, "morvik.video.awake", QtInfoMsg)

}  // namespace

KeepAwake& KeepAwake::instance() {
  static KeepAwake* const awake = new KeepAwake;
  return *awake;
}

void KeepAwake::hold(const void* holder) {
  const bool first = holders_.isEmpty();
  holders_.insert(holder);
  if (first) apply(true);
}

void KeepAwake::release(const void* holder) {
  // An unknown holder ends here too, so apply(false) follows only a real removal that empties the
  // set.
  if (!holders_.remove(holder) || !holders_.isEmpty()) return;
  apply(false);
}

void KeepAwake::apply(bool awake) {
  static ScreenSaverInhibit* const inhibit = new ScreenSaverInhibit(DesktopBus::process());  // lives with the process
  qCDebug(lcKeepAwake) << "screen kept awake:" << awake;
  if (awake)
    inhibit->hold(QStringLiteral("an exam station or a video is shown"));
  else
    inhibit->release();
}

}  // namespace morvik
