#pragma once
// The help page of one audience: the configuration as it was when the page was built, its rows
// for the search text (recomputed only when that changes), and one article for its own page.

#include "help_notifier.h"

#include <QAbstractListModel>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace morvik {

// A category's heading, then its articles' rows.
class HelpRowsModel : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role { IsHeadingRole = Qt::UserRole + 1, TitleRole, DescriptionRole, IconRole, ArticleIdRole };
  struct Row {
    bool isHeading = false;
    QString title;
    QString description;  // blank descriptions are left empty
    QString icon;         // "question_mark", "description", "settings" or "help_outline"
    QString articleId;
  };

  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  void setConfig(const HelpConfig& config);
  const std::vector<Row>& rows() const { return rows_; }

 private:
  std::vector<Row> rows_;
};

class HelpScreenController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

  // "signedIn" or "signedOut".
  Q_PROPERTY(QString viewType READ viewType WRITE setViewType NOTIFY viewTypeChanged)
  Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
  // "initialConfig is null" when no configuration was loaded as the page was built.
  Q_PROPERTY(QString error READ error NOTIFY errorChanged)
  Q_PROPERTY(bool empty READ empty NOTIFY queryChanged)
  Q_PROPERTY(morvik::HelpRowsModel* rows READ rows CONSTANT)

 public:
  explicit HelpScreenController(QObject* parent = nullptr);
  explicit HelpScreenController(HelpNotifier& help, QObject* parent = nullptr);

  void classBegin() override {}
  void componentComplete() override;

  QString viewType() const;
  void setViewType(const QString& viewType);
  QString query() const { return query_; }
  void setQuery(const QString& query);
  QString error() const;
  bool empty() const { return rows_.rowCount() == 0; }
  HelpRowsModel* rows() { return &rows_; }

 signals:
  void viewTypeChanged();
  void queryChanged();
  void errorChanged();

 private:
  void refilter();

  HelpNotifier& help_;
  HelpArticleViewType audience_ = HelpArticleViewType::signedIn;
  std::optional<HelpConfig> config_;
  bool built_ = false;
  QString query_;
  HelpRowsModel rows_;
};

// One article's page: its title and Markdown body, found by id in the loaded help.
class HelpArticleController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QString articleId READ articleId WRITE setArticleId NOTIFY changed)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString content READ content NOTIFY changed)
  Q_PROPERTY(bool found READ found NOTIFY changed)

 public:
  explicit HelpArticleController(QObject* parent = nullptr);
  explicit HelpArticleController(HelpNotifier& help, QObject* parent = nullptr);

  QString articleId() const { return articleId_; }
  void setArticleId(const QString& id);
  QString title() const { return article_ ? article_->title : QString(); }
  QString content() const { return article_ ? article_->content : QString(); }
  bool found() const { return article_.has_value(); }

 signals:
  void changed();

 private:
  HelpNotifier& help_;
  QString articleId_;
  std::optional<HelpArticle> article_;
};

}  // namespace morvik
