/*
 * Moves values from older key names to the current ones and records that this was done. It first
 * settles the stored version, then copies each old value to its new key, removes the old key only
 * after a successful write, and writes the version last. A failed move ends the run before that
 * last step, so the next start goes through the table again and finds just the keys still left.
 */
#include "preference_migration.h"

#include "preference_store.h"
#include "storage_logging.h"

#include <array>
#include <utility>

namespace morvik::storage {

namespace {

const QString versionKey = QStringLiteral("migration_version");
constexpr qint64 currentVersion = 1;

// Old key → new key, in the order the moves run.
constexpr std::array<std::pair<const char16_t*, const char16_t*>, 16> movedKeys{{
    {u"dialog_DialogOption.homescreen", u"dialog_homescreen"},
    {u"dialog_DialogOption.goalSettings", u"dialog_goal_settings"},
    {u"dialog_DialogOption.progressScreen", u"dialog_progress_screen"},
    {u"dialog_DialogOption.logbook", u"dialog_logbook"},
    {u"dialog_DialogOption.backgroundPerm", u"dialog_background_perm"},
    {u"dialog_DialogOption.notificationPermission", u"dialog_notification_permission"},
    {u"dialog_DialogOption.questionCatalog", u"dialog_question_catalog"},
    {u"activated", u"exam_activated"},
    {u"password", u"exam_password"},
    {u"examCode", u"exam_code"},
    {u"themeMode", u"theme_mode"},
    {u"backgroundPerm", u"background_perm"},
    {u"questionScreenFontSize", u"question_screen_font_size"},
    {u"questionScreenAnimation", u"question_screen_animation"},
    {u"questionScreenTts", u"question_screen_tts"},
    {u"questionScreenTtsSpeed", u"question_screen_tts_speed"},
}};

// Looks only at keys present in the loaded view, so the backing store is not asked.
bool holdsOldKeys(const PreferenceStore& store) {
  for (const auto& [oldKey, newKey] : movedKeys) {
    if (store.contains(QString::fromUtf16(oldKey))) return true;
  }
  return false;
}

}  // namespace

QCoro::Task<> runPreferenceMigration(PreferenceStore& store) {
  // An old key means the moves are still due. Without one an absent version counts as 1, so a
  // fresh store skips the moves and just gets its version written.
  qint64 version = holdsOldKeys(store) ? 0 : currentVersion;
  // A stored integer overrides that guess: with 1 stored, an old key that is still present is not
  // moved.
  if (const std::optional<PreferenceValue> stored = co_await store.value(versionKey)) {
    if (const qint64* number = std::get_if<qint64>(&*stored)) {
      version = *number;
    } else {
      qCWarning(lcStorage) << versionKey << "is not an integer; treated as absent";
    }
  }
  if (version < currentVersion) {
    bool movedAll = true;
    for (const auto& [oldKey, newKey] : movedKeys) {
      const QString from = QString::fromUtf16(oldKey);
      if (const std::optional<PreferenceValue> value = co_await store.value(from)) {
        // A credential that could not be protected stays where it was for the next start.
        if (co_await store.set(QString::fromUtf16(newKey), *value)) {
          // Removing only after the write succeeded means an interruption leaves the value under
          // at least one of the two keys. A value already under the new key is overwritten.
          co_await store.remove(from);
        } else {
          qCWarning(lcStorage) << from << "not moved: writing" << QString::fromUtf16(newKey) << "failed";
          movedAll = false;
        }
      }
    }
    // Otherwise the next start tries again.
    if (!movedAll) co_return;
    version = currentVersion;
  }
  // A higher stored version is written back unchanged: 2 stays 2.
  co_await store.set(versionKey, version);
}

}  // namespace morvik::storage
