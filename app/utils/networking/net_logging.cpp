/*
 * Defines the category with QtInfoMsg as its lowest level enabled by default.
 */
#include "net_logging.h"

Q_LOGGING_CATEGORY(lcNet, "morvik.net", QtInfoMsg)
