#pragma once
// Request and response headers: kept in the order they were set, names compared without case.

#include <QByteArray>
#include <QList>
#include <QPair>

namespace morvik::net {

class HttpHeaders {
 public:
  using Entry = QPair<QByteArray, QByteArray>;

  HttpHeaders() = default;
  HttpHeaders(std::initializer_list<Entry> entries);

  bool contains(const QByteArray& name) const;
  // The first value under the name, or an empty array.
  QByteArray value(const QByteArray& name) const;
  // Replaces every value under the name; the name keeps its place when it was already there.
  void set(const QByteArray& name, const QByteArray& value);
  void append(const QByteArray& name, const QByteArray& value);
  void remove(const QByteArray& name);

  const QList<Entry>& entries() const { return entries_; }

 private:
  QList<Entry> entries_;
};

}  // namespace morvik::net
