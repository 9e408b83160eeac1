/*
 * Rebuilds the practice page from the store's education view in one pass of update(): the grouped
 * card entries become flat rows, and the mean rating becomes a text and a colour. The rows and the
 * mean are coloured by the same algorithm and theme, so they stay comparable.
 */
#include "practice_tab_controller.h"

#include "learner_tab_rules.h"

#include "intl_localizations.h"
#include "provider/api/api_provider.h"
#include "utils/formats/text_formats.h"

#include "models/v2_driving_school.h"
#include "models/v2_student.h"
#include "models/v2_student_education.h"
#include "models/v2_student_education_card_entry.h"

namespace morvik {

PracticeTabController::PracticeTabController(QObject* parent) : PracticeTabController(ApiProvider::instance(), parent) {}

PracticeTabController::PracticeTabController(ApiProvider& store, QObject* parent)
    : EducationPageController(store, parent),
      entries_({"section", "designation", "rating", "color", "rated", "first", "last"}) {
  watchStore();
}

void PracticeTabController::update() {
  std::vector<GoalRowsModel::Row> rows;
  // The dereferences below rely on this check: the education, the learner, the school and its
  // algorithm must all be there. When it fails, the list is emptied.
  if (readError()) {
    const V2StudentEducation& education = *store_.studentEducation();
    const V2LearningAlgorithm& algorithm = *store_.student()->drivingSchool->learningAlgorithm;
    const CardTheme theme{cardColor_.rgba(), light_};
    for (const CardEntryGroup& group : groupCardEntries(education)) {
      for (std::size_t i = 0; i < group.entries.size(); ++i) {
        const V2StudentEducationCardEntry& entry = *group.entries[i];
        // The last two flags mark the group's edges: with three entries, i = 0 is first and i = 2
        // is last, and a single entry is both. A rating of 0 counts as not rated.
        rows.push_back({group.name, entry.designation.value_or(models::Text(IntlLocalizations::i18n(u"Unbenannt"_qs))), qint64(entry.rating),
                        QColor::fromRgba(ratingColor(algorithm, double(entry.rating), theme)), entry.rating > 0, i == 0,
                        i + 1 == group.entries.size()});
      }
    }
    const double mean = meanRating(education);
    meanText_ = formatOneDecimal(mean, IntlLocalizations::locale().languageCode);
    meanColor_ = QColor::fromRgba(ratingColor(algorithm, mean, theme));
  }
  entries_.setRows(std::move(rows));
  emit changed();
}

}  // namespace morvik

#include "moc_practice_tab_controller.cpp"
