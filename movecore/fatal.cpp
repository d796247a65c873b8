#include "fatal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void fatal(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
#ifdef MOVECORE_FATAL_THROWS
    throw fatal_error{};
#else
    std::exit(1);
#endif
}
