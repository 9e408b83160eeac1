#pragma once
// How the request-and-parse layer reads an answer body as the type its caller expects. The
// parse-by-type table (the two model registries plus the plain lists of integers, doubles and
// texts) supplies ParseByType<T> for every type registered there, under the type's registry
// key; RestParser itself only decides what an empty answer means.

#include <QByteArrayView>

#include <stdexcept>

namespace morvik::net {

// An answer of the wrong shape for the expected type, or none where one is required.
class ResponseTypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Specialised per expected type: static T read(QByteArrayView json), throwing when the JSON
// text does not fit T.
template <class T>
struct ParseByType;

}  // namespace morvik::net
