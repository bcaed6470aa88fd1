#pragma once

#include <stdexcept>
#include <string>

// Thrown when a scene reference the game needs is empty or points at a destroyed object. Start-up
// steps catch it and write one red line to the debug log; anything else passes on.
class MissingReferenceError : public std::runtime_error {
public:
    explicit MissingReferenceError(const std::string& message);
};
