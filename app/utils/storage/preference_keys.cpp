/*
 * Gives each preference as a function around a static local object, built on the first call and
 * shared afterwards, so use during start-up does not depend on the order of static initialisation.
 * The literal is the name in the store: changing it leaves the old value unread, and changing the
 * type makes an old value throw on reading. A default given here counts in valueOrDefault only;
 * value() still returns nothing for an absent key.
 */
#include "preference_keys.h"

namespace morvik::storage::Preferences {

// This literal must match the one in credentialKeys(), or the persistent backend would write the
// token to the plain file.
const StringPreference& authToken() {
  static const StringPreference preference(QStringLiteral("auth_token"));
  return preference;
}

const StringPreference& accountUser() {
  static const StringPreference preference(QStringLiteral("account_user"));
  return preference;
}

// Also a credential key. The empty default gives the same valueOrDefault as having none.
const StringPreference& examPassword() {
  static const StringPreference preference(QStringLiteral("exam_password"), QString());
  return preference;
}

// Not a credential key, so it is kept in the preference file, unlike the exam password and code.
const BoolPreference& examActivated() {
  static const BoolPreference preference(QStringLiteral("exam_activated"), false);
  return preference;
}

const StringPreference& examCode() {
  static const StringPreference preference(QStringLiteral("exam_code"), QString());
  return preference;
}

const IntPreference& themeMode() {
  static const IntPreference preference(QStringLiteral("theme_mode"), 0);
  return preference;
}

const IntPreference& themeFontMode() {
  static const IntPreference preference(QStringLiteral("theme_font_mode"), 0);
  return preference;
}

const BoolPreference& themeUseWhiteLabel() {
  static const BoolPreference preference(QStringLiteral("theme_use_white_label"), true);
  return preference;
}

// Without a default, value() tells a language never set from a stored one, while valueOrDefault
// gives an empty string.
const StringPreference& displayLanguage() {
  static const StringPreference preference(QStringLiteral("display_language"));
  return preference;
}

const IntPreference& desktopLayoutOption() {
  static const IntPreference preference(QStringLiteral("desktop_layout_option"), 0);
  return preference;
}

// Must be stored as a real: a bare 1 in the file loads as an integer and throws here.
const DoublePreference& questionScreenFontSize() {
  static const DoublePreference preference(QStringLiteral("question_screen_font_size"), 1.0);
  return preference;
}

// No default is given, but valueOrDefault still returns false, the empty value of bool.
const BoolPreference& questionScreenTts() {
  static const BoolPreference preference(QStringLiteral("question_screen_tts"));
  return preference;
}

const DoublePreference& questionScreenTtsSpeed() {
  static const DoublePreference preference(QStringLiteral("question_screen_tts_speed"), 1.0);
  return preference;
}

const BoolPreference& questionScreenSymbols() {
  static const BoolPreference preference(QStringLiteral("question_screen_symbols"));
  return preference;
}

const BoolPreference& questionScreenFocus() {
  static const BoolPreference preference(QStringLiteral("question_screen_focus"), false);
  return preference;
}

// An absent key counts as true in valueOrDefault, so only a stored false turns it off.
const BoolPreference& questionScreenAnimation() {
  static const BoolPreference preference(QStringLiteral("question_screen_animation"), true);
  return preference;
}

// Takes no default because SeenDialogPreference passes false itself.
const SeenDialogPreference& dialogHomescreen() {
  static const SeenDialogPreference preference(QStringLiteral("dialog_homescreen"));
  return preference;
}

const SeenDialogPreference& dialogNotificationPermission() {
  static const SeenDialogPreference preference(QStringLiteral("dialog_notification_permission"));
  return preference;
}

const SeenDialogPreference& dialogGoalSettings() {
  static const SeenDialogPreference preference(QStringLiteral("dialog_goal_settings"));
  return preference;
}

const SeenDialogPreference& dialogProgressScreen() {
  static const SeenDialogPreference preference(QStringLiteral("dialog_progress_screen"));
  return preference;
}

// Stores the content key as text, not a flag, so another catalog key opens the dialog again.
const SeenKeyDialogPreference& dialogSelectedQuestionCatalog() {
  static const SeenKeyDialogPreference preference(QStringLiteral("dialog_selected_question_catalog"));
  return preference;
}

// With nothing stored, valueOrDefault gives 1, not 0.
const IntPreference& migrationVersion() {
  static const IntPreference preference(QStringLiteral("migration_version"), 1);
  return preference;
}

}  // namespace morvik::storage::Preferences

namespace morvik::storage {

// Kept in the same store as the preferences above, although it is reached through LocalStorage.
const StringPreference& LocalStorage::whitelabelColorSchemeLight() {
  static const StringPreference preference(QStringLiteral("white_label_color_scheme_light"));
  return preference;
}

// Has its own key, so either scheme can be stored without the other.
const StringPreference& LocalStorage::whitelabelColorSchemeDark() {
  static const StringPreference preference(QStringLiteral("white_label_color_scheme_dark"));
  return preference;
}

}  // namespace morvik::storage
