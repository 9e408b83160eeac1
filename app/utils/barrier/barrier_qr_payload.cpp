/*
 * Finds the key code with one case-sensitive pattern; text without a match gives a payload whose
 * isValid() is false.
 */
#include "barrier_qr_payload.h"

#include <QRegularExpression>

namespace morvik {

BarrierQrPayload BarrierQrPayload::parse(const QString& text) {
  static const QRegularExpression keyCode(QStringLiteral(R"(KeyCode:\s*([\w-]+))"));
  const QRegularExpressionMatch match = keyCode.match(text);
  BarrierQrPayload payload;
  if (match.hasMatch()) payload.keyCode = match.captured(1);
  return payload;
}

}  // namespace morvik
