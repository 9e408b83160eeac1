#pragma once

#include <QString>

// Lookup problems go to the plain standard output, not through the logger, so no log level
// hides them.
void intlPrint(const QString& line);
