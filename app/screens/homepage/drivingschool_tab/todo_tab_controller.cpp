/*
 * Turns the education view into to-do rows and a balance, and opens the mail for sending a
 * document. update() gives each row the to-do's index in the store's list, and the view hands that
 * index back to sendDocument(), which looks the to-do up again. Rows must keep the column order
 * named in the constructor.
 */
#include "todo_tab_controller.h"

#include "learner_tab_rules.h"

#include "clipboard.h"
#include "url_launcher.h"
#include "intl_localizations.h"
#include "provider/api/api_provider.h"

#include "models/v2_driving_school.h"
#include "models/v2_student.h"
#include "models/v2_student_education.h"
#include "models/v2_student_education_to_do.h"

#include <algorithm>

namespace morvik {

namespace {

// To-do dates in local time: a date sent as local midnight in UTC keeps its day.
QString dayText(const DateTime& value) { return value.toLocal().toQDateTime().toString(u"dd.MM.yyyy"_qs); }

}  // namespace

TodoTabController::TodoTabController(QObject* parent) : TodoTabController(ApiProvider::instance(), parent) {}

TodoTabController::TodoTabController(ApiProvider& store, QObject* parent)
    : EducationPageController(store, parent), entries_({"done", "title", "subtitle", "toDo"}) {
  watchStore();
}

void TodoTabController::update() {
  std::vector<GoalRowsModel::Row> rows;
  // Reset first, so that a failed read or an education without a balance hides the one shown
  // earlier.
  hasBalance_ = false;
  if (readError()) {
    const V2StudentEducation& education = *store_.studentEducation();
    // Indices are sorted instead of the to-dos, so each row still knows its original place. The
    // stable sort keeps the given order within open and done ones: done flags {true, false, true,
    // false} give the order 1, 3, 0, 2.
    std::vector<std::size_t> order(education.toDos.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&education](std::size_t a, std::size_t b) { return !education.toDos[a].done && education.toDos[b].done; });
    for (std::size_t i : order) {
      // The expiry date wins when a to-do also has a finishing date; with neither the subtitle
      // stays empty.
      const V2StudentEducationToDo& toDo = education.toDos[i];
      QString subtitle;
      if (toDo.validUntil)
        subtitle = IntlLocalizations::i18n(u"Gültig bis {date}"_qs, {{u"date"_qs, dayText(*toDo.validUntil)}});
      else if (toDo.finishedOn)
        subtitle = IntlLocalizations::i18n(u"Gemacht am {date}"_qs, {{u"date"_qs, dayText(*toDo.finishedOn)}});
      rows.push_back({toDo.done, toDo.text, subtitle, qint64(i)});
    }
    if (education.openBalance) {
      hasBalance_ = true;
      balanceText_ = openBalanceText(*education.openBalance, IntlLocalizations::locale().languageCode);
      const V2DrivingSchool& school = *store_.student()->drivingSchool;
      const CardTheme theme{cardColor_.rgba(), light_};
      // Only a balance of exactly zero is green; an amount of either sign is red.
      balanceColor_ = QColor::fromRgba(*education.openBalance == 0 ? V2DrivingSchoolExtension::green(school, theme)
                                                                  : V2DrivingSchoolExtension::red(school, theme));
    }
  }
  entries_.setRows(std::move(rows));
  emit changed();
}

void TodoTabController::sendDocument(int entry) {
  std::optional<QString> documentName;
  const std::optional<V2StudentEducation>& education = store_.studentEducation();
  if (entry >= 0) {
    // The education may have changed since the row was built, so an index past its end, or a
    // missing education, does nothing.
    if (!education || entry >= int(education->toDos.size())) return;
    documentName = education->toDos[std::size_t(entry)].text;
  }
  if (urlLauncher().openUrl(documentMailUrl(store_, documentName))) return;
  // Reached only when no mail could be opened. If the student, the school or its mail address is
  // missing, an empty text is copied, and mailFailed() is emitted all the same.
  const V2Student* student = store_.student() ? &*store_.student() : nullptr;
  clipboard().setText(student && student->drivingSchool ? student->drivingSchool->contactMail.value_or(models::Text())
                                                        : QString());
  emit mailFailed();
}

}  // namespace morvik

#include "moc_todo_tab_controller.cpp"
