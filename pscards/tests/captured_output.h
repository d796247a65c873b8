// What a writer puts on a stream, caught in memory for the unit tests.
#pragma once

#include <stdio.h>

#include <cstdlib>
#include <string>

// Runs write with a stream that keeps everything in memory, and gives back
// what it wrote.
template <typename Write>
std::string captured(Write write) {
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    write(out);
    std::fclose(out);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}
