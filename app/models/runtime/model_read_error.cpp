/*
 * Joins path and message for what() before moving each into its member.
 */
#include "model_read_error.h"

ModelReadError::ModelReadError(std::string path, std::string message)
    : std::runtime_error(path + ": " + message), path_(std::move(path)), message_(std::move(message)) {}
