#pragma once

#include <QLoggingCategory>

// Debug lines of the API client stay silent unless the category is switched on.
Q_DECLARE_LOGGING_CATEGORY(lcNet)
