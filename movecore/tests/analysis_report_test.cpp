#include "analysis_report.h"

#include <gtest/gtest.h>

#include <string>

#include "captured_output.h"
#include "movement_fixtures.h"

namespace {

chart small_movement() {
    chart movement = allocate_chart(4, 3);
    seat_round_robin(movement);
    return movement;
}

// Worked out by hand from the counting rule. For instance row 2, column 1:
// pair 2 plays set 3 East-West in round 2, which pair 1 plays North-South in
// round 3 (a = 1), and set 1 North-South in round 3, which pair 1 plays
// North-South in round 1 - the round in which the two met (b = 1). Row 2,
// column 4: pair 4 never plays set 1, the only set pair 2 plays in the rounds
// it does not meet pair 4. The squares add up to 6, over 12 cells. Each row
// is "NN " and six characters a cell, the diagonal blank.
const std::string small_matrix =
    "P.    01    02    03    04\n"
    "01        01/00 01/00 01/00\n"
    "02  01/01       00/01 --/--\n"
    "03  01/01 --/--       00/01\n"
    "04  01/01 00/01 --/--      \n";

std::string report_of(const chart& movement, std::int16_t highest, report_form form) {
    return standard_output_of([&] { print_analysis_report(movement, highest, form); });
}

TEST(print_analysis_report, writes_the_whole_report_of_a_small_movement) {
    chart movement = small_movement();
    EXPECT_EQ(report_of(movement, 3, report_form::pscards), small_matrix +
                                                                "\n"
                                                                "\n"
                                                                "Averaged badness=      0.5000\n"
                                                                "\n"
                                                                "B.  1  2  3\n"
                                                                "    4  4  4\n"
                                                                "\n");
    release_chart(movement);
}

TEST(print_analysis_report, writes_each_programs_badness_line) {
    chart movement = small_movement();
    EXPECT_EQ(report_of(movement, 0, report_form::texcards),
              small_matrix +
                  "\n"
                  "\n"
                  "For 04 pairs and 03 rounds the averaged badness is      0.50\n"
                  "\n"
                  "B.\n"
                  "  \n"
                  "\n");
    EXPECT_EQ(report_of(movement, 0, report_form::movegen),
              small_matrix +
                  "\n"
                  "For 04 pairs and 03 rounds the averaged badness is      0.50\n"
                  "\n"
                  "B.\n"
                  "  \n"
                  "\n");
    release_chart(movement);
}

TEST(print_analysis_report, lists_only_board_sets_1_to_the_highest) {
    chart movement = small_movement();
    // Board set 0 and sets above the highest are in cells but never listed;
    // any non-zero flag counts as North-South.
    movement.at(3, 1).board_set = 0;
    movement.at(4, 1).board_set = 9;
    movement.at(1, 1).north_south = 5;
    std::string report = report_of(movement, 2, report_form::pscards);
    std::string usage = report.substr(report.find("B."));
    EXPECT_EQ(usage, "B.  1  2\n    4  2\n\n");
    release_chart(movement);
}

TEST(print_analysis_report, keeps_counts_beyond_16_bits) {
    // Two pairs that play board set 1 North-South in all 255 rounds, the
    // first without an opponent: each of its rounds matches all 255 of the
    // other pair's, 65025 times the same direction, and the same the other way
    // round. Each of the two cells adds 65025 squared.
    chart movement = allocate_chart(2, 255);
    for (int r = 1; r <= 255; ++r) {
        movement.at(1, r) = {1, 0, 1, 1};
        movement.at(2, r) = {1, 0, 1, 1};
    }
    std::string report = report_of(movement, 1, report_form::pscards);
    EXPECT_EQ(report,
              "P.    01    02\n"
              "01        00/65025\n"
              "02  00/65025      \n"
              "\n"
              "\n"
              "Averaged badness=4228250625.0000\n"
              "\n"
              "B.  1\n"
              "   510\n"
              "\n");
    release_chart(movement);
}

TEST(print_analysis_report, prints_counts_of_100_and_more_wider) {
    // Pair 1 meets nobody and plays set 1 East-West in 10 rounds; pair 2
    // plays set 1 North-South in all of them: 100 opposite-direction matches.
    chart movement = allocate_chart(2, 10);
    for (int r = 1; r <= 10; ++r) {
        movement.at(1, r) = {1, 0, 0, 1};
        movement.at(2, r) = {1, 0, 1, 1};
    }
    std::string report = report_of(movement, 0, report_form::texcards);
    EXPECT_EQ(report.substr(0, report.find("\n\n")),
              "P.    01    02\n"
              "01        100/00\n"
              "02  100/00      ");
    EXPECT_NE(report.find("the averaged badness is  10000.00\n"), std::string::npos);
    release_chart(movement);
}

TEST(print_analysis_report, counts_cells_without_matches_in_the_divisor) {
    // Every pair plays its own board set: all cells show --/-- and the
    // badness is 0.
    chart movement = allocate_chart(2, 1);
    seat_at_table(movement, 1, 1, 1, 2, 1);
    EXPECT_EQ(report_of(movement, 1, report_form::movegen),
              "P.    01    02\n"
              "01        --/--\n"
              "02  --/--      \n"
              "\n"
              "For 02 pairs and 01 rounds the averaged badness is      0.00\n"
              "\n"
              "B.  1\n"
              "    2\n"
              "\n");
    release_chart(movement);
}

// Board sets at both ends of the 16-bit range, L = -32768 and H = 32767:
//   round 1: 1-2 set L, 3-4 set H
//   round 2: 1-3 set H, 4-2 set L
// Worked out by hand. Row 1, column 2: in round 1 pair 1 meets pair 2, whose
// two plays of L East-West are left out with it; in round 2 pair 1 plays H,
// which pair 2 never plays: --/--. Row 1, column 4: pair 1's L North-South
// of round 1 meets pair 4's L North-South of round 2 (b = 1), its H
// North-South of round 2 pair 4's H East-West of round 1 (a = 1). The squares
// add up to 4, over 12 cells; no set from 1 to 2 is played.
TEST(print_analysis_report,
     counts_board_sets_of_any_number_and_leaves_out_every_play_of_the_opponent) {
    chart movement = allocate_chart(4, 2);
    seat_at_table(movement, 1, 1, 1, 2, INT16_MIN);
    seat_at_table(movement, 1, 2, 3, 4, INT16_MAX);
    seat_at_table(movement, 2, 1, 1, 3, INT16_MAX);
    seat_at_table(movement, 2, 2, 4, 2, INT16_MIN);
    EXPECT_EQ(report_of(movement, 2, report_form::pscards),
              "P.    01    02    03    04\n"
              "01        --/-- --/-- 01/01\n"
              "02  01/00       --/-- 01/00\n"
              "03  00/01 --/--       00/01\n"
              "04  01/01 --/-- --/--      \n"
              "\n"
              "\n"
              "Averaged badness=      0.3333\n"
              "\n"
              "B.  1  2\n"
              "    0  0\n"
              "\n");
    EXPECT_DOUBLE_EQ(averaged_badness(movement), 4.0 / 12.0);
    release_chart(movement);
}

// The small movement again, for three pairs: pair 4 becomes their sit-out
// pair, and pair 3 sits out round 1, pair 2 round 2, pair 1 round 3. Worked
// out by hand from the real plays alone: pair 1 plays set 1 and set 2
// North-South, pair 2 set 1 East-West and set 1 North-South, pair 3 set 2
// East-West and set 1 East-West. Row 1, column 3: in round 1 pair 1 plays set
// 1 North-South, which pair 3 plays East-West in round 3 (a = 1); row 2,
// column 3: pair 2's set 1 East-West of round 1 is pair 3's set 1 East-West
// (b = 1). The squares add up to 4, over 3 x 2 cells. Set 3 is played only
// against the sit-out pair, so nobody plays it.
TEST(print_analysis_report, counts_only_the_real_pairs_and_their_real_plays) {
    chart movement = allocate_chart(3, 3);
    seat_round_robin(movement);
    const std::string matrix =
        "P.    01    02    03\n"
        "01        --/-- 01/00\n"
        "02  00/01       00/01\n"
        "03  01/00 --/--      \n";
    EXPECT_EQ(report_of(movement, 3, report_form::pscards), matrix +
                                                                "\n"
                                                                "\n"
                                                                "Averaged badness=      0.6667\n"
                                                                "\n"
                                                                "B.  1  2  3\n"
                                                                "    4  2  0\n"
                                                                "\n");
    EXPECT_EQ(report_of(movement, 0, report_form::movegen),
              matrix +
                  "\n"
                  "For 03 pairs and 03 rounds the averaged badness is      0.67\n"
                  "\n"
                  "B.\n"
                  "  \n"
                  "\n");
    EXPECT_DOUBLE_EQ(averaged_badness(movement), 4.0 / 6.0);
    EXPECT_EQ(find_director(movement), 1);
    release_chart(movement);
}

TEST(print_analysis_report, does_not_count_the_board_sets_played_against_the_sit_out_pair) {
    // Real pairs play every board set once, at table 2, so no two of them
    // share a set outside their match; counted as plays, the rounds against
    // the sit-out pair at table 1 would match those sets, and every set would
    // show 3 in the usage line.
    chart movement = allocate_chart(3, 3);
    seat_three_pairs_and_sit_out(movement);
    EXPECT_EQ(report_of(movement, 3, report_form::texcards),
              "P.    01    02    03\n"
              "01        --/-- --/--\n"
              "02  --/--       --/--\n"
              "03  --/-- --/--      \n"
              "\n"
              "\n"
              "For 03 pairs and 03 rounds the averaged badness is      0.00\n"
              "\n"
              "B.  1  2  3\n"
              "    2  2  2\n"
              "\n");
    release_chart(movement);
}

TEST(averaged_badness, gives_the_figure_the_report_prints) {
    chart movement = small_movement();
    EXPECT_DOUBLE_EQ(averaged_badness(movement), 0.5);
    release_chart(movement);

    chart wide = allocate_chart(2, 255);
    for (int r = 1; r <= 255; ++r) {
        wide.at(1, r) = {1, 0, 1, 1};
        wide.at(2, r) = {1, 0, 1, 1};
    }
    EXPECT_DOUBLE_EQ(averaged_badness(wide), 4228250625.0);
    release_chart(wide);
}

TEST(find_director, takes_the_lowest_stationary_pair) {
    chart movement = small_movement();
    EXPECT_TRUE(is_stationary_pair(movement, 1));
    EXPECT_FALSE(is_stationary_pair(movement, 2));
    EXPECT_EQ(find_director(movement), 1);

    // Pair 1 moves in the last round: pair 3 is now the only stationary pair.
    movement.at(1, 3).table = 2;
    movement.at(3, 1).table = 1;
    movement.at(3, 3).table = 1;
    EXPECT_FALSE(is_stationary_pair(movement, 1));
    EXPECT_TRUE(is_stationary_pair(movement, 3));
    EXPECT_EQ(find_director(movement), 3);

    movement.at(3, 3).table = 2;
    EXPECT_EQ(find_director(movement), 0);
    release_chart(movement);
}

TEST(find_director, never_takes_the_sit_out_pair) {
    chart movement = allocate_chart(3, 3);
    seat_three_pairs_and_sit_out(movement);
    EXPECT_TRUE(is_stationary_pair(movement, 4));
    EXPECT_EQ(find_director(movement), 0);
    // Pair 3 keeps table 2 in round 3 too: now it is the Director.
    movement.at(3, 3).table = 2;
    EXPECT_EQ(find_director(movement), 3);
    release_chart(movement);
}

TEST(find_director, counts_a_pair_missing_from_every_record_as_stationary) {
    chart movement = small_movement();
    movement.at(1, 2).table = 2;
    for (int r = 1; r <= 3; ++r) {
        movement.at(2, r) = {};
    }
    EXPECT_EQ(find_director(movement), 2);
    release_chart(movement);
}

}  // namespace
