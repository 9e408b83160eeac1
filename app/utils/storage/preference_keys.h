#pragma once
// Every preference of the system, each under its fixed key, with the value its owner uses
// when the key is absent. The four keys that only the key migration writes have no instance.

#include "preference.h"

namespace morvik::storage::Preferences {

// Credentials: kept by the credential protector, never in the preference file.
const StringPreference& authToken();     // "auth_token"; no token when absent (an empty one counts as none)
const StringPreference& examPassword();  // "exam_password"; ""
// "account_user": the account-service user kept across restarts (JSON text); none when absent.
const StringPreference& accountUser();

const BoolPreference& examActivated();  // "exam_activated"; false
const StringPreference& examCode();     // "exam_code"; ""

const IntPreference& themeMode();            // "theme_mode"; 0 (system, light, dark, darkOled)
const IntPreference& themeFontMode();        // "theme_font_mode"; 0 (byDefault, serif, dyslexic)
const BoolPreference& themeUseWhiteLabel();  // "theme_use_white_label"; true
const IntPreference& desktopLayoutOption();  // "desktop_layout_option"; 0 (ONLY_OFFICIAL_EXAM, NEVER)
// "display_language": the language the app showed last ("de", "en", "hr", "sl"); none when absent.
const StringPreference& displayLanguage();

const DoublePreference& questionScreenFontSize();  // "question_screen_font_size"; 1.0
// "question_screen_tts"; absent: whether a screen reader is active, which its owner asks.
const BoolPreference& questionScreenTts();
const DoublePreference& questionScreenTtsSpeed();  // "question_screen_tts_speed"; 1.0
// "question_screen_symbols"; absent: whether the system runs in high contrast.
const BoolPreference& questionScreenSymbols();
const BoolPreference& questionScreenFocus();      // "question_screen_focus"; false
const BoolPreference& questionScreenAnimation();  // "question_screen_animation"; true

const SeenDialogPreference& dialogHomescreen();              // "dialog_homescreen"
const SeenDialogPreference& dialogNotificationPermission();  // "dialog_notification_permission"
const SeenDialogPreference& dialogGoalSettings();            // "dialog_goal_settings"
const SeenDialogPreference& dialogProgressScreen();          // "dialog_progress_screen"
// "dialog_selected_question_catalog": the catalogue set the version dialog was last shown for.
const SeenKeyDialogPreference& dialogSelectedQuestionCatalog();

const IntPreference& migrationVersion();  // "migration_version"; counts as 1 when absent

}  // namespace morvik::storage::Preferences

namespace morvik::storage {

// The cached white-label colour schemes of the learner's school, as JSON text.
class LocalStorage {
 public:
  static const StringPreference& whitelabelColorSchemeLight();  // "white_label_color_scheme_light"
  static const StringPreference& whitelabelColorSchemeDark();   // "white_label_color_scheme_dark"
};

}  // namespace morvik::storage
