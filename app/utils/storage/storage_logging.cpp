/*
 * Defines the storage log category, with debug messages off by default.
 */
#include "storage_logging.h"

Q_LOGGING_CATEGORY(lcStorage, "morvik.storage", QtInfoMsg)
