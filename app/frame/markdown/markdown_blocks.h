#pragma once

#include "markdown_image_target.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

enum class CellAlign { start, left, center, right };

// A table: rows of cells as escaped rich text, the first `headerRows` of them the header.
struct MarkdownTable {
  std::vector<CellAlign> columnAligns;
  std::vector<QStringList> rows;
  int headerRows = 0;
  bool operator==(const MarkdownTable&) const = default;
};

// One block of a rendered text. Paragraph and heading texts are escaped rich text that holds only
// our own tags (b, i, s, code, a, br); code is plain text. A table's and an image's details are
// held apart, so that the many blocks of a long text stay small.
struct MarkdownBlock {
  enum class Kind { paragraph, heading, list, listItem, table, quote, rule, code, image, widget };
  Kind kind = Kind::paragraph;
  int level = 0;   // heading level 1 to 6
  QString text;    // paragraph and heading (rich text), code (plain), widget (the tag's content)
  QString marker;  // list item: "•", "3." or a check box
  std::vector<MarkdownBlock> children;         // list, list item and quote
  std::shared_ptr<const MarkdownTable> table;  // table
  std::shared_ptr<const MarkdownImage> image;  // image
};
