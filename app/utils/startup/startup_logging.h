#pragma once

#include <QLoggingCategory>

namespace morvik {

// The start-up steps' log.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

}  // namespace morvik
