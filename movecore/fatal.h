// The one way a program of this tool set gives up: print the message on the
// error stream and end with exit status 1. Nothing is released first, and
// files already written stay as they are.
#pragma once

#include <exception>

// Prints the printf-style message to the error stream, as given (most callers
// start it with "%s: " and program_name), and ends the program with status 1.
// In a build made with MOVECORE_FATAL_THROWS it throws fatal_error instead, so
// that a fuzzing harness can go on with its next input.
[[noreturn]] void fatal(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Thrown by fatal() in a MOVECORE_FATAL_THROWS build only.
struct fatal_error : std::exception {
    const char* what() const noexcept override { return "fatal error"; }
};
