#include "intl_entry_error.h"

#include <execinfo.h>

#include <cstdlib>

IntlEntryError::IntlEntryError(const QString& message)
    : std::runtime_error(message.toStdString()), frameCount_(backtrace(frames_.data(), int(frames_.size()))) {}

QString IntlEntryError::stackTrace() const {
  char** symbols = backtrace_symbols(frames_.data(), frameCount_);
  if (!symbols) return {};
  QString trace;
  for (int i = 0; i < frameCount_; ++i)
    trace += QStringLiteral("#%1 %2\n").arg(i).arg(QString::fromLocal8Bit(symbols[i]));
  std::free(symbols);
  return trace;
}
