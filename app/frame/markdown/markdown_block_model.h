#pragma once

#include "markdown_blocks.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

// The blocks of a Markdown text for the view; containers (lists, items, quotes) hold a model of
// their own children. All of them share the document.
class MarkdownBlockModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by NuvraMarkdownController")

 public:
  enum Role {
    KindRole = Qt::UserRole + 1,
    TextRole,
    LevelRole,
    MarkerRole,
    ChildrenRole,
    TableRowsRole,
    ColumnAlignsRole,
    HeaderRowsRole,
    AddressRole,
    FromAssetsRole,
    FailedRole,
    AlignRole,
    PictureWidthRole,
    PictureHeightRole,
    ClickableRole,
    LabelRole,
    TargetRole,
    ArticleIdRole,
  };

  explicit MarkdownBlockModel(QObject* parent = nullptr);
  ~MarkdownBlockModel() override;

  void setDocument(MarkdownDocument document);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  void setRows(std::shared_ptr<const MarkdownDocument> document, std::vector<std::size_t> rows);

  std::shared_ptr<const MarkdownDocument> document_;
  std::vector<std::size_t> rows_;  // the shown blocks' places in the document
  std::vector<std::unique_ptr<MarkdownBlockModel>> children_;
};
