#pragma once
// The look that shown pages ask of the whole window. The request made or renewed last wins;
// withdrawing it gives the window back to the one before it, or to the learner's choice.

#include <QObject>
#include <QStringView>

#include <optional>
#include <vector>

namespace morvik {

enum class ForcedThemeMode { light, dark };

// "light" and "dark" force a look; "system", an empty text and anything else leave the app's.
std::optional<ForcedThemeMode> forcedThemeMode(QStringView mode);

class ThemeModeRequests : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  static ThemeModeRequests& instance();

  // Makes a request the latest one; the id withdraws it.
  int request(ForcedThemeMode mode);
  void withdraw(int id);
  std::optional<ForcedThemeMode> latest() const;

 signals:
  // The latest request's look changed.
  void changed();

 private:
  struct Entry {
    int id;
    ForcedThemeMode mode;
  };
  void notifyIfChanged(std::optional<ForcedThemeMode> before);

  std::vector<Entry> entries_;  // oldest first
  int nextId_ = 1;
};

}  // namespace morvik
