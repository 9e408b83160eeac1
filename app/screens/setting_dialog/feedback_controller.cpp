/*
 * Backs the rating dialog, the feedback page and the feedback choice for QML. The offered topics
 * are read from the store once, in componentComplete; after that each toggle changes selected_ and
 * rebuilds the topic rows from offered_ and selected_. submit gathers the current state into one
 * result for the shared sender and does not wait for the request. The choice controller instead
 * reads the store at each refresh.
 */
#include "feedback_controller.h"

#include "ordered_choices.h"

namespace morvik {

QVariant FeedbackTopicsModel::data(const QModelIndex& index, int role) const {
  // Also rejects a row past the end, so the subscript below stays in range.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const Row& row = rows_[index.row()];
  switch (role) {
    case KeyRole:
      return row.key;
    case DesignationRole:
      return row.designation;
    case SelectedRole:
      return row.selected;
  }
  return {};
}

QHash<int, QByteArray> FeedbackTopicsModel::roleNames() const {
  return {{KeyRole, "key"}, {DesignationRole, "designation"}, {SelectedRole, "selected"}};
}

FeedbackController::FeedbackController(QObject* parent) : FeedbackController(FeedbackSubmissions::instance(), parent) {}

FeedbackController::FeedbackController(FeedbackSubmissions& submissions, QObject* parent)
    : QObject(parent), submissions_(submissions) {}

void FeedbackController::componentComplete() {
  // Read here and not in the constructor, because QML assigns the properties between construction
  // and completion.
  if (offersTopics_) offered_ = offeredFeedbackTopics(submissions_.store());
  showSelection();
  submissions_.recordAppearance();
}

void FeedbackController::setKind(int kind) {
  // Only 0 to 3 pass, so the cast below gives a declared kind; 4 leaves the old kind and emits
  // nothing.
  if (kind < 0 || kind > int(FeedbackKind::app) || kind == int(kind_)) return;
  kind_ = FeedbackKind(kind);
  emit kindChanged();
}

void FeedbackController::setRating(int rating) {
  if (rating < 1 || rating > 5 || rating == rating_) return;
  rating_ = rating;
  emit ratingChanged();
}

void FeedbackController::toggleTopic(const QString& key) {
  selected_ = toggledChoice(selected_, key);
  showSelection();
  emit selectedTopicsChanged();
}

void FeedbackController::showSelection() {
  std::vector<FeedbackTopicsModel::Row> rows;
  // Rows keep the offered order, while selected_ has its own, so each key is looked up by value.
  for (const FeedbackTopic& topic : offered_) rows.push_back({topic.key, topic.designation, selected_.contains(topic.key)});
  topics_.setRows(std::move(rows));
}

void FeedbackController::submit(const QString& note) {
  submissions_.submit({.kind = kind_, .rating = rating_, .note = note, .topics = selected_});
}

QVariant FeedbackChoiceModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const FeedbackChoiceButton& row = rows_[index.row()];
  switch (role) {
    case KindRole:
      return int(row.kind);
    case LabelRole:
      return row.label;
    case DialogTitleRole:
      return row.dialogTitle;
    case EnabledRole:
      return row.enabled;
    case FormRole:
      return int(row.form);
  }
  return {};
}

QHash<int, QByteArray> FeedbackChoiceModel::roleNames() const {
  // The enabled flag goes by "available" in a delegate, since a QML Item already has a property
  // named enabled.
  return {{KindRole, "kind"},
          {LabelRole, "label"},
          {DialogTitleRole, "dialogTitle"},
          {EnabledRole, "available"},
          {FormRole, "form"}};
}

FeedbackChoiceController::FeedbackChoiceController(QObject* parent)
    : FeedbackChoiceController(ApiProvider::instance(), parent) {}

FeedbackChoiceController::FeedbackChoiceController(ApiProvider& store, QObject* parent)
    : QObject(parent), store_(store) {}

bool FeedbackChoiceController::refresh() {
  // The rows are replaced before the answer is returned, so a view opened on true finds the
  // current buttons.
  buttons_.setRows(feedbackChoiceButtons(store_));
  return feedbackChoiceShown(store_);
}

}  // namespace morvik

#include "moc_feedback_controller.cpp"
