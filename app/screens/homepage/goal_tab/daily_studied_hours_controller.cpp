/*
 * Computes study figures from the engine's answers and lays them out as a chart that QML can read
 * as plain lists. refresh() renews the figures; the setters for size, label width and colour only
 * redo the layout. Both end in layOut(), which replaces chart_ as a whole and emits
 * chartChanged().
 */
#include "daily_studied_hours_controller.h"

#include "provider/api/api_provider.h"
#include "provider/learning/learning_engine.h"

namespace morvik {

namespace {

QVariantList labelsOf(const std::vector<ChartLabel>& labels) {
  QVariantList list;
  for (const ChartLabel& label : labels)
    list.append(QVariantMap{{QStringLiteral("position"), label.position}, {QStringLiteral("text"), label.text}});
  return list;
}

}  // namespace

DailyStudiedHoursController::DailyStudiedHoursController(QObject* parent)
    : DailyStudiedHoursController([]() -> LearningEngine& { return ApiProvider::instance().questionCalculator(); },
                                  parent) {
  // The delegated constructor has already refreshed once, so this connection serves later changes
  // only.
  connect(&ApiProvider::instance(), &ApiProviderBase::changed, this, &DailyStudiedHoursController::refresh);
}

DailyStudiedHoursController::DailyStudiedHoursController(std::function<LearningEngine&()> engine, QObject* parent)
    : QObject(parent), engine_(std::move(engine)) {
  // figures() dereferences figures_, so it must be filled before the first getter or setter runs.
  refresh();
}

void DailyStudiedHoursController::refresh() {
  LearningEngine& engine = engine_();
  const StudiedHoursFigures* before = figures_;
  // Copied before memo_ is asked, since it may hand back the same object with new contents, and
  // before would then be compared with itself. Going from 40 to 41 answers lays out anew; 40 again
  // stops below.
  const qsizetype count = before ? qsizetype(before->answers) : -1;
  figures_ = &memo_.figures(engine.questionAnswers(), engine.now());
  if (before && count == figures_->answers) return;
  emit figuresChanged();
  layOut();
}

void DailyStudiedHoursController::setChartSize(QSizeF size) {
  // QSizeF compares approximately, so a negligible difference causes no new layout.
  if (size == size_) return;
  size_ = size;
  layOut();
}

void DailyStudiedHoursController::setDateLabelWidth(double width) {
  if (width == dateLabelWidth_) return;
  dateLabelWidth_ = width;
  layOut();
}

void DailyStudiedHoursController::setPrimaryColor(QColor color) {
  if (color == primary_) return;
  primary_ = color;
  layOut();
}

void DailyStudiedHoursController::selectedOptionChange(int option) {
  // The range is checked before the cast, so option_ holds only the two known views.
  if (option < 0 || option > 1 || StudyOption(option) == option_) return;
  option_ = StudyOption(option);
  // Raised before optionChanged(), which announces both properties. figuresChanged() follows
  // because the subtitle depends on the option too.
  ++chartKey_;
  emit optionChanged();
  emit figuresChanged();
  layOut();
}

void DailyStudiedHoursController::layOut() {
  chart_ = studiedHoursChart(figures(), option_, size_, primary_, dateLabelWidth_, IntlLocalizations::locale().languageCode);
  emit chartChanged();
}

QVariantList DailyStudiedHoursController::series() const {
  QVariantList list;
  for (const ChartSeries& series : chart_.series) {
    QVariantList points;
    points.reserve(series.top.size());
    for (const QPointF& point : series.top) points.append(point);
    // The area closes along the plot's bottom edge.
    QVariantList area = points;
    // Adds the bottom corners from right to left: a top of (0,5), (10,2) over a bottom of 20
    // continues with (10,20), (0,20). An empty series has no first or last point to take them
    // from.
    if (!series.top.isEmpty()) {
      area.append(QPointF(series.top.back().x(), chart_.plot.bottom()));
      area.append(QPointF(series.top.front().x(), chart_.plot.bottom()));
    }
    list.append(QVariantMap{{QStringLiteral("color"), series.color},
                            {QStringLiteral("fill"), series.fill},
                            {QStringLiteral("points"), points},
                            {QStringLiteral("area"), area}});
  }
  return list;
}

QVariantList DailyStudiedHoursController::dateLabels() const { return labelsOf(chart_.dateLabels); }
QVariantList DailyStudiedHoursController::valueLabels() const { return labelsOf(chart_.valueLabels); }

}  // namespace morvik

#include "moc_daily_studied_hours_controller.cpp"
