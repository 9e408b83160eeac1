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

StudiedHoursChart studiedHoursChart(const StudiedHoursFigures& figures, StudyOption option, QSizeF size,
                                    QColor primary);

// "MMMd" of locale "de" ("16. Dez."), and the compact short number of "de".
QString chartDateLabel(QDate day);
QString chartValueLabel(double value);

}  // namespace morvik
