/*
 * Fills the lists of exam languages and translations from the store and sends language changes as
 * a patch that carries both languages. Each store change rebuilds both lists and records the shown
 * translation in shownSecondary_, which changeLanguage() sends along with the new exam language.
 * Both changes go through send(), which lets one request run at a time. The moped warning stands
 * apart: it is decided in componentComplete() and not by later store changes.
 */
#include "language_settings_controller.h"

#include "provider/learning/learning_engine.h"

#include "intl_localizations.h"
#include "models/core/language_choice.h"
#include "models/v2_exam_model.h"

#include <QPointer>

#include <algorithm>

namespace morvik {

namespace {

constexpr qint64 kMopedExamModelId = 55;

LanguageRowsModel::Row rowOf(const V2Language& language, const QString& currentId, bool selected) {
  // The title asks for the language's name under its own id, the subtitle for its name under the
  // current display language.
  return {language.id, language.emoji, LanguageChoice::name(language, language.id),
          LanguageChoice::name(language, currentId), selected};
}

}  // namespace

QVariant LanguageRowsModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const Row& row = rows_[size_t(index.row())];
  switch (role) {
    case IdRole:
      return row.id;
    case EmojiRole:
      return row.emoji;
    case TitleRole:
      return row.title;
    case SubtitleRole:
      return row.subtitle;
    case SelectedRole:
      return row.selected;
  }
  return {};
}

QHash<int, QByteArray> LanguageRowsModel::roleNames() const {
  return {{IdRole, "languageId"}, {EmojiRole, "emoji"}, {TitleRole, "title"}, {SubtitleRole, "subtitle"},
          {SelectedRole, "selected"}};
}

void LanguageRowsModel::setRows(std::vector<Row> rows) { replaceRows(rows_, std::move(rows)); }

LanguageSettingsController::LanguageSettingsController(QObject* parent)
    : LanguageSettingsController(ApiProvider::instance(), parent) {}

LanguageSettingsController::LanguageSettingsController(ApiProvider& store, QObject* parent)
    : ActionController(parent), store_(store) {
  connect(&store_, &ApiProviderBase::changed, this, &LanguageSettingsController::update);
  update();
}

void LanguageSettingsController::componentComplete() {
  const auto& models = store_.questionCalculator().examModels();
  mopedWarning_ = std::any_of(models.begin(), models.end(),
                              [](const V2ExamModel* model) { return model->id == kMopedExamModelId; });
  emit mopedWarningChanged();
}

QString LanguageSettingsController::error() const {
  // Tested first, so with both missing the learner is the one reported.
  if (!store_.student()) return u"student is null"_qs;
  if (!store_.language()) return u"language is null"_qs;
  return {};
}

void LanguageSettingsController::update() {
  const V2Language* current = store_.language();
  const auto& student = store_.student();
  std::vector<LanguageRowsModel::Row> exam;
  std::vector<LanguageRowsModel::Row> translation;
  // If either is missing, both lists are emptied below and shownSecondary_ keeps its earlier
  // value.
  if (student && current) {
    shownSecondary_ = student->secondaryLanguageID;
    // The mark follows the learner's stored language, not the display language, which can differ
    // from it.
    for (const V2Language* language : LanguageChoice::examLanguages(store_.languages()))
      exam.push_back(rowOf(*language, current->id, language->id == student->languageID));
    // The row for no translation comes first. Its empty id is what changeSecondaryLanguage() turns
    // back into an unset value.
    translation.push_back(
        {{}, {}, IntlLocalizations::i18n(u"Keine Übersetzung anzeigen"_qs), {}, !shownSecondary_.has_value()});
    // An unset translation equals no id, so then only the first row is selected; with "en" stored,
    // the row whose id is "en" is.
    for (const V2Language& language : store_.languages())
      translation.push_back(rowOf(language, current->id, shownSecondary_ == language.id));
  }
  examLanguages_.setRows(std::move(exam));
  translations_.setRows(std::move(translation));
  emit changed();
}

void LanguageSettingsController::changeLanguage(const QString& id) {
  if (!store_.student()) return;
  V2StudentLanguagePatch body;
  body.languageID = id;
  body.secondaryLanguageID = shownSecondary_;
  send(std::move(body));
}

void LanguageSettingsController::changeSecondaryLanguage(const QString& id) {
  if (!store_.student()) return;
  V2StudentLanguagePatch body;
  // The learner's own exam language: an exam language the app has no texts for shows German,
  // and the display language would change it.
  body.languageID = store_.student()->languageID;
  body.secondaryLanguageID = id.isEmpty() ? std::nullopt : std::optional<QString>(id);
  send(std::move(body));
}

void LanguageSettingsController::send(V2StudentLanguagePatch body) {
  // A change made during a running request is dropped, not queued, and shows no snackbar.
  if (sending_) return;
  // Set before the coroutine starts: if the request ends without suspending, its reset must come
  // last.
  sending_ = true;
  emit snackbarRequested(IntlLocalizations::i18n(u"Inhalte werden geladen..."_qs));
  sendPatch(this, &store_, std::move(body));
}

// The patch is taken by value, so it lives in the coroutine for the whole wait, even if the
// controller is destroyed meanwhile.
QCoro::Task<> LanguageSettingsController::sendPatch(QPointer<LanguageSettingsController> self, ApiProvider* store,
                                                    V2StudentLanguagePatch body) {
  try {
    co_await store->patchV2StudentLanguage(body);
  } catch (const std::exception& failure) {
    if (self) self->reportFailure(failure, "changing the language");
  }
  // Reached after success and after a caught failure alike; if it were left out, send() would
  // ignore every later change.
  if (self) self->sending_ = false;
}

}  // namespace morvik

#include "moc_language_settings_controller.cpp"
