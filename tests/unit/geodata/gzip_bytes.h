/*
 * Packs a byte array in memory with zlib, so tests can feed loaders that expect compressed input.
 */
#pragma once
// Compresses test data as the shipped geodata assets are: gzip.

#include <QByteArray>

#include <zlib.h>

namespace morvik::test {

inline QByteArray gzip(const QByteArray& bytes) {
  z_stream stream{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  QByteArray out(qsizetype(deflateBound(&stream, uLong(bytes.size()))) + 32, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
  stream.avail_in = uInt(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = uInt(out.size());
  // One call is enough because the buffer holds at least deflateBound() bytes.
  deflate(&stream, Z_FINISH);
  out.resize(qsizetype(stream.total_out));
  deflateEnd(&stream);
  return out;
}

}  // namespace morvik::test
