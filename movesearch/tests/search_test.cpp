/*
 * Command lines go through the real argument scanner and then request_from, which fills in
 * defaults and ends the program on too many kept pairs.
 */
#include "search.h"

#include <gtest/gtest.h>

#include <vector>

#include "fatal.h"

namespace {

settings scan(std::vector<const char*> arguments) {
    // The scanner expects the program's name as argument 0; the vector is a copy, so the caller's
    // list is unchanged.
    arguments.insert(arguments.begin(), "movesearch");
    return scan_arguments(static_cast<int>(arguments.size()), arguments.data(),
                          program_kind::movesearch);
}

TEST(request_from, takes_the_rounds_as_board_sets_unless_given) {
    search_request plain = request_from(scan({"-p16", "-r9"}));
    EXPECT_EQ(plain.pairs, 16);
    EXPECT_EQ(plain.rounds, 9);
    EXPECT_EQ(plain.board_sets, 9);
    search_request given = request_from(scan({"-b15", "-p16", "-r9", "-k4", "-n7"}));
    EXPECT_EQ(given.board_sets, 15);
    EXPECT_EQ(given.kept, std::vector<std::int16_t>{4});
    EXPECT_EQ(given.seed, 7);
    EXPECT_EQ(request_from(scan({"-p13"})).rounds, 13);
}

TEST(request_from, refuses_more_kept_pairs_than_tables) {
    // The expected messages start with this name, so it must be set before the exit tests, whose
    // child processes end while this test goes on.
    set_program_name("movesearch");
    EXPECT_EXIT(
        request_from(scan({"-p6", "-k1", "-k2", "-k3", "-k4"})), testing::ExitedWithCode(1),
        testing::Eq("movesearch: Bad kept pairs: 4 kept, expected at most 3, one a table\n"));
    // With an odd count the sit-out pair needs table 1.
    EXPECT_EXIT(request_from(scan({"-p5", "-k1", "-k2", "-k3"})), testing::ExitedWithCode(1),
                testing::Eq("movesearch: Bad kept pairs: 3 kept, expected at most 2, one a table "
                            "besides the sit-out pair's\n"));
    // Three kept pairs just fit the 3 tables of 6 pairs; 5 pairs also need 3 tables, but the
    // sit-out leaves only 2.
    EXPECT_EQ(request_from(scan({"-p6", "-k1", "-k2", "-k3"})).kept.size(), 3u);
}

}  // namespace
