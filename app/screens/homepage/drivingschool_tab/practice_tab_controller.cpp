#include "practice_tab_controller.h"

#include "learner_tab_rules.h"
#include "student_appointments_controller.h"

#include "intl_localizations.h"
#include "provider/api/api_provider.h"

#include "models/v2_driving_school.h"
#include "models/v2_student.h"
#include "models/v2_student_education.h"
#include "models/v2_student_education_card_entry.h"

namespace morvik {

PracticeTabController::PracticeTabController(QObject* parent) : PracticeTabController(ApiProvider::instance(), parent) {}

PracticeTabController::PracticeTabController(ApiProvider& store, QObject* parent)
    : ActionController(parent),
      store_(store),
      entries_({"section", "designation", "rating", "color", "rated", "first", "last"}) {
  connect(&store_, &ApiProviderBase::changed, this, &PracticeTabController::update);
  update();
}

void PracticeTabController::setCardColor(const QColor& color) {
  if (color == cardColor_) return;
  cardColor_ = color;
  update();
}

void PracticeTabController::setLight(bool light) {
  if (light == light_) return;
  light_ = light;
  update();
}

void PracticeTabController::update() {
  error_ = learnerPageError(store_);
  std::vector<GoalRowsModel::Row> rows;
  if (error_.isEmpty()) {
    const V2StudentEducation& education = *store_.studentEducation();
    const V2LearningAlgorithm& algorithm = *store_.student()->drivingSchool->learningAlgorithm;
    const CardTheme theme{cardColor_.rgba(), light_};
    for (const CardEntryGroup& group : groupCardEntries(education)) {
      for (std::size_t i = 0; i < group.entries.size(); ++i) {
        const V2StudentEducationCardEntry& entry = *group.entries[i];
        rows.push_back({group.name, entry.designation.value_or(IntlLocalizations::i18n(u"Unbenannt"_qs)), qint64(entry.rating),
                        QColor::fromRgba(ratingColor(algorithm, double(entry.rating), theme)), entry.rating > 0, i == 0,
                        i + 1 == group.entries.size()});
      }
    }
    const double mean = meanRating(education);
    meanText_ = oneDecimalText(mean);
    meanColor_ = QColor::fromRgba(ratingColor(algorithm, mean, theme));
  }
  entries_.setRows(std::move(rows));
  emit changed();
}

void PracticeTabController::refresh() {
  if (busy()) return;
  runAction(reloadEducation(&store_), "refreshing the practice tab");
}

}  // namespace morvik
