#pragma once
// A multipart/form-data body: text fields and file parts, sent in the order they were added.
// The boundary is fixed at construction so that the content type can name it.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace morvik::net {

struct MultipartPart {
  QString name;
  std::optional<QString> fileName;  // set for file parts
  QByteArray contentType;           // empty for text fields
  QByteArray data;                  // the bytes of a text field or an in-memory file
  QString filePath;                 // a file streamed from disk when set
};

class MultipartForm {
 public:
  MultipartForm();

  void addText(const QString& name, const QString& value);
  void addFileBytes(const QString& name, const QString& fileName, const QByteArray& contentType, QByteArray bytes);
  // The file is opened when the request is sent; its base name becomes the part's file name.
  void addFile(const QString& name, const QString& path, const QByteArray& contentType);

  const QList<MultipartPart>& parts() const { return parts_; }
  const QByteArray& boundary() const { return boundary_; }

 private:
  QByteArray boundary_;
  QList<MultipartPart> parts_;
};

}  // namespace morvik::net
