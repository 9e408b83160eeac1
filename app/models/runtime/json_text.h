#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <concepts>

namespace models {

// The bytes of a JSON document to read, and how many bytes past them are readable. The parser
// reads a little past a document's end; a QByteArray with that much room to spare is parsed
// where it stands, any other text is first copied into a padded buffer.
class JsonText {
 public:
  template <class T>
    requires std::convertible_to<const T&, QByteArrayView>
  JsonText(const T& text) : bytes_(text) {}
  // The room is read, never written, and the array is not detached.
  JsonText(const QByteArray& text)
      : bytes_(text), spare_(const_cast<QByteArray&>(text).data_ptr().freeSpaceAtEnd()) {}

  QByteArrayView bytes() const { return bytes_; }
  qsizetype spare() const { return spare_; }

 private:
  QByteArrayView bytes_;
  qsizetype spare_ = 0;
};

}  // namespace models
