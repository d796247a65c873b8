// The messages of every program of this tool set: the program's name at
// their head, the one way to give up, the lines after which a program goes
// on, and the close of standard output that gives up when a write to it
// failed. Giving up prints the message on the error stream and ends the
// program with exit status 1; nothing is released first, and files already
// written stay as they are.
//
// Every line for the error stream first hands on what standard output holds
// (flush_standard_output), so that the two streams keep their order where
// they meet in one log.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <exception>


// Argument 0 after its last "/"; set by set_program_name before anything
// else, and the head of every message that fatal, warn and inform print.
extern const char* program_name;

// Sets program_name from argument 0, and makes an allocation that fails
// anywhere end the program with "Unable to allocate memory" as fatal does.
void set_program_name(const char* argument0);

// Prints program_name, ": " and the printf-style message to the error stream
// and ends the program with status 1. In a build made with
// MOVECORE_FATAL_THROWS it throws fatal_error instead, so that a fuzzing
// harness can go on with its next input.
[[noreturn]] void fatal(const char* format, ...) __attribute__((format(printf, 1, 2)));

// fatal for the few messages that carry no program name: the message is
// printed as given.
[[noreturn]] void fatal_without_name(const char* format, ...) __attribute__((format(printf, 1, 2)));

// warn for the few lines that carry no program name: the line is written to
// out as given, and the program goes on.
void warn_without_name(std::FILE* out, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Thrown by fatal() and fatal_without_name() in a MOVECORE_FATAL_THROWS build
// only.
struct fatal_error : std::exception {
    const char* what() const noexcept override { return "fatal error"; }
};

// Writes program_name, ": " and the printf-style message to out and goes on:
// the diagnostic lines that do not end the program.
void warn(std::FILE* out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// warn with the message's arguments in a va_list, for a function that passes
// on its own.
void vwarn(std::FILE* out, const char* format, std::va_list arguments)
    __attribute__((format(printf, 2, 0)));

// Prints program_name, ": " and the printf-style message on standard output:
// the lines of normal output that name the program.
void inform(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Closes standard output at the normal end of a run (finish_standard_output);
// nothing may be printed on it afterwards. Ends the program with "<program>:
// Unable to write to standard output" and status 1 when a write to it, the
// flush or the close failed.
void close_standard_output();
