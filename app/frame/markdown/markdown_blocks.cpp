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
