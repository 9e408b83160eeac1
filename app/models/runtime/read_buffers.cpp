#include "read_buffers_impl.h"

#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace models {

namespace {

using Clock = std::chrono::steady_clock;

// Buffers for documents up to this size stay for the thread's life, so that the many small
// answers allocate nothing. The parser's part grows to about six times the document's size.
constexpr std::size_t kKeptBufferBytes = std::size_t{4} << 20;
// Larger ones stay until the thread's loop has gone this long without a large read, so that a
// burst of them (the start, a language or version change) allocates and first-touches them
// once: first touches of fresh pages cost several microseconds each, as much as the parse.
constexpr std::chrono::milliseconds kIdleRelease{1000};

}  // namespace

struct ReadBuffers {
  simdjson::ondemand::parser parser;
  std::unique_ptr<char[]> input;
  std::size_t inputCapacity = 0;
  bool inUse = false;
  bool releaseArmed = false;
  Clock::time_point lastLargeRead;

  std::size_t capacity() const { return std::max(inputCapacity, parser.capacity()); }
  void release() {
    parser = simdjson::ondemand::parser();
    input.reset();
    inputCapacity = 0;
  }
};

namespace {

ReadBuffers& threadBuffers() {
  thread_local ReadBuffers buffers;
  return buffers;
}

// The timer runs on the buffers' own thread, which outlives it: a thread's timers go with its
// event loop, before its thread-local objects.
void armRelease(ReadBuffers& buffers, std::chrono::milliseconds delay) {
  QTimer::singleShot(delay, [&buffers] {
    const auto idle = Clock::now() - buffers.lastLargeRead;
    if (idle < kIdleRelease) {
      armRelease(buffers, std::chrono::ceil<std::chrono::milliseconds>(kIdleRelease - idle));
      return;
    }
    buffers.releaseArmed = false;
    buffers.release();
  });
}

void afterLargeRead(ReadBuffers& buffers) {
  if (QThread::currentThread()->loopLevel() == 0) {
    buffers.release();
    return;
  }
  buffers.lastLargeRead = Clock::now();
  if (buffers.releaseArmed) return;
  buffers.releaseArmed = true;
  armRelease(buffers, kIdleRelease);
}

}  // namespace

std::size_t readBufferCapacity() { return threadBuffers().capacity(); }

void releaseReadBuffers() {
  ReadBuffers& buffers = threadBuffers();
  if (!buffers.inUse) buffers.release();
}

ReadBuffersLease::ReadBuffersLease(JsonText text)
    : own_(threadBuffers().inUse ? std::make_unique<ReadBuffers>() : nullptr),
      buffers_(own_ ? *own_ : threadBuffers()) {
  buffers_.inUse = true;
  const QByteArrayView bytes = text.bytes();
  const auto size = static_cast<std::size_t>(bytes.size());
  if (text.spare() >= static_cast<qsizetype>(simdjson::SIMDJSON_PADDING)) {
    input_ = simdjson::padded_string_view(bytes.data(), size, size + static_cast<std::size_t>(text.spare()));
    return;
  }
  if (buffers_.inputCapacity < size + simdjson::SIMDJSON_PADDING) {
    buffers_.inputCapacity = size + simdjson::SIMDJSON_PADDING;
    buffers_.input.reset(new char[buffers_.inputCapacity]);
  }
  if (size) std::memcpy(buffers_.input.get(), bytes.data(), size);  // an empty view may have no data
  std::memset(buffers_.input.get() + size, 0, simdjson::SIMDJSON_PADDING);
  input_ = simdjson::padded_string_view(buffers_.input.get(), size, buffers_.inputCapacity);
}

ReadBuffersLease::~ReadBuffersLease() {
  buffers_.inUse = false;
  if (!own_ && buffers_.capacity() > kKeptBufferBytes) afterLargeRead(buffers_);
}

simdjson::ondemand::parser& ReadBuffersLease::parser() { return buffers_.parser; }

simdjson::padded_string_view ReadBuffersLease::input() const { return input_; }

}  // namespace models
