/*
 * Presents a parsed Markdown document to QML as a tree of list models. setDocument moves the
 * document into shared storage and passes the top-level blocks to setRows, which makes a child
 * model for each row and calls itself there, so the whole tree exists before a view asks. Each
 * model keeps only indices into the shared blocks, and data reads the block behind a row for the
 * role wanted.
 */
#include "markdown_block_model.h"

namespace {

QString kindName(const MarkdownBlock& block) {
  switch (block.kind) {
    case MarkdownBlock::Kind::paragraph: return QStringLiteral("paragraph");
    case MarkdownBlock::Kind::heading: return QStringLiteral("heading");
    case MarkdownBlock::Kind::list: return QStringLiteral("list");
    case MarkdownBlock::Kind::listItem: return QStringLiteral("listItem");
    case MarkdownBlock::Kind::table: return QStringLiteral("table");
    case MarkdownBlock::Kind::quote: return QStringLiteral("quote");
    case MarkdownBlock::Kind::rule: return QStringLiteral("rule");
    case MarkdownBlock::Kind::code: return QStringLiteral("code");
    case MarkdownBlock::Kind::widget: return QStringLiteral("widget");
    case MarkdownBlock::Kind::image: break;
  }
  // An image block is named after what its variant holds; without an image it counts as a picture.
  if (block.image && std::holds_alternative<MarkdownVideo>(*block.image)) return QStringLiteral("video");
  if (block.image && std::holds_alternative<MarkdownArticleLink>(*block.image)) return QStringLiteral("article");
  return QStringLiteral("picture");
}

QString alignName(PictureAlign align) {
  switch (align) {
    case PictureAlign::left: return QStringLiteral("left");
    case PictureAlign::right: return QStringLiteral("right");
    case PictureAlign::center: break;
  }
  return QStringLiteral("center");
}

QString cellAlignName(CellAlign align) {
  switch (align) {
    case CellAlign::center: return QStringLiteral("center");
    case CellAlign::right: return QStringLiteral("right");
    // Cells without an alignment of their own are set to the left.
    default: return QStringLiteral("left");
  }
}

}  // namespace

MarkdownBlockModel::MarkdownBlockModel(QObject* parent) : QAbstractListModel(parent) {}

MarkdownBlockModel::~MarkdownBlockModel() = default;

void MarkdownBlockModel::setDocument(MarkdownDocument document) {
  auto shared = std::make_shared<const MarkdownDocument>(std::move(document));
  // Read in a statement of its own: within the call below, `shared` could be moved from before
  // children() is reached.
  std::vector<std::size_t> rows = shared->children();
  setRows(std::move(shared), std::move(rows));
}

void MarkdownBlockModel::setRows(std::shared_ptr<const MarkdownDocument> document, std::vector<std::size_t> rows) {
  // Rows, document and child models change together between begin and end, so views drop what they
  // held of the old rows.
  beginResetModel();
  document_ = std::move(document);
  rows_ = std::move(rows);
  // Models handed out earlier through ChildrenRole are deleted here.
  children_.clear();
  for (const std::size_t row : rows_) {
    auto children = std::make_unique<MarkdownBlockModel>(this);
    // The recursion ends at blocks without children, whose model has no rows.
    children->setRows(document_, document_->children(row));
    // Pushed in row order, as data finds the child model by the row's number.
    children_.push_back(std::move(children));
  }
  endResetModel();
}

int MarkdownBlockModel::rowCount(const QModelIndex& parent) const {
  // Nesting runs through ChildrenRole and not through model indexes, so a valid parent has no
  // rows.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant MarkdownBlockModel::data(const QModelIndex& index, int role) const {
  // Turns away rows out of range; the lookups below rely on it and do not check again.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const auto row = static_cast<std::size_t>(index.row());
  // The row leads to a block by way of its index: with rows_ {0, 3}, row 1 shows blocks[3].
  const MarkdownBlock& block = document_->blocks[rows_[row]];
  // At most one of the three is set, and all are null for a block without an image, since get_if
  // accepts a null pointer.
  const auto* picture = std::get_if<MarkdownPicture>(block.image.get());
  const auto* video = std::get_if<MarkdownVideo>(block.image.get());
  const auto* article = std::get_if<MarkdownArticleLink>(block.image.get());
  const bool isImage = block.kind == MarkdownBlock::Kind::image;
  switch (role) {
    case KindRole: return kindName(block);
    case TextRole: return block.text.toString();
    case LevelRole: return int(block.level);
    case MarkerRole: return block.marker.toString();
    case ChildrenRole: return QVariant::fromValue(children_[row].get());
    case TableRowsRole: {
      QVariantList rows;
      if (block.table)
        for (qsizetype row = 0; row < block.table->rowCount(); ++row) rows.append(QVariant(block.table->row(row)));
      return rows;
    }
    case ColumnAlignsRole: {
      QStringList aligns;
      if (block.table)
        for (const CellAlign align : block.table->columnAligns) aligns.append(cellAlignName(align));
      return aligns;
    }
    case HeaderRowsRole: return block.table ? block.table->headerRows : 0;
    // Roles that do not fit the block give a neutral value of the same type, so a delegate can
    // bind all of them for every kind.
    case AddressRole: return isImage && picture ? picture->address : QString();
    case FromAssetsRole: return isImage && picture && picture->fromAssets;
    case FailedRole: return isImage && picture && picture->failed;
    case AlignRole: return isImage && picture ? alignName(picture->align) : QStringLiteral("center");
    // -1 tells the view that the text gives no width.
    case PictureWidthRole: return isImage && picture ? picture->width.value_or(-1) : -1.0;
    case PictureHeightRole: return isImage && picture ? picture->height.value_or(-1) : -1.0;
    case ClickableRole: return isImage && picture && picture->clickable;
    case LabelRole: return isImage && video ? video->label : QString();
    case TargetRole: return isImage && video ? video->target : QString();
    case ArticleIdRole: return isImage && article ? article->articleId : QString();
    default: return {};
  }
}

QHash<int, QByteArray> MarkdownBlockModel::roleNames() const {
  // Delegates reach a role only by its name here, so a new role needs an entry as well as a case
  // in data.
  return {{KindRole, "kind"},
          {TextRole, "text"},
          {LevelRole, "level"},
          {MarkerRole, "marker"},
          {ChildrenRole, "childBlocks"},
          {TableRowsRole, "tableRows"},
          {ColumnAlignsRole, "columnAligns"},
          {HeaderRowsRole, "headerRows"},
          {AddressRole, "address"},
          {FromAssetsRole, "fromAssets"},
          {FailedRole, "failed"},
          {AlignRole, "align"},
          {PictureWidthRole, "pictureWidth"},
          {PictureHeightRole, "pictureHeight"},
          {ClickableRole, "clickable"},
          {LabelRole, "label"},
          {TargetRole, "target"},
          {ArticleIdRole, "articleId"}};
}

#include "moc_markdown_block_model.cpp"
