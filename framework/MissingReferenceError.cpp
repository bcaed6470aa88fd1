/*
 * Hands the message to std::runtime_error, whose what() returns it to the catcher.
 */
#include "framework/MissingReferenceError.h"

MissingReferenceError::MissingReferenceError(const std::string& message) : std::runtime_error(message) {}
