#pragma once
// Behind a rating dialog and the feedback page: the stars (5 at first), and on the page the
// topics offered when it was built with the ones selected, in the order of selection. Each
// appearance is recorded; "Absenden" hands the result to the process-wide sender.

#include "feedback_submissions.h"
#include "widgets/nuvra/rows_list_model.h"

#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class FeedbackTopicsModel : public RowsListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role { KeyRole = Qt::UserRole + 1, DesignationRole, SelectedRole };
  struct Row {
    QString key;
    QString designation;
    bool selected = false;
    bool operator==(const Row&) const = default;
  };

  using RowsListModel::RowsListModel;
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  void setRows(std::vector<Row> rows) { replaceRows(rows_, std::move(rows)); }
  const std::vector<Row>& rows() const { return rows_; }

 private:
  std::vector<Row> rows_;
};

class FeedbackController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

  // FeedbackKind: 0 school, 1 driving lesson, 2 course lesson, 3 the application.
  Q_PROPERTY(int kind READ kind WRITE setKind NOTIFY kindChanged)
  // Set by the feedback page: it offers the improvement topics.
  Q_PROPERTY(bool offersTopics MEMBER offersTopics_ NOTIFY offersTopicsChanged)
  Q_PROPERTY(int rating READ rating WRITE setRating NOTIFY ratingChanged)
  Q_PROPERTY(morvik::FeedbackTopicsModel* topics READ topics CONSTANT)
  Q_PROPERTY(QStringList selectedTopics READ selectedTopics NOTIFY selectedTopicsChanged)
  // German source text.
  Q_PROPERTY(QString headline READ headline CONSTANT)

 public:
  explicit FeedbackController(QObject* parent = nullptr);
  explicit FeedbackController(FeedbackSubmissions& submissions, QObject* parent = nullptr);

  void classBegin() override {}
  // The view's first build: the topics are fixed and the appearance recorded.
  void componentComplete() override;

  int kind() const { return int(kind_); }
  void setKind(int kind);
  int rating() const { return rating_; }
  void setRating(int rating);
  FeedbackTopicsModel* topics() { return &topics_; }
  QStringList selectedTopics() const { return selected_; }
  QString headline() const { return feedbackPageHeadline(flavorFromName(flavor())); }

  Q_INVOKABLE void toggleTopic(const QString& key);
  // The view has closed already; the note as typed.
  Q_INVOKABLE void submit(const QString& note);

 signals:
  void kindChanged();
  void offersTopicsChanged();
  void ratingChanged();
  void selectedTopicsChanged();

 private:
  void showSelection();

  FeedbackSubmissions& submissions_;
  FeedbackKind kind_ = FeedbackKind::app;
  bool offersTopics_ = false;
  int rating_ = 5;
  std::vector<FeedbackTopic> offered_;
  QStringList selected_;
  FeedbackTopicsModel topics_;
};

// The choice's buttons.
class FeedbackChoiceModel : public RowsListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role { KindRole = Qt::UserRole + 1, LabelRole, DialogTitleRole, EnabledRole, FormRole };

  using RowsListModel::RowsListModel;
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  void setRows(std::vector<FeedbackChoiceButton> rows) { replaceRows(rows_, std::move(rows)); }

 private:
  std::vector<FeedbackChoiceButton> rows_;
};

// The settings entry "Feedback": the choice when the school enables any lesson or school
// feedback, else the application's dialog at once; read when asked.
class FeedbackChoiceController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(morvik::FeedbackChoiceModel* buttons READ buttons CONSTANT)

 public:
  explicit FeedbackChoiceController(QObject* parent = nullptr);
  explicit FeedbackChoiceController(ApiProvider& store, QObject* parent = nullptr);

  FeedbackChoiceModel* buttons() { return &buttons_; }
  // Reads the store again; true when the choice is to be shown.
  Q_INVOKABLE bool refresh();

 private:
  ApiProvider& store_;
  FeedbackChoiceModel buttons_;
};

}  // namespace morvik
