/*
 * Defines the models' log category, with debug messages off by default.
 */
#include "model_logging.h"

Q_LOGGING_CATEGORY(lcModels, "morvik.models", QtInfoMsg)
