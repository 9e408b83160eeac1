/*
 * Turns the running totals of studied time or answers into chart geometry: outlines in view
 * coordinates, value labels and date labels for a given size. studiedHoursChart() fixes the plot
 * rectangle first, then picks a value step from the last total, and places outlines and labels
 * through the same two scales so that they line up. The label texts come from ICU in the language
 * passed in. The date formats are the one thing kept between calls.
 */
#include "studied_hours_chart.h"

#include <unicode/dtptngen.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>

#include <QDateTime>
#include <QHash>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <memory>

namespace morvik {

namespace {

constexpr double kValueAxisWidth = 44;
constexpr double kDateAxisHeight = 22;
constexpr size_t kMaxDateLabels = 5;
// Between the centres of two date labels, in label widths: the view keeps an end label inside the
// chart by moving it up to half its width inwards.
constexpr double kDateLabelSpacing = 1.5;
constexpr int kMaxValueSteps = 5;
const QColor kRed = QColor::fromRgba(0xFFFF3B30);
const QColor kGreen = QColor::fromRgba(0xFF34C759);

// ICU and Qt both hold UTF-16, so the units are copied as they stand. The length is passed because
// the buffer need not end in a null.
QString fromUnicode(const icu::UnicodeString& text) {
  return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// The smallest step of 1, 2 or 5 times a power of ten that covers the maximum in a few steps.
double niceStep(double maximum) {
  // Zero has no finite logarithm; step 1 gives an empty chart an axis from 0 to 1.
  if (maximum <= 0) return 1;
  // A maximum of 37 gives raw 7.4 and power 1. The factors 1, 2 and 5 fall short, so the step is
  // 10 and the axis runs 0, 10, 20, 30, 40.
  const double raw = maximum / kMaxValueSteps;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 5.0, 10.0})
    if (factor * power >= raw) return factor * power;
  // Power is more than a tenth of raw, so factor 10 normally fits; this covers a logarithm rounded
  // the wrong way.
  return 10 * power;
}

}  // namespace

QString chartDateLabel(QDate day, const QString& language) {
  // One format per language, made on first use: the chart is laid out on the UI thread only.
  static QHash<QString, std::shared_ptr<icu::SimpleDateFormat>> formats;
  // A reference to the slot in the hash, so assigning to it below also fills the cache.
  std::shared_ptr<icu::SimpleDateFormat>& format = formats[language];
  if (!format) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(language.toLatin1().constData());
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(u"MMMd"), status);
    format = std::make_shared<icu::SimpleDateFormat>(pattern, locale, status);
  }
  icu::UnicodeString text;
  // Noon keeps the instant well inside the day, even where a clock change skips local midnight.
  const UDate at = double(QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch());
  format->format(at, text);
  return fromUnicode(text);
}

QString chartValueLabel(double value, const QString& language) {
  const icu::number::LocalizedNumberFormatter format =
      icu::number::NumberFormatter::withLocale(icu::Locale(language.toLatin1().constData()))
          .notation(icu::number::Notation::compactShort());
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString text = format.formatDouble(value, status).toString(status);
  // If ICU reports an error, the plain number stands in, without the compact form.
  return U_SUCCESS(status) ? fromUnicode(text) : QString::number(value);
}

QString widestChartDateLabel(const QString& language) { return chartDateLabel(QDate(2000, 9, 28), language); }

std::vector<size_t> dateLabelPoints(size_t points, double plotWidth, double labelWidth) {
  if (points == 0) return {};
  const size_t days = points - 1;
  if (days == 0) return {0};
  const double dayWidth = plotWidth / double(days);
  const double spacing = std::max(labelWidth, 1.0) * kDateLabelSpacing;
  // The fewest whole days between two labels that keep them apart, and no more than five labels.
  size_t step = dayWidth > 0 ? size_t(std::ceil(spacing / dayWidth - 1e-9)) : days + 1;
  // Five steps of days / 5 + 1 exceed the whole span, which limits the labels to five. With 31
  // points, days is 30 and the step 7: the labels fall on 30, 23, 16, 9 and 2.
  step = std::max({step, size_t(1), days / kMaxDateLabels + 1});
  std::vector<size_t> chosen;
  // Counting back from the last index ensures that today has its label; the first day may go
  // without one.
  for (size_t back = 0; back <= days; back += step) chosen.push_back(days - back);
  std::reverse(chosen.begin(), chosen.end());
  return chosen;
}

StudiedHoursChart studiedHoursChart(const StudiedHoursFigures& figures, StudyOption option, QSizeF size,
                                    QColor primary, double dateLabelWidth, const QString& language) {
  StudiedHoursChart chart;
  // The value axis takes its width on the left and the date axis its height at the bottom. A size
  // too small for both gives an empty plot instead of a negative one.
  chart.plot = QRectF(kChartMargin + kValueAxisWidth, kChartMargin,
                      std::max(0.0, size.width() - 2 * kChartMargin - kValueAxisWidth),
                      std::max(0.0, size.height() - 2 * kChartMargin - kDateAxisHeight));
  const auto& points = figures.points;
  if (points.empty()) return chart;

  using Value = double (*)(const StudyStatsDataPoint&);
  std::vector<std::pair<QColor, Value>> lines;
  if (option == StudyOption::learnedTime) {
    lines.push_back({primary, [](const StudyStatsDataPoint& p) { return p.hours; }});
  } else {
    // The total is painted first and green then covers it up to the correct answers, so the red
    // that stays visible is the wrong ones. The total must also stay in front of the list because
    // the scale is taken from the first line.
    lines.push_back({kRed, [](const StudyStatsDataPoint& p) { return double(p.correct + p.wrong); }});
    lines.push_back({kGreen, [](const StudyStatsDataPoint& p) { return double(p.correct); }});
  }
  // Running totals: the last point is the highest.
  const double highest = lines.front().second(points.back());
  const double step = niceStep(highest);
  // With a highest value of 0 the rounding gives 0, and yOf() would divide by it; one step is the
  // least.
  const double top = std::max(step, std::ceil(highest / step) * step);

  const QRectF& plot = chart.plot;
  // A single point would make the divisor 0; with 1 it stands at the left edge.
  const double days = double(std::max<size_t>(points.size() - 1, 1));
  const auto xOf = [&](size_t i) { return plot.left() + plot.width() * double(i) / days; };
  const auto yOf = [&](double value) { return plot.bottom() - plot.height() * value / top; };
  for (const auto& [color, value] : lines) {
    QColor fill = color;
    if (option == StudyOption::learnedTime) fill.setAlphaF(0.3f);
    ChartSeries series{color, fill, {}};
    series.top.reserve(qsizetype(points.size()));
    for (size_t i = 0; i < points.size(); ++i) series.top.append(QPointF(xOf(i), yOf(value(points[i]))));
    chart.series.push_back(std::move(series));
  }

  const QString unit = option == StudyOption::learnedTime ? QStringLiteral("h") : QString();
  // The half step of tolerance lets the top label through when repeated addition overshoots
  // slightly, without adding one beyond it.
  for (double value = 0; value <= top + step / 2; value += step)
    chart.valueLabels.push_back({yOf(value), chartValueLabel(value, language) + unit});
  for (size_t i : dateLabelPoints(points.size(), plot.width(), dateLabelWidth))
    chart.dateLabels.push_back({xOf(i), chartDateLabel(points[i].date, language)});
  return chart;
}

}  // namespace morvik
