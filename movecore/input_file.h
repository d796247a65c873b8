// A file being read, closed when it goes out of scope: also when fatal()
// throws back to a fuzzing harness, whereas in the programs the exit closes
// it anyway.
#pragma once

#include <cstdio>

// Holds the stream that fopen gave, null when the open failed; a null
// stream is never closed.
struct input_file {
    std::FILE* stream;
    explicit input_file(std::FILE* opened) : stream(opened) {}
    input_file(const input_file&) = delete;
    input_file& operator=(const input_file&) = delete;
    ~input_file();
};
