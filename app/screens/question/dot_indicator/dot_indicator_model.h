/*
 * Declares a list model that holds its inputs next to the dots derived from them, so the rows are
 * valid only for the inputs of the last rebuild.
 */
#pragma once
// The visible page dots for the view: position, scale and the page's answer state.

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class DotIndicatorModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int count READ count WRITE setCount NOTIFY dotsChanged)
  Q_PROPERTY(qreal offset READ offset WRITE setOffset NOTIFY dotsChanged)
  // Each page's AnswerState as an int (correct 0, wrong 1, not answered 2).
  Q_PROPERTY(QList<int> states READ states WRITE setStates NOTIFY dotsChanged)
  Q_PROPERTY(qreal width READ width NOTIFY dotsChanged)
  Q_PROPERTY(qreal height READ height NOTIFY dotsChanged)

 public:
  enum Role { CenterXRole = Qt::UserRole + 1, ScaleRole, StateRole };

  using QAbstractListModel::QAbstractListModel;

  int count() const { return count_; }
  void setCount(int count);
  qreal offset() const { return offset_; }
  void setOffset(qreal offset);
  QList<int> states() const { return states_; }
  void setStates(const QList<int>& states);
  qreal width() const;
  qreal height() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  // Notifies for inputs and sizes alike, so a binding to width is evaluated again on a mere
  // scroll, although width depends on the count alone.
  void dotsChanged();

 private:
  void rebuild();

  struct Dot {
    // The page number, which differs from the row once the dots have scrolled: row 0 may be page
    // 2.
    int index;
    qreal scale;
    qreal centerX;
  };
  int count_ = 0;
  qreal offset_ = 0;
  // Indexed by page and may be shorter or longer than count_.
  QList<int> states_;
  std::vector<Dot> dots_;
};

}  // namespace morvik
