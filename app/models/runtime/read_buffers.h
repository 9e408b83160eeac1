#pragma once

#include <cstddef>

// The parser's buffers that each thread keeps between document reads. Buffers grown past a few
// megabytes by a large document are kept only while the thread's event loop runs, until it has
// gone a second without another such read; a thread without a running loop gives them back at
// the end of the read.
namespace models {

// The largest document this thread's buffers are ready for; 0 once they are given back.
std::size_t readBufferCapacity();
// Gives this thread's buffers back now.
void releaseReadBuffers();

}  // namespace models
