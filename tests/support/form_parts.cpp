/*
 * Cuts a multipart body at its boundary and reads the headers and data of each piece. formParts
 * takes the boundary from the content type and walks from delimiter to delimiter; readPart splits
 * what lies between at the first blank line and gets the names through dispositionValue.
 */
#include "form_parts.h"

#include <QRegularExpression>

namespace morvik::test {

namespace {

std::optional<QString> dispositionValue(const QByteArray& disposition, const QString& key) {
  // The key must follow the start or a semicolon, so that "name" is not found inside
  // filename="a.png".
  const QRegularExpression pattern(u"(?:^|;)\\s*"_qs + key + u"=\"([^\"]*)\""_qs);
  const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(disposition));
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1);
}

FormPart readPart(const QByteArray& raw) {
  const qsizetype headerEnd = raw.indexOf("\r\n\r\n");
  FormPart part;
  part.data = raw.mid(headerEnd + 4);
  // Splitting at the line feed leaves the carriage return on each line; trimmed() takes it off.
  for (const QByteArray& line : raw.left(headerEnd).split('\n')) {
    const qsizetype colon = line.indexOf(':');
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "content-disposition") {
      part.name = dispositionValue(value, u"name"_qs).value_or(QString());
      part.fileName = dispositionValue(value, u"filename"_qs);
    } else if (name == "content-type") {
      part.contentType = value;
    }
  }
  return part;
}

}  // namespace

QList<FormPart> formParts(const RecordedRequest& request) {
  const QByteArray contentType = request.header("content-type");
  const qsizetype at = contentType.indexOf("boundary=");
  if (!contentType.startsWith("multipart/form-data") || at < 0) return {};
  QByteArray boundary = contentType.mid(at + 9).trimmed();
  // Quotes around the boundary belong to the header's syntax only: "abc" in quotes is --abc in the
  // body.
  if (boundary.size() > 1 && boundary.startsWith('"') && boundary.endsWith('"')) boundary = boundary.mid(1, boundary.size() - 2);
  const QByteArray delimiter = "--" + boundary;

  QList<FormPart> parts;
  qsizetype from = request.body.indexOf(delimiter);
  while (from >= 0) {
    from += delimiter.size();
    if (request.body.mid(from, 2) == "--") break;  // the closing delimiter
    const qsizetype next = request.body.indexOf("\r\n" + delimiter, from);
    if (next < 0) break;
    // Skips the line break after the delimiter and stops before the one that leads in the next, so
    // the data keeps just its own line breaks.
    parts.append(readPart(request.body.mid(from + 2, next - from - 2)));
    from = next + 2;
  }
  return parts;
}

QStringList partNames(const QList<FormPart>& parts) {
  QStringList names;
  for (const FormPart& part : parts) names << part.name;
  return names;
}

}  // namespace morvik::test
