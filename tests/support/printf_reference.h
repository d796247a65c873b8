// printf's own conversions, which the writers of numbers and the text block
// are held against.
#pragma once

#include <gtest/gtest.h>
#include <stdio.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "text_block.h"

// What printf's own conversion gives.
inline std::string printed(const char* format, ...) __attribute__((format(printf, 1, 2)));

inline std::string printed(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list measure;
    va_copy(measure, arguments);
    std::string text(static_cast<std::size_t>(std::vsnprintf(nullptr, 0, format, measure)), ' ');
    va_end(measure);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

// Expects every value to come out of a text block's "%.2f" as printf writes
// it, both converted and remembered, and reports the first few that differ.
inline void expect_fixed_two_as_printf(const std::vector<double>& values) {
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    ASSERT_NE(out, nullptr);
    text_block block = open_text_block(out, false);
    for (double value : values) {
        append_formatted(block, "%.2f %.2f\n", value, value);
    }
    write_text_block(block);
    std::fclose(out);
    const std::string text(buffer, size);
    std::free(buffer);
    int wrong = 0;
    std::size_t at = 0;
    for (double value : values) {
        std::string expected = printed("%.2f %.2f\n", value, value);
        std::size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        std::string line = text.substr(at, end - at);
        if (line != expected && ++wrong <= 5) {
            ADD_FAILURE() << "value " << value << ": " << line << " against " << expected;
        }
        at = end;
    }
    EXPECT_EQ(at, text.size());
    EXPECT_EQ(wrong, 0);
}
