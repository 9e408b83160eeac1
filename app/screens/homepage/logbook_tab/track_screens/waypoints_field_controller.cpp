/*
 * Holds the chosen places and the suggestions for the text being typed. Each query starts an
 * asynchronous lookup under a new serial number, and only the newest serial may fill the options,
 * so late answers to earlier text are dropped. Changes by the user go through take(), which also
 * emits edited; a list set by the caller emits waypointsChanged alone.
 */
#include "waypoints_field_controller.h"

#include "austrian_location_autocomplete.h"

#include <QLoggingCategory>
#include <QPointer>

namespace morvik {

namespace {

Q_LOGGING_CATEGORY(waypointsField, "morvik.logbook.waypoints")

}  // namespace

QString freeTextOption(const QString& typed) {
  QStringList pieces = typed.split(u' ');
  // Two blanks in a row yield an empty piece, which has no first character to capitalise; joining
  // restores both blanks.
  for (QString& piece : pieces)
    if (!piece.isEmpty()) piece[0] = piece[0].toUpper();
  return u'"' + pieces.join(u' ') + u'"';
}

void WaypointsFieldController::setHighlighted(int index) {
  if (index < 0 || index >= options_.size() || index == highlighted_) return;
  highlighted_ = index;
  emit highlightedChanged();
}

bool WaypointsFieldController::moveHighlight(int step) {
  const auto count = int(options_.size());
  if (count == 0) return false;
  // The remainder of a negative number is negative in C++, hence the added count: from 0 by -1
  // among 5 gives 4.
  setHighlighted(((highlighted_ + step) % count + count) % count);
  return true;
}

void WaypointsFieldController::setCallerWaypoints(const QStringList& waypoints) {
  if (waypoints == waypoints_) return;
  waypoints_ = waypoints;
  emit waypointsChanged();
}

void WaypointsFieldController::showOptions(QStringList options) {
  options_ = std::move(options);
  highlighted_ = 0;
  emit optionsChanged();
  emit highlightedChanged();
}

void WaypointsFieldController::setQuery(const QString& text) {
  // Counted before the empty check, so clearing the text also cancels a lookup still running.
  const int serial = ++querySerial_;
  if (text.isEmpty()) {
    showOptions({});
    return;
  }
  // Everything is passed as a parameter, not captured: the lambda object is gone after this
  // statement, while parameters live on in the coroutine. The QPointer turns null if the
  // controller is destroyed meanwhile.
  [](QPointer<WaypointsFieldController> self, QString text, int serial) -> QCoro::Task<> {
    QStringList found;
    try {
      found = co_await geodata::AustrianLocationAutocomplete::autocomplete(text);
    } catch (const std::exception& failure) {
      // No suggestion at all, not even the free text; the next query reads the list again.
      qCWarning(waypointsField) << "the place list could not be read:" << failure.what();
      if (self && self->querySerial_ == serial) self->showOptions({});
      co_return;
    }
    if (!self || self->querySerial_ != serial) co_return;
    const QString lower = text.toLower();
    if (std::none_of(found.begin(), found.end(), [&](const QString& name) { return name.toLower().startsWith(lower); }))
      found.prepend(freeTextOption(text));
    self->showOptions(std::move(found));
  }(this, text, serial);
}

void WaypointsFieldController::take(QStringList waypoints) {
  waypoints_ = std::move(waypoints);
  emit waypointsChanged();
  emit edited(waypoints_);
}

void WaypointsFieldController::insert(const QString& name, int insertionIndex) {
  if (waypoints_.size() >= kMaxWaypoints) return;
  QStringList next = waypoints_;
  // An index outside the list appends.
  next.insert(insertionIndex < 0 || insertionIndex > next.size() ? next.size() : insertionIndex, name);
  take(std::move(next));
  // Keeps a lookup still under way from reopening the list after the choice.
  ++querySerial_;
  showOptions({});
}

void WaypointsFieldController::chooseOption(const QString& option, int insertionIndex) {
  // Strips the quotes that freeTextOption adds.
  insert(QString(option).remove(u'"'), insertionIndex);
}

void WaypointsFieldController::submit(const QString& text, int insertionIndex) {
  if (!options_.isEmpty()) {
    chooseOption(options_.value(highlighted_), insertionIndex);
    return;
  }
  const QString name = text.trimmed();
  if (!name.isEmpty() && !waypoints_.contains(name)) insert(name, insertionIndex);
}

void WaypointsFieldController::chipsChanged(const QStringList& waypoints) { take(waypoints); }

}  // namespace morvik

#include "moc_waypoints_field_controller.cpp"
