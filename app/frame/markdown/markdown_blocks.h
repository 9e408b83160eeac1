#pragma once

#include "markdown_image_target.h"
#include "models/runtime/text.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

enum class CellAlign { start, left, center, right };

// A table: rows of cells as escaped rich text, the first `headerRows` of them the header. Every
// row holds one cell a column (the parser pads short rows and drops cells past the columns). The
// cells are held in one text, so that a table costs a few allocations instead of one a cell.
struct MarkdownTable {
  std::vector<CellAlign> columnAligns;
  QString cells;              // the cells' texts one after another, row by row
  std::vector<int> cellEnds;  // where each cell's text ends in `cells`
  int headerRows = 0;

  qsizetype rowCount() const;
  QStringList row(qsizetype index) const;
  bool operator==(const MarkdownTable&) const = default;
};

// One block of a rendered text. Paragraph and heading texts are escaped rich text that holds only
// our own tags (b, i, s, code, a, br); code is plain text. Texts are UTF-8 in a few blocks of the
// parse (converted where the model hands them out), and a table's and an image's details are held
// apart, so that the many blocks of a long text stay small.
struct MarkdownBlock {
  enum class Kind : std::uint8_t { paragraph, heading, list, listItem, table, quote, rule, code, image, widget };
  Kind kind = Kind::paragraph;
  std::uint8_t level = 0;  // heading level 1 to 6
  int size = 1;            // this block and the blocks inside it (list, list item and quote), which follow it
  models::Text text;       // paragraph and heading (rich text), code (plain), widget (the tag's content)
  models::Text marker;     // list item: "•", "3." or a check box
  std::shared_ptr<const MarkdownTable> table;  // table
  std::shared_ptr<const MarkdownImage> image;  // image
};

// The blocks of a rendered text in reading order, each container followed by the blocks inside
// it: one array for the whole text rather than one a container.
struct MarkdownDocument {
  std::vector<MarkdownBlock> blocks;

  // Where the blocks directly inside the block at `parent` are, or the top-level blocks without one.
  std::vector<std::size_t> children(std::optional<std::size_t> parent = std::nullopt) const;
};
