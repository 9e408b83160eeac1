#pragma once
// The route field: the waypoints as chips, the place suggestions for the typed text (a
// free-text option first when no suggestion starts with it), choosing one at the chips'
// insertion index, and Enter: the highlighted suggestion when there are any, else the trimmed
// text when it is new. At most 16 waypoints are added.

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace morvik {

// `"Sankt  Pölten"`: each blank-separated piece capitalised, in double quotes.
QString freeTextOption(const QString& typed);

class WaypointsFieldController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QStringList waypoints READ waypoints NOTIFY waypointsChanged)
  Q_PROPERTY(QStringList options READ options NOTIFY optionsChanged)
  Q_PROPERTY(int highlighted READ highlighted WRITE setHighlighted NOTIFY highlightedChanged)

 public:
  static constexpr int kMaxWaypoints = 16;

  using QObject::QObject;

  QStringList waypoints() const { return waypoints_; }
  QStringList options() const { return options_; }
  int highlighted() const { return highlighted_; }
  void setHighlighted(int index);
  // The arrow keys: moves the highlight by `step`, round the ends; false while no suggestion is
  // shown, so the keys move the cursor instead.
  Q_INVOKABLE bool moveHighlight(int step);

  // The caller's list (after a recording); taken without reporting `edited`.
  Q_INVOKABLE void setCallerWaypoints(const QStringList& waypoints);
  // The typed text without the chips; asks for suggestions.
  Q_INVOKABLE void setQuery(const QString& text);
  Q_INVOKABLE void chooseOption(const QString& option, int insertionIndex);
  Q_INVOKABLE void submit(const QString& text, int insertionIndex);
  // The chips input shortened the list.
  Q_INVOKABLE void chipsChanged(const QStringList& waypoints);

 signals:
  void waypointsChanged();
  void optionsChanged();
  void highlightedChanged();
  // A change by the user.
  void edited(const QStringList& waypoints);

 private:
  void take(QStringList waypoints);
  void insert(const QString& name, int insertionIndex);
  void showOptions(QStringList options);

  QStringList waypoints_;
  QStringList options_;
  int highlighted_ = 0;
  int querySerial_ = 0;
};

}  // namespace morvik
