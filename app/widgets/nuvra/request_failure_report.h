#pragma once
// What the error dialog reads of a caught exception, taken from the HTTP client's failure or
// from any other exception's text.

#include "error_classification.h"

#include <exception>

namespace morvik {

namespace net {
class RequestException;
}

FailureReport failureReportOf(const net::RequestException& failure);
FailureReport failureReportOf(const std::exception& failure);

// The form QML hands to DialogExtension.handle (see FailureReport::fromVariant).
QVariantMap failureForQml(const std::exception& failure);

}  // namespace morvik
