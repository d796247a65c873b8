// What a writer puts in a text block, caught in memory for the unit tests.
#pragma once

#include <stdio.h>

#include <cstdlib>
#include <string>

#include "text_block.h"

// Runs write with a text block on a stream that keeps everything in memory,
// writes the block out, and gives back what it wrote.
template <typename Write>
std::string captured(Write write) {
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    text_block block = open_text_block(out, false);
    write(block);
    write_text_block(block);
    std::fclose(out);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}
