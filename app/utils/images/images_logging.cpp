/*
 * Defines the logging category of the picture code, enabled from info level upwards.
 */
#include "images_logging.h"

Q_LOGGING_CATEGORY(lcImages, "morvik.images", QtInfoMsg)
