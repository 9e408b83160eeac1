/*
 * Serves the result page's cards and questions to QML as two flat, read-only list models. Each
 * reset() swaps the whole list between the begin and end calls, so views drop their old rows and
 * read again through rowCount(), data() and roleNames().
 */
#include "result_lists.h"

namespace morvik {

void ExamModelResultCards::reset(std::vector<Card> cards) {
  beginResetModel();
  cards_ = std::move(cards);
  endResetModel();
}

// A valid parent asks for the children of a row, and a flat list has none.
int ExamModelResultCards::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(cards_.size()); }

QVariant ExamModelResultCards::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(cards_.size())) return {};
  const Card& card = cards_[size_t(index.row())];
  switch (role) {
    case NameRole:
      return card.name;
    case PointsRole:
      return card.points;
    case TotalPointsRole:
      return card.totalPoints;
    case PercentRole:
      return card.percent;
    case PassedRole:
      return card.passed;
  }
  return {};
}

// Delegates bind to these names, so a renamed one has to change in the QML too.
QHash<int, QByteArray> ExamModelResultCards::roleNames() const {
  return {{NameRole, "name"}, {PointsRole, "points"}, {TotalPointsRole, "totalPoints"}, {PercentRole, "percent"},
          {PassedRole, "passed"}};
}

void ResultQuestions::reset(std::vector<Row> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int ResultQuestions::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

// A row past the end or an unknown role gives an empty variant.
QVariant ResultQuestions::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(rows_.size())) return {};
  const Row& row = rows_[size_t(index.row())];
  switch (role) {
    case LabelRole:
      return row.label;
    case TextRole:
      return row.text;
    case StateRole:
      return row.state;
  }
  return {};
}

QHash<int, QByteArray> ResultQuestions::roleNames() const {
  return {{LabelRole, "questionLabel"}, {TextRole, "questionText"}, {StateRole, "answerState"}};
}

}  // namespace morvik

#include "moc_result_lists.cpp"
