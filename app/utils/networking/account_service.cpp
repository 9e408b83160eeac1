/*
 * Both constructors move the code in and pass the message to std::runtime_error, which keeps its
 * own copy.
 */
#include "account_service.h"

namespace morvik::net {

AccountAuthException::AccountAuthException(QString code, const std::string& message)
    : std::runtime_error(message), code_(std::move(code)) {}

AccountAuthException::AccountAuthException(QString code, const char* message)
    : std::runtime_error(message), code_(std::move(code)) {}

}  // namespace morvik::net
