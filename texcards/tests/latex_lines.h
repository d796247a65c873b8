// Reading the LaTeX that texcards writes line by line.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run.h"

// The lines of a text, without their newlines; the test fails when the last
// line has none.
inline std::vector<std::string> split_lines(const std::string& text) {
    if (!text.empty() && text.back() != '\n') {
        ADD_FAILURE() << "the last line has no newline";
    }
    return lines_of(text);
}

// The lines that start with the given text.
inline std::vector<std::string> lines_starting(const std::vector<std::string>& lines,
                                               const std::string& head) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (line.compare(0, head.size(), head) == 0) {
            found.push_back(line);
        }
    }
    return found;
}
