/*
 * Holds the layout option in memory and keeps it in step with the store. Construction starts a
 * read that nobody awaits, so the default shows until the read is done; a choice is written first
 * and becomes the state only once stored.
 */
#include "desktop_layout_option.h"

namespace morvik {

// With a simulated exam, option 0 gives true and option 1 (NEVER) false; modes other than these
// two exams give false.
bool CrossCheckState::isOfficialLayout(DesktopLayoutOptions option, QuestionScreenMode mode) {
  return mode == QuestionScreenMode::officialExam ||
         (mode == QuestionScreenMode::nuvraExam && option == DesktopLayoutOptions::ONLY_OFFICIAL_EXAM);
}

DesktopLayoutOptionProvider::DesktopLayoutOptionProvider(ChoiceStore& store, QObject* parent)
    : QObject(parent), store_(store) {
  load();
}

QCoro::Task<> DesktopLayoutOptionProvider::load() {
  const qint64 stored = (co_await readStoredInt(store_, QLatin1String(kDesktopLayoutOptionKey))).value_or(0);
  // A choice made while the read was pending wins over the older stored value, and numbers outside
  // the enum are ignored.
  if (chosen_ || (stored != 0 && stored != 1)) co_return;
  const auto option = static_cast<DesktopLayoutOptions>(stored);
  if (option == state_) co_return;
  state_ = option;
  emit changed();
}

QCoro::Task<> DesktopLayoutOptionProvider::setPreference(DesktopLayoutOptions option) {
  const bool stored = co_await store_.writeInt(QLatin1String(kDesktopLayoutOptionKey), static_cast<int>(option));
  if (!stored) throw ChoiceNotStored(QLatin1String(kDesktopLayoutOptionKey));
  // Set even when the option equals the state, since a late read could otherwise still replace it.
  chosen_ = true;
  if (option == state_) co_return;
  state_ = option;
  emit changed();
}

DesktopLayoutOptionProvider& desktopLayoutOptionsProvider() {
  static auto* provider = new DesktopLayoutOptionProvider(appChoiceStore());
  return *provider;
}

}  // namespace morvik

#include "moc_desktop_layout_option.cpp"
