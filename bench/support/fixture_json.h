#pragma once
// JSON text of a string as the back-end's writer sends it: UTF-8, with quotes, backslashes and
// control characters escaped, and "<", ">" and "&" as \u escapes.

#include <QByteArray>
#include <QString>

QByteArray jsonString(const QString& text);
