#pragma once
// The "Statistik" card: the chosen view (hours learned or answers given), its summary line and
// the chart laid out for the card's size. The figures follow the number of answers.

#include "studied_hours.h"
#include "studied_hours_chart.h"

#include "intl_localizations.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace morvik {

class LearningEngine;

class DailyStudiedHoursController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  // 0: learned time, 1: given answers.
  Q_PROPERTY(int option READ option NOTIFY optionChanged)
  // Replaced with every new option, so that the chart is built anew and plays its entry.
  Q_PROPERTY(int chartKey READ chartKey NOTIFY optionChanged)
  Q_PROPERTY(QString subtitle READ subtitle NOTIFY figuresChanged)
  Q_PROPERTY(QSizeF chartSize READ chartSize WRITE setChartSize NOTIFY chartChanged)
  // The widest date label there is, and its width as the view draws it: labels are thinned so
  // that none touch.
  Q_PROPERTY(QString widestDateLabel READ widestDateLabel CONSTANT)
  Q_PROPERTY(double dateLabelWidth READ dateLabelWidth WRITE setDateLabelWidth NOTIFY chartChanged)
  Q_PROPERTY(QColor primaryColor READ primaryColor WRITE setPrimaryColor NOTIFY chartChanged)
  Q_PROPERTY(QRectF plot READ plot NOTIFY chartChanged)
  // Each {color, fill, points, area}: the top edge and the closed area under it, in paint order.
  Q_PROPERTY(QVariantList series READ series NOTIFY chartChanged)
  // Each {position, text}.
  Q_PROPERTY(QVariantList dateLabels READ dateLabels NOTIFY chartChanged)
  Q_PROPERTY(QVariantList valueLabels READ valueLabels NOTIFY chartChanged)

 public:
  explicit DailyStudiedHoursController(QObject* parent = nullptr);
  DailyStudiedHoursController(std::function<LearningEngine&()> engine, QObject* parent = nullptr);

  int option() const { return int(option_); }
  int chartKey() const { return chartKey_; }
  QString subtitle() const { return studiedHoursSubtitle(option_, figures()); }
  QSizeF chartSize() const { return size_; }
  void setChartSize(QSizeF size);
  QString widestDateLabel() const { return widestChartDateLabel(IntlLocalizations::locale().languageCode); }
  double dateLabelWidth() const { return dateLabelWidth_; }
  void setDateLabelWidth(double width);
  QColor primaryColor() const { return primary_; }
  void setPrimaryColor(QColor color);
  QRectF plot() const { return chart_.plot; }
  QVariantList series() const;
  QVariantList dateLabels() const;
  QVariantList valueLabels() const;

  // A new option is stored and replays the chart's entry; the chosen one again changes nothing.
  Q_INVOKABLE void selectedOptionChange(int option);
  // The store told of a change.
  Q_INVOKABLE void refresh();

 signals:
  void optionChanged();
  void figuresChanged();
  void chartChanged();

 private:
  const StudiedHoursFigures& figures() const { return *figures_; }
  void layOut();

  std::function<LearningEngine&()> engine_;
  StudiedHoursMemo memo_;
  const StudiedHoursFigures* figures_ = nullptr;
  StudyOption option_ = StudyOption::learnedTime;
  int chartKey_ = 0;
  QSizeF size_;
  double dateLabelWidth_ = 0;
  QColor primary_ = Qt::blue;
  StudiedHoursChart chart_;
};

}  // namespace morvik
