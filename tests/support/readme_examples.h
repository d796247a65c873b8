// The tables of the ready movements in docs/reference.md, as the tests that
// check the shipped movements read them.
#pragma once

#include <string>
#include <vector>

// One row of a table, e.g.
// | 14 | 7 | 13 | `-p14 -b13` | 0 | 3.43 | `examples/fair07.txt` |
struct example_row {
    std::string line;  // the row as it stands
    int pairs = 0;
    int tables = 0;
    int rounds = 0;
    std::string switches;
    int findings = 0;
    std::string badness;
    std::string file;
};

// Every line of the Markdown file at path shaped like such a row, in order.
std::vector<example_row> readme_examples(const std::string& path);
