/*
 * Records raw stack addresses at construction; stackTrace turns them into text only on request.
 */
#include "intl_entry_error.h"

#include <QStringList>

#include <execinfo.h>

#include <cstdlib>

// frames_ is declared before frameCount_, so it is zeroed before backtrace fills it; the other
// order would erase the addresses.
IntlEntryError::IntlEntryError(const QString& message)
    : std::runtime_error(message.toStdString()), frameCount_(backtrace(frames_.data(), int(frames_.size()))) {}

QString IntlEntryError::stackTrace() const {
  char** symbols = backtrace_symbols(frames_.data(), frameCount_);
  if (!symbols) return {};
  QStringList lines;
  for (int i = 0; i < frameCount_; ++i)
    lines.append(QStringLiteral("#%1 %2").arg(i).arg(QString::fromLocal8Bit(symbols[i])));
  // One free releases both the array and its strings.
  std::free(symbols);
  return lines.join(u'\n');
}
