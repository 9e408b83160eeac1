/*
 * Unpacks a gzip byte array in memory, one 64 KiB buffer at a time.
 */
#include "gunzip.h"

#include <zlib.h>

#include <stdexcept>

namespace morvik::geodata {

QByteArray gunzip(const QByteArray& packed) {
  z_stream stream{};
  // 16 + MAX_WBITS: a gzip header and trailer, nothing else.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) throw std::runtime_error("gzip: cannot start inflating");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
  stream.avail_in = uInt(packed.size());
  QByteArray out;
  char buffer[64 * 1024];
  int status = Z_OK;
  // Input that stops early ends the loop too: inflate() then makes no progress and returns
  // Z_BUF_ERROR.
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
  }
  // Comes before the status check so that zlib's state is released on failure as well.
  inflateEnd(&stream);
  if (status != Z_STREAM_END) throw std::runtime_error("gzip: the data is not whole gzip");
  return out;
}

}  // namespace morvik::geodata
