#pragma once
// The answers of one question page as boxes: text, the second language's text, selected,
// correct, and the position the keys and taps use.

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace morvik {

class AnswerBoxes : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role { TextRole = Qt::UserRole + 1, SecondaryTextRole, SelectedRole, CorrectRole, PositionRole };

  struct Box {
    QString text;
    QString secondaryText;  // empty without a second language
    bool correct = false;
    int position = 0;
  };

  using QAbstractListModel::QAbstractListModel;
  void reset(std::vector<Box> boxes, QList<bool> selection);
  void setSelection(QList<bool> selection);
  const std::vector<Box>& boxes() const { return boxes_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  std::vector<Box> boxes_;
  QList<bool> selection_;
};

}  // namespace morvik
