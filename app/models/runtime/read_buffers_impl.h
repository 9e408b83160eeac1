#pragma once

// The runtime's side of the read buffers. Only the runtime's sources include this header.

#include "read_buffers.h"

#include "json_text.h"

#include <simdjson.h>

#include <memory>

namespace models {

struct ReadBuffers;

// This thread's parser and one document with its padding (the text itself when it has room to
// spare, else a padded copy), lent for its read; a read inside another read gets buffers of
// its own.
class ReadBuffersLease {
 public:
  explicit ReadBuffersLease(JsonText text);
  ~ReadBuffersLease();
  ReadBuffersLease(const ReadBuffersLease&) = delete;
  ReadBuffersLease& operator=(const ReadBuffersLease&) = delete;

  simdjson::ondemand::parser& parser();
  simdjson::padded_string_view input() const;

 private:
  std::unique_ptr<ReadBuffers> own_;
  ReadBuffers& buffers_;
  simdjson::padded_string_view input_;
};

}  // namespace models
