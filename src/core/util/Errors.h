#pragma once
// The error classes of the program. Every failure is raised as one of these,
// carrying the exact message the user sees; the application's top-level
// handler shows it in a message box titled "Taldrin".
#include <cstdint>
#include <stdexcept>
#include <string>

namespace taldrin {

// Any failure with a user-visible message.
class EQelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that should have been a number: "'%s' is not a valid integer value".
class EConvertError : public EQelError {
public:
    using EQelError::EQelError;
};

// A file that could not be read: the message names the file (when known),
// the byte offset and what was wrong.
class EReadError : public EQelError {
public:
    EReadError(const std::string& message, int64_t offset = -1)
        : EQelError(message), FOffset(offset) {}
    int64_t Offset() const { return FOffset; }

private:
    int64_t FOffset;
};

// A file that could not be created or written.
class EInOutError : public EQelError {
public:
    using EQelError::EQelError;
};

} // namespace taldrin
