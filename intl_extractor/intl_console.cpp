/*
 * Writes the line as UTF-8 and flushes at once, so it does not wait in the buffer.
 */
#include "intl_console.h"

#include <cstdio>

void intlPrint(const QString& line) {
  const QByteArray utf8 = line.toUtf8();
  std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}
