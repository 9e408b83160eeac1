#pragma once
// The overview's cards: one row per listed question, worked out when a view asks for it, so
// that a new listing costs only the list itself.

#include "overview_cards.h"

#include "provider/learning/catalog_index.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace morvik {

class QuestionOverviewModel : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role {
    QuestionIdRole = Qt::UserRole + 1,
    TextRole,
    SecondaryTextRole,
    LabelRole,
    ImageUrlRole,
    ImageAlternatingUrlRole,
    ImageWidthRole,
    ImageHeightRole,
    HintRole,
    ExpandedRole,
    TintColorRole,
    CardOpacityRole,
    TopRadiusRole,
    BottomRadiusRole,
    HeroTagRole,
    BoxesRole,
  };

  // What every row is shown in.
  struct Context {
    std::shared_ptr<const CatalogIndex> index;
    QString languageId;
    std::optional<QString> secondaryLanguageId;
    bool hints = false;
    QString heroTagPrefix;
    bool operator==(const Context&) const = default;
  };

  using QAbstractListModel::QAbstractListModel;

  void setContext(Context context);
  // The listed questions and the answers given to them (empty without an exam result).
  void setQuestions(std::vector<V2Question*> questions, std::vector<std::optional<GivenAnswer>> answers);
  void setExpanded(const std::unordered_set<qint64>& expanded);

  const std::vector<V2Question*>& questions() const { return questions_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  Context context_;
  std::vector<V2Question*> questions_;
  std::vector<std::optional<GivenAnswer>> answers_;
  std::unordered_set<qint64> expanded_;
};

}  // namespace morvik
