#pragma once
// Inflates gzip data (the shipped geodata assets).

#include <QByteArray>

namespace morvik::geodata {

// Throws std::runtime_error when the data is not whole gzip.
QByteArray gunzip(const QByteArray& packed);

}  // namespace morvik::geodata
