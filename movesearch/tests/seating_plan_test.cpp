// Seating plans: their start sets, the board set every table plays, the
// shuffled round robins the threads start from, and plans read back from
// charts.
#include "seating_plan.h"

#include <gtest/gtest.h>

#include <random>

#include "plan_tally.h"

namespace {

TEST(seating_plan, starts_every_table_on_its_own_set_while_there_are_enough) {
    EXPECT_EQ(standard_start_sets(4, 6), (std::vector<std::int16_t>{1, 2, 3, 4}));
    EXPECT_EQ(standard_start_sets(4, 4), (std::vector<std::int16_t>{1, 2, 3, 4}));
    EXPECT_EQ(standard_start_sets(5, 3), (std::vector<std::int16_t>{1, 2, 3, 1, 2}));
    // Table 3 of 4 on 5 sets plays 3, 4, 5, 1, 2, 3 in rounds 1 to 6.
    seating_plan plan = empty_plan(8, 6, 5);
    const std::int16_t expected[] = {3, 4, 5, 1, 2, 3};
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(board_set_at(plan, 3, r), expected[r - 1]);
    }
}

TEST(seating_plan, starts_from_a_round_robin_that_keeps_the_kept_pairs_at_their_tables) {
    std::mt19937_64 random(3);
    for (std::int16_t pairs : {14, 13}) {
        SCOPED_TRACE(pairs);
        seating_plan plan = round_robin_plan(pairs, 11, 11, {3, 5}, random);
        plan_tally tally = tally_plan(plan);
        for (int p : {3, 5}) {
            for (int r = 1; r <= plan.rounds; ++r) {
                int seat = tally.place[static_cast<std::size_t>(p - 1) * plan.rounds + (r - 1)];
                EXPECT_EQ(seat / 2 + 1, p == 3 ? 1 : 2);
            }
        }
        // Moving a kept pair's partner may make two pairs meet again, but the
        // two kept pairs never meet.
        EXPECT_EQ(tally.meetings[static_cast<std::size_t>(3 - 1) * plan.seated_pairs + (5 - 1)], 0);
    }
    // Without kept pairs the rounds of a round robin meet nobody twice.
    seating_plan plain = round_robin_plan(16, 15, 15, {}, random);
    plan_tally tally = tally_plan(plain);
    for (std::int16_t met : tally.meetings) {
        EXPECT_LE(met, 1);
    }
}

TEST(seating_plan, reads_back_the_plan_it_seated_on_a_chart) {
    std::mt19937_64 random(5);
    for (std::int16_t sets : {9, 3}) {
        SCOPED_TRACE(sets);
        seating_plan plan = round_robin_plan(13, 9, sets, {}, random);
        chart movement = allocate_chart(13, 9);
        seat_plan_on_chart(plan, movement);
        seating_plan back;
        bool standard = false;
        ASSERT_TRUE(plan_of_chart(movement, sets, &back, &standard));
        EXPECT_TRUE(standard);
        EXPECT_EQ(back.start_sets, plan.start_sets);
        // Tables of one start set may change places; the figures cannot.
        EXPECT_EQ(tally_figures(tally_plan(back)).badness_sum,
                  tally_figures(tally_plan(plan)).badness_sum);
        EXPECT_EQ(tally_figures(tally_plan(back)).findings,
                  tally_figures(tally_plan(plan)).findings);
        if (sets == 9) {
            EXPECT_EQ(back.seats, plan.seats);
        }
        release_chart(movement);
    }
}

}  // namespace
