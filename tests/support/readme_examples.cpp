/*
 * Matches each line of a Markdown file against one pattern and makes a row of every line that fits
 * it whole.
 */
#include "readme_examples.h"

#include <regex>
#include <sstream>

#include "program_run.h"

std::vector<example_row> readme_examples(const std::string& path) {
    std::istringstream readme(read_file(path));
    // The first column may go on after its number: "14 or 15" gives 14 pairs.
    const std::regex row(
        R"(^\| (\d+)[^|]*\| (\d+) \| (\d+) \| `([^`]+)` \| (\d+) \| ([0-9.]+) \| `(examples/[^`]+)` \|$)");
    std::vector<example_row> rows;
    for (std::string line; std::getline(readme, line);) {
        std::smatch m;
        if (std::regex_match(line, m, row)) {
            rows.push_back({line, std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), m[4],
                            std::stoi(m[5]), m[6], m[7]});
        }
    }
    return rows;
}
