#include "fatal.h"

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <thread>

#include "standard_output.h"

const char* program_name = "";

namespace {

// An allocation that fails anywhere ends the program as any fatal error does,
// instead of aborting it with the runtime's own lines.
void give_up_on_allocation() {
    fatal("Unable to allocate memory\n");
}

}  // namespace

void set_program_name(const char* argument0) {
    program_name = argument0;
    for (const char* c = argument0; *c != '\0'; ++c) {
        if (*c == '/') {
            program_name = c + 1;
        }
    }
    std::set_new_handler(give_up_on_allocation);
}

namespace {

void print_named(std::FILE* out, const char* format, std::va_list arguments) {
    std::fprintf(out, "%s: ", program_name);
    std::vfprintf(out, format, arguments);
}

#ifndef MOVECORE_FATAL_THROWS
std::atomic<bool> ending{false};
thread_local bool ending_here = false;
#endif

// The first thread to end the program says why; another that would end it
// too while that one does waits for the end, so that one message stands
// whole. The thread that is ending may still end again (an allocation that
// fails while its message is written).
void end_once() {
#ifndef MOVECORE_FATAL_THROWS
    if (ending_here) {
        return;
    }
    if (ending.exchange(true)) {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    }
    ending_here = true;
#endif
}

[[noreturn]] void give_up() {
#ifdef MOVECORE_FATAL_THROWS
    throw fatal_error{};
#else
    std::exit(1);
#endif
}

}  // namespace

void fatal(const char* format, ...) {
    end_once();
    std::va_list arguments;
    va_start(arguments, format);
    flush_standard_output();
    print_named(stderr, format, arguments);
    va_end(arguments);
    give_up();
}

void fatal_without_name(const char* format, ...) {
    end_once();
    std::va_list arguments;
    va_start(arguments, format);
    flush_standard_output();
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    give_up();
}

void warn_without_name(std::FILE* out, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    flush_standard_output();
    std::vfprintf(out, format, arguments);
    va_end(arguments);
}

void warn(std::FILE* out, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    flush_standard_output();
    print_named(out, format, arguments);
    va_end(arguments);
}

void vwarn(std::FILE* out, const char* format, std::va_list arguments) {
    flush_standard_output();
    print_named(out, format, arguments);
}

void inform(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    print_named(stdout, format, arguments);
    va_end(arguments);
}

void close_standard_output() {
    if (!finish_standard_output()) {
        fatal("Unable to write to standard output\n");
    }
}
