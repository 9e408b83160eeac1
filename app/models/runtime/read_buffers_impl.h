#pragma once

// The runtime's side of the read buffers. Only the runtime's sources include this header.

#include "read_buffers.h"

#include <QByteArrayView>

#include <simdjson.h>

#include <memory>

namespace models {

struct ReadBuffers;

// This thread's parser and a padded copy of one document, lent for its read; a read inside
// another read gets buffers of its own.
class ReadBuffersLease {
 public:
  explicit ReadBuffersLease(QByteArrayView text);
  ~ReadBuffersLease();
  ReadBuffersLease(const ReadBuffersLease&) = delete;
  ReadBuffersLease& operator=(const ReadBuffersLease&) = delete;

  simdjson::ondemand::parser& parser();
  simdjson::padded_string_view input() const;

 private:
  std::unique_ptr<ReadBuffers> own_;
  ReadBuffers& buffers_;
  std::size_t size_;
};

}  // namespace models
