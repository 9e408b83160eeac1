#pragma once
// The studied-hours chart laid out for a size: the plot area, one outline per series (its top
// edge; the area under it down to the plot's bottom is filled) and the axis labels.

#include "studied_hours.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace morvik {

struct ChartLabel {
  double position = 0;  // x for the date axis, y for the value axis
  QString text;
};

struct ChartSeries {
  QColor color;        // of the top edge
  QColor fill;         // of the area under it
  QList<QPointF> top;  // left to right
};

struct StudiedHoursChart {
  QRectF plot;
  std::vector<ChartSeries> series;  // in paint order
  std::vector<ChartLabel> dateLabels;
  std::vector<ChartLabel> valueLabels;
};

inline constexpr double kChartMargin = 10;

// `dateLabelWidth`: the width of the widest date label as drawn; the labels in that language.
StudiedHoursChart studiedHoursChart(const StudiedHoursFigures& figures, StudyOption option, QSizeF size,
                                    QColor primary, double dateLabelWidth, const QString& language = QStringLiteral("de"));

// The points (indices, ascending) that get a date label: today and back from it in steps of whole
// days, at most five, so far apart on a plot this wide that labels this wide never touch, even
// where the view pushes one at either end back inside.
std::vector<size_t> dateLabelPoints(size_t points, double plotWidth, double labelWidth);

// "MMMd" of the language ("16. Dez.", "Dec 16"), and its compact short number ("2 Mio.").
QString chartDateLabel(QDate day, const QString& language = QStringLiteral("de"));
QString chartValueLabel(double value, const QString& language = QStringLiteral("de"));
// The longest date label there is ("28. Sept."), for the view to measure.
QString widestChartDateLabel(const QString& language = QStringLiteral("de"));

}  // namespace morvik
