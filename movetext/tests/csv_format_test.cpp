// The CSV rows of a small movement, with two and with three boards a round.
#include "csv_format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "captured_output.h"

namespace {

std::string written(const table_movement& by_table, std::int16_t boards_per_round) {
    // Capturing by reference is enough because the text is complete when text_written_by returns,
    // while both arguments still exist.
    return text_written_by(
        [&](std::FILE* out) { write_csv_format(out, by_table, boards_per_round); });
}

// Round 1: 1-2 set 1, 3-4 set 2; round 2: 1-3 set 2, 4-2 set 3; round 3:
// 1-4 set 3, 2-3 set 1.
const table_movement four_pairs = {
    4, 2, 3, 3, {{1, 2, 1}, {3, 4, 2}, {1, 3, 2}, {4, 2, 3}, {1, 4, 3}, {2, 3, 1}}};

// Row "2,2" comes from sets[(2 - 1) * 2 + 1], the fourth entry {4, 2, 3}; with two boards set 3
// ends at 6 and starts at 5.
TEST(csv_format, writes_a_row_a_table_and_round_with_two_boards_a_round) {
    EXPECT_EQ(written(four_pairs, 2),
              "round,table,ns,ew,board_set,first_board,last_board\n"
              "1,1,1,2,1,1,2\n"
              "1,2,3,4,2,3,4\n"
              "2,1,1,3,2,3,4\n"
              "2,2,4,2,3,5,6\n"
              "3,1,1,4,3,5,6\n"
              "3,2,2,3,1,1,2\n");
}

// With three boards set 3 ends at 9 and starts at 9 - 3 + 1 = 7.
TEST(csv_format, numbers_the_boards_of_three_and_of_one_board_a_round) {
    EXPECT_EQ(written(four_pairs, 3),
              "round,table,ns,ew,board_set,first_board,last_board\n"
              "1,1,1,2,1,1,3\n"
              "1,2,3,4,2,4,6\n"
              "2,1,1,3,2,4,6\n"
              "2,2,4,2,3,7,9\n"
              "3,1,1,4,3,7,9\n"
              "3,2,2,3,1,1,3\n");
    // With one board a set, first and last board both equal the set number, here up to 255. The
    // list needs tables x rounds entries, 2 x 1.
    table_movement one_round = {4, 2, 1, 255, {{1, 2, 255}, {3, 4, 7}}};
    EXPECT_EQ(written(one_round, 1),
              "round,table,ns,ew,board_set,first_board,last_board\n"
              "1,1,1,2,255,255,255\n"
              "1,2,3,4,7,7,7\n");
}

}  // namespace
