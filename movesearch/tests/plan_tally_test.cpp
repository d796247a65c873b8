// The tally of a seating plan against movegen's own checks and report: on
// random plans of several counts, before and after many random changes, and
// on plans whose figures are worked out by hand.
#include "plan_tally.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "plan_annealing.h"

namespace {

// A plan whose every round seats the seated pairs at random.
seating_plan random_plan(std::int16_t pairs, std::int16_t rounds, std::int16_t board_sets,
                         std::mt19937_64& random) {
    seating_plan plan = empty_plan(pairs, rounds, board_sets);
    std::vector<std::int16_t> order(static_cast<std::size_t>(plan.seated_pairs));
    std::iota(order.begin(), order.end(), 1);
    for (int r = 1; r <= rounds; ++r) {
        std::shuffle(order.begin(), order.end(), random);
        for (int t = 1; t <= plan.tables; ++t) {
            plan.pair_at(r, t, north_south_side) = order[2 * (t - 1)];
            plan.pair_at(r, t, east_west_side) = order[2 * (t - 1) + 1];
        }
    }
    return plan;
}

struct counts {
    const char* row;
    std::int16_t pairs, rounds, board_sets;
};

const counts count_cases[] = {
    {"8 pairs, 8 rounds, 8 sets", 8, 8, 8},
    {"13 pairs, 8 rounds, 8 sets (a sit-out)", 13, 8, 8},
    {"10 pairs, 6 rounds, 3 sets (shared sets, replays)", 10, 6, 3},
    {"7 pairs, 12 rounds, 5 sets (meetings again)", 7, 12, 5},
    {"24 pairs, 8 rounds, 12 sets", 24, 8, 12},
    {"3 pairs, 4 rounds, 2 sets", 3, 4, 2},
};

void expect_same_figures(const figures& tallied, const figures& measured) {
    EXPECT_EQ(tallied.findings, measured.findings);
    EXPECT_EQ(tallied.badness_sum, measured.badness_sum);
}

TEST(plan_tally, agrees_with_the_checks_and_the_report_on_random_plans) {
    std::mt19937_64 random(7);
    for (const counts& c : count_cases) {
        SCOPED_TRACE(c.row);
        measuring_bench bench = open_measuring_bench(c.pairs, c.rounds);
        for (int i = 0; i < 5; ++i) {
            seating_plan plan = random_plan(c.pairs, c.rounds, c.board_sets, random);
            expect_same_figures(tally_figures(tally_plan(plan)), measure_plan(plan, bench));
        }
        close_measuring_bench(bench);
    }
}

TEST(plan_tally, stays_in_step_with_the_checks_and_the_report_through_random_changes) {
    std::mt19937_64 random(11);
    for (const counts& c : count_cases) {
        SCOPED_TRACE(c.row);
        measuring_bench bench = open_measuring_bench(c.pairs, c.rounds);
        annealing_run run =
            start_annealing(random_plan(c.pairs, c.rounds, c.board_sets, random), {}, 5);
        std::vector<table_change> undo;
        for (int step = 1; step <= 400; ++step) {
            bool made = make_random_change(run, undo);
            // Every other change is taken back, as a refused one is.
            if (made && step % 2 == 0) {
                change_seats(run.tally, run.plan, undo.data(), static_cast<int>(undo.size()));
            }
            if (step % 20 == 0) {
                SCOPED_TRACE(step);
                expect_same_figures(tally_figures(run.tally), measure_plan(run.plan, bench));
                expect_same_figures(tally_figures(run.tally), tally_figures(tally_plan(run.plan)));
            }
        }
        close_measuring_bench(bench);
    }
}

// 4 pairs in 2 rounds on 2 sets (table 1 plays set 1 then set 2, table 2
// set 2 then set 1), worked out by hand from the report's rule.
TEST(plan_tally, gives_the_figures_worked_out_by_hand) {
    seating_plan plan = empty_plan(4, 2, 2);
    // Round 1: table 1 (set 1) 1 NS - 2 EW, table 2 (set 2) 3 NS - 4 EW.
    plan.pair_at(1, 1, north_south_side) = 1;
    plan.pair_at(1, 1, east_west_side) = 2;
    plan.pair_at(1, 2, north_south_side) = 3;
    plan.pair_at(1, 2, east_west_side) = 4;
    // Round 2: table 1 (set 2) 1 NS - 3 EW, table 2 (set 1) 4 NS - 2 EW.
    plan.pair_at(2, 1, north_south_side) = 1;
    plan.pair_at(2, 1, east_west_side) = 3;
    plan.pair_at(2, 2, north_south_side) = 4;
    plan.pair_at(2, 2, east_west_side) = 2;
    // Pairs 2 and 3 play a set twice: 2 lines each. N by set (1, 2): pair 1
    // (+1, +1), pair 2 (-2, 0), pair 3 (0, 0), pair 4 (+1, -1). Over the
    // rounds in which u does not meet F, a - b of (2, 1): pair 2 plays set 1
    // East-West in round 2, pair 1 plays it North-South: 1. (3, 1): pair 3
    // plays set 2 North-South in round 1, as pair 1 does: -1. (2, 4): pair 2
    // plays set 1 East-West in round 1, pair 4 North-South: 1. (3, 4): pair 3
    // plays set 2 East-West in round 2, as pair 4 does: -1. Every other cell
    // is 0 (in (1, 2) pair 1's set 2 is played by pair 2 never, and so on).
    figures f = tally_figures(tally_plan(plan));
    EXPECT_EQ(f.findings, 4);
    EXPECT_EQ(f.badness_sum, 4);
    measuring_bench bench = open_measuring_bench(4, 2);
    expect_same_figures(f, measure_plan(plan, bench));
    close_measuring_bench(bench);
}

TEST(plan_tally, counts_the_tables_that_share_a_set_in_every_round) {
    // 10 pairs at 5 tables on 2 sets: tables 1, 3, 5 play one set and tables
    // 2, 4 the other, 4 x 3 x 2 + 4 x 2 x 1 = 32 lines a round.
    seating_plan plan = empty_plan(10, 3, 2);
    EXPECT_EQ(shared_set_findings(plan), 3 * 32);
    EXPECT_EQ(shared_set_findings(empty_plan(10, 3, 5)), 0);
}

}  // namespace
