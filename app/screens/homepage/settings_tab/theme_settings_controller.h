#pragma once
// The page "Design": each control hands one value to one preference holder, which stores it and
// then changes; choosing what is already chosen does nothing. The "Theme" section shows only for
// a school whose white label has a light or a dark scheme, with previews of both looks in the
// brightness shown now (never OLED, never the chosen font).

#include "provider/api/api_provider.h"
#include "provider/desktop_layout_option.h"
#include "provider/question_screen_font_size.h"
#include "provider/theme_preferences.h"
#include "widgets/nuvra/action_controller.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace morvik {

struct ThemeSettingsHolders {
  ThemePreferenceNotifier& mode;
  FontPreferenceNotifier& font;
  ThemeUseWhitelabelPreferenceNotifier& whitelabel;
  DesktopLayoutOptionProvider& layout;
  QuestionScreenTtsNotifier& tts;
  SymbolPreferenceNotifier& symbols;

  // The process's holders.
  static ThemeSettingsHolders app();
};

class ThemeSettingsController : public ActionController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(bool hasLearner READ hasLearner NOTIFY changed)
  Q_PROPERTY(int mode READ mode NOTIFY changed)
  Q_PROPERTY(int font READ font NOTIFY changed)
  Q_PROPERTY(int layoutOption READ layoutOption NOTIFY changed)
  Q_PROPERTY(bool tts READ tts NOTIFY changed)
  Q_PROPERTY(bool symbols READ symbols NOTIFY changed)
  Q_PROPERTY(bool useWhitelabel READ useWhitelabel NOTIFY changed)
  Q_PROPERTY(bool showThemeSection READ showThemeSection NOTIFY changed)
  Q_PROPERTY(QString schoolName READ schoolName NOTIFY changed)
  // The brightness shown now; the view binds it to the theme.
  Q_PROPERTY(bool dark MEMBER dark_ NOTIFY changed)
  // The previews' colours: "primary", "card", "text".
  Q_PROPERTY(QVariantMap schoolPreview READ schoolPreview NOTIFY changed)
  Q_PROPERTY(QVariantMap productPreview READ productPreview NOTIFY changed)

 public:
  explicit ThemeSettingsController(QObject* parent = nullptr);
  ThemeSettingsController(ApiProvider& store, ThemeSettingsHolders holders, QObject* parent = nullptr);

  bool hasLearner() const { return store_.student().has_value(); }
  int mode() const { return holders_.mode.modeIndex(); }
  int font() const { return holders_.font.fontIndex(); }
  int layoutOption() const { return holders_.layout.optionIndex(); }
  bool tts() const { return holders_.tts.state(); }
  bool symbols() const { return holders_.symbols.state(); }
  bool useWhitelabel() const { return holders_.whitelabel.state(); }
  bool showThemeSection() const;
  QString schoolName() const;
  QVariantMap schoolPreview() const { return preview(true); }
  QVariantMap productPreview() const { return preview(false); }

  Q_INVOKABLE void chooseMode(int mode);
  Q_INVOKABLE void chooseFont(int font);
  Q_INVOKABLE void chooseLayoutOption(int option);
  Q_INVOKABLE void setTts(bool enabled);
  Q_INVOKABLE void setSymbols(bool enabled);
  Q_INVOKABLE void chooseWhitelabel(bool useWhitelabel);

 signals:
  void changed();

 private:
  QVariantMap preview(bool whitelabel) const;

  ApiProvider& store_;
  ThemeSettingsHolders holders_;
  bool dark_ = false;
};

}  // namespace morvik
