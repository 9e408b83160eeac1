#pragma once
// The learner's theme choices: theme mode, font and the use of the driving school's white
// label. Each holder starts with its default, replaces it when the stored value has been read,
// and changes only after a new value has been stored.

#include "choice_store.h"

#include <QObject>
#include <QString>

namespace morvik {

enum class AppThemeMode { system, light, dark, darkOled };
enum class AppFont { byDefault, serif, dyslexic };

// The label in the current language ("System", "Hell", "Dunkel", "Dunkel (OLED)").
QString localized(AppThemeMode mode);
// The family handed to the theme builders; empty for the toolkit's default.
QString fontFamily(AppFont font);

inline constexpr char kThemeModeKey[] = "theme_mode";
inline constexpr char kThemeFontModeKey[] = "theme_font_mode";
inline constexpr char kThemeUseWhiteLabelKey[] = "theme_use_white_label";

// Whether a holder has read its stored value (found or not), and a wait for that.
class StoredValueRead : public QObject {
  Q_OBJECT

 public:
  bool done() const { return done_; }
  void finish();
  QCoro::Task<> wait();

 signals:
  void finished();

 private:
  bool done_ = false;
};

class ThemePreferenceNotifier : public QObject {
  Q_OBJECT
  Q_PROPERTY(int mode READ modeIndex NOTIFY changed)

 public:
  explicit ThemePreferenceNotifier(ChoiceStore& store, QObject* parent = nullptr);

  AppThemeMode state() const { return state_; }
  int modeIndex() const { return static_cast<int>(state_); }
  // Stores the mode, then makes it the state; a failed write throws ChoiceNotStored.
  QCoro::Task<> setPreference(AppThemeMode mode);
  // Done once the stored value has been read.
  QCoro::Task<> whenRead() { return read_.wait(); }

 signals:
  void changed();

 private:
  QCoro::Task<> loadThemePreference();

  ChoiceStore& store_;
  AppThemeMode state_ = AppThemeMode::system;
  bool chosen_ = false;  // a value set meanwhile wins over a late load
  StoredValueRead read_;
};

class FontPreferenceNotifier : public QObject {
  Q_OBJECT
  Q_PROPERTY(int font READ fontIndex NOTIFY changed)
  Q_PROPERTY(QString family READ family NOTIFY changed)

 public:
  explicit FontPreferenceNotifier(ChoiceStore& store, QObject* parent = nullptr);

  AppFont state() const { return state_; }
  int fontIndex() const { return static_cast<int>(state_); }
  QString family() const { return fontFamily(state_); }
  QCoro::Task<> setFontPreference(AppFont font);
  // Done once the stored value has been read.
  QCoro::Task<> whenRead() { return read_.wait(); }

 signals:
  void changed();

 private:
  QCoro::Task<> loadFontPreference();

  ChoiceStore& store_;
  AppFont state_ = AppFont::byDefault;
  bool chosen_ = false;
  StoredValueRead read_;
};

class ThemeUseWhitelabelPreferenceNotifier : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool useWhitelabel READ state NOTIFY changed)

 public:
  explicit ThemeUseWhitelabelPreferenceNotifier(ChoiceStore& store, QObject* parent = nullptr);

  bool state() const { return state_; }
  QCoro::Task<> setThemePreference(bool useWhitelabel);
  // Done once the stored value has been read.
  QCoro::Task<> whenRead() { return read_.wait(); }

 signals:
  void changed();

 private:
  QCoro::Task<> loadThemePreference();

  ChoiceStore& store_;
  bool state_ = true;
  bool chosen_ = false;
  StoredValueRead read_;
};

// The process-wide holders, created on first use over the app's preference store.
ThemePreferenceNotifier& themePreferenceProvider();
FontPreferenceNotifier& themeFontPreferenceProvider();
ThemeUseWhitelabelPreferenceNotifier& themeUseWhitelabelPreferenceProvider();

// Done once the process's holders have read the stored choices: the root view's first look is
// then the chosen one.
QCoro::Task<> themeChoicesRead();

}  // namespace morvik
