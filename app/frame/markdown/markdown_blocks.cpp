/*
 * Reads the flat arrays of a table and of a document back by position: cells are cut at their
 * stored ends, and blocks are stepped over by their sizes.
 */
#include "markdown_blocks.h"

qsizetype MarkdownTable::rowCount() const {
  return columnAligns.empty() ? 0 : qsizetype(cellEnds.size()) / qsizetype(columnAligns.size());
}

QStringList MarkdownTable::row(qsizetype index) const {
  const auto columns = qsizetype(columnAligns.size());
  QStringList texts;
  texts.reserve(columns);
  for (qsizetype cell = index * columns; cell < (index + 1) * columns; ++cell) {
    const int begin = cell == 0 ? 0 : cellEnds[std::size_t(cell - 1)];
    texts.append(cells.sliced(begin, cellEnds[std::size_t(cell)] - begin));
  }
  return texts;
}

std::vector<std::size_t> MarkdownDocument::children(std::optional<std::size_t> parent) const {
  const std::size_t end = parent ? *parent + std::size_t(blocks[*parent].size) : blocks.size();
  std::vector<std::size_t> places;
  // Adding a block's size skips its contents: after a list of size 3 at place 0, the next sibling
  // is at 3.
  for (std::size_t at = parent ? *parent + 1 : 0; at < end; at += std::size_t(blocks[at].size)) places.push_back(at);
  return places;
}
