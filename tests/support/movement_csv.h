// movetext's CSV of a movement read back, a row a table and round, for the
// tests that compare a print with it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "program_run.h"

struct csv_row {
    int round;
    int table;
    int north_south;
    int east_west;
    int board_set;
    int first_board;
    int last_board;
};

// The rows after the header, which must be movetext's.
inline std::vector<csv_row> csv_rows(const std::string& csv) {
    std::vector<csv_row> rows;
    std::vector<std::string> lines = lines_of(csv);
    EXPECT_EQ(lines.front(), "round,table,ns,ew,board_set,first_board,last_board");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        csv_row row{};
        EXPECT_EQ(std::sscanf(lines[i].c_str(), "%d,%d,%d,%d,%d,%d,%d", &row.round, &row.table,
                              &row.north_south, &row.east_west, &row.board_set, &row.first_board,
                              &row.last_board),
                  7)
            << lines[i];
        rows.push_back(row);
    }
    return rows;
}
