#pragma once
// The module grid's cards: one per offered exam model, in offer order.

#include "models/v2_exam_model.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace morvik {

class ExamModelCards : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role { ExamModelIdRole = Qt::UserRole + 1, LabelRole, IconPathRole, SelectedRole };

  using QAbstractListModel::QAbstractListModel;

  void reset(std::vector<V2ExamModel*> examModels, const std::vector<V2ExamModel*>& selected);
  // Tells the views which cards' selection may have changed.
  void setSelected(const std::vector<V2ExamModel*>& selected);
  V2ExamModel* examModelAt(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  std::vector<V2ExamModel*> examModels_;
  std::vector<bool> selected_;
};

// The languages an exam computer offers: emoji, a blank and the German designation (or the
// upper-case id).
class ExamLanguages : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role { LanguageIdRole = Qt::UserRole + 1, LabelRole };

  using QAbstractListModel::QAbstractListModel;

  struct Row {
    QString id;
    QString label;
  };
  void reset(std::vector<Row> rows);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  std::vector<Row> rows_;
};

}  // namespace morvik
