#include "candidate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The balanced 8-pair round robin: pair 8 stays at table 1, North-South in
// every round, and with 7 board sets it has no findings and badness 0.
candidate balanced_eight() {
    candidate c = empty_candidate(8, 7, 7);
    c.description.tables = {{8, 1, 1}, {6, 3, 4}, {7, 2, 6}, {4, 5, 7}};
    c.description.stays[8] = 1;
    return c;
}

TEST(measure, gives_the_balanced_eight_pair_movement_no_findings_and_badness_0) {
    measuring_bench bench = open_measuring_bench(8, 7);
    figures f = measure(balanced_eight(), bench);
    EXPECT_EQ(f.findings, 0);
    EXPECT_EQ(f.badness, 0.0);
    EXPECT_EQ(f.badness_sum, 0);
    close_measuring_bench(bench);
}

TEST(measure, counts_every_line_of_the_checks) {
    // Every table starts on board set 1, so all four play the same set in
    // every round: each of the 8 pairs finds the 6 pairs of the other tables
    // on its board set, in each of the 7 rounds. Nothing else clashes.
    candidate same_boards = balanced_eight();
    for (table_seating& table : same_boards.description.tables) {
        table.board_set = 1;
    }
    measuring_bench bench = open_measuring_bench(8, 7);
    EXPECT_EQ(measure(same_boards, bench).findings, 8 * 6 * 7);
    // The bench is reused: the same candidate again gives the same figures.
    EXPECT_EQ(measure(balanced_eight(), bench).findings, 0);
    EXPECT_EQ(measure(same_boards, bench).findings, 8 * 6 * 7);
    close_measuring_bench(bench);
}

TEST(measure, reports_on_the_real_pairs_of_an_odd_count) {
    // 3 pairs and the sit-out pair 4 at table 1. Table 1 plays sets 1, 2, 3
    // with pairs 1, 2, 3 sitting out; table 2 plays 2-3 set 2, 3-1 set 3,
    // 1-2 set 1. Each real pair meets at table 1 a set it also plays at
    // table 2 (1: set 1, 2: set 2, 3: set 3), two lines each; and no two real
    // pairs play a board set outside their own match, so every cell is --/--.
    candidate c = empty_candidate(3, 3, 3);
    ASSERT_EQ(c.description.seated_pairs, 4);
    c.description.tables = {{4, 1, 1}, {2, 3, 2}};
    c.description.stays[4] = 1;
    measuring_bench bench = open_measuring_bench(3, 3);
    figures f = measure(c, bench);
    EXPECT_EQ(f.findings, 6);
    EXPECT_EQ(f.badness_sum, 0);
    close_measuring_bench(bench);
}

TEST(is_better, takes_fewer_findings_then_a_smaller_sum) {
    figures few{2, 5.0, 500};
    figures many{3, 1.0, 100};
    figures fairer{2, 4.0, 400};
    EXPECT_TRUE(is_better(few, many));
    EXPECT_FALSE(is_better(many, few));
    EXPECT_TRUE(is_better(fairer, few));
    EXPECT_FALSE(is_better(few, few));
}

TEST(movegen_command, gives_the_rounds_only_when_dash_p_does_not) {
    struct row {
        int pairs, rounds, board_sets;
        const char* command;
    };
    const row rows[] = {
        {14, 13, 13, "movegen -p14 -b13"}, {16, 9, 9, "movegen -p16 -r9 -b9"},
        {13, 13, 13, "movegen -p13 -b13"}, {13, 12, 12, "movegen -p13 -r12 -b12"},
        {16, 15, 9, "movegen -p16 -b9"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.command);
        candidate c =
            empty_candidate(static_cast<std::int16_t>(r.pairs), static_cast<std::int16_t>(r.rounds),
                            static_cast<std::int16_t>(r.board_sets));
        EXPECT_EQ(movegen_command(c), r.command);
    }
}

}  // namespace
