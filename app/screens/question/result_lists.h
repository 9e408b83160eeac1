#pragma once
// The result page's lists: one card per exam model, and the session's questions with the answer
// given to each.

#include "exam_result.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class ExamModelResultCards : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role { NameRole = Qt::UserRole + 1, PointsRole, TotalPointsRole, PercentRole, PassedRole };

  struct Card {
    QString name;
    qint64 points = 0;
    qint64 totalPoints = 0;
    int percent = 0;
    bool passed = false;
  };

  using QAbstractListModel::QAbstractListModel;
  void reset(std::vector<Card> cards);
  const std::vector<Card>& cards() const { return cards_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  std::vector<Card> cards_;
};

class ResultQuestions : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role { LabelRole = Qt::UserRole + 1, TextRole, StateRole };

  struct Row {
    QString label;  // "B - Hauptfrage 12 - 3 Punkte"
    QString text;
    QString state;  // "correct", "wrong" or "notAnswered"
  };

  using QAbstractListModel::QAbstractListModel;
  void reset(std::vector<Row> rows);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  std::vector<Row> rows_;
};

}  // namespace morvik
