#pragma once

#include <QLoggingCategory>

// Debug lines of the picture cache and helpers stay silent unless the category is switched on.
Q_DECLARE_LOGGING_CATEGORY(lcImages)
