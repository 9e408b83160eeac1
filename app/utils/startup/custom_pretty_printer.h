#pragma once
// The root logger: records below Info are dropped; each record is one line of a level sign,
// the local time and the message.

#include <QString>
#include <QTime>
#include <QtGlobal>

namespace morvik {

class CustomPrettyPrinter {
 public:
  static QString line(QtMsgType level, const QTime& time, const QString& message);
  static void onLog(QtMsgType level, const QMessageLogContext& context, const QString& message);
};

// Installs the printer and the Info level for every logging category.
void setUpLogging();

}  // namespace morvik
