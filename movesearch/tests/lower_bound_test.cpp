// The bounds against what can be reached: every plan of a few small counts
// measured, the fewest findings and the least badness without findings found
// by going through them all; and the round robin whose bound the ring
// movement reaches.
#include "lower_bound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "candidate.h"
#include "fatal.h"
#include "plan_tally.h"
#include "search.h"
#include "seating_plan.h"

namespace {

bound_counts counts_of(std::int16_t pairs, std::int16_t rounds, std::int16_t board_sets,
                       std::int16_t kept = 0) {
    bound_counts counts;
    counts.pairs = pairs;
    counts.rounds = rounds;
    counts.board_sets = board_sets;
    counts.kept = kept;
    return counts;
}

// Calls visit for every plan of the counts whose round 1 seats the seated
// pairs in order, table by table, North-South first; any plan is one of these
// with its pairs renamed, which changes no figure. Without a sit-out pair
// that is every plan there is; a sit-out pair (the highest) is no real pair
// to rename, so round 1 also takes it at every seat. With all_plans false
// only plans without findings are visited, the others cut off a round at a
// time.
void for_each_plan(std::int16_t pairs, std::int16_t rounds, std::int16_t board_sets, bool all_plans,
                   const std::function<void(const seating_plan&)>& visit) {
    seating_plan plan = empty_plan(pairs, rounds, board_sets);
    const int seated = plan.seated_pairs;
    const int seats = 2 * plan.tables;
    std::vector<std::vector<int>> met(static_cast<std::size_t>(seated) + 1,
                                      std::vector<int>(static_cast<std::size_t>(seated) + 1, 0));
    std::vector<std::vector<int>> played(
        static_cast<std::size_t>(seated) + 1,
        std::vector<int>(static_cast<std::size_t>(board_sets) + 1, 0));
    // Seats round r as order says; false, leaving nothing changed, when that
    // gives a finding and only plans without findings are wanted.
    auto seat_round = [&](int r, const std::vector<std::int16_t>& order) {
        for (int t = 1; t <= plan.tables; ++t) {
            int north = order[2 * (t - 1)];
            int east = order[2 * (t - 1) + 1];
            int k = board_set_at(plan, t, r);
            if (!all_plans &&
                (met[north][east] > 0 || played[north][k] > 0 || played[east][k] > 0)) {
                for (int back = t - 1; back >= 1; --back) {
                    int n = order[2 * (back - 1)];
                    int e = order[2 * (back - 1) + 1];
                    int kb = board_set_at(plan, back, r);
                    --met[n][e];
                    --met[e][n];
                    --played[n][kb];
                    --played[e][kb];
                }
                return false;
            }
            ++met[north][east];
            ++met[east][north];
            ++played[north][k];
            ++played[east][k];
            plan.pair_at(r, t, north_south_side) = static_cast<std::int16_t>(north);
            plan.pair_at(r, t, east_west_side) = static_cast<std::int16_t>(east);
        }
        return true;
    };
    auto unseat_round = [&](int r) {
        for (int t = 1; t <= plan.tables; ++t) {
            int north = plan.pair_at(r, t, north_south_side);
            int east = plan.pair_at(r, t, east_west_side);
            int k = board_set_at(plan, t, r);
            --met[north][east];
            --met[east][north];
            --played[north][k];
            --played[east][k];
        }
    };
    std::function<void(int)> next_round = [&](int r) {
        if (r > rounds) {
            visit(plan);
            return;
        }
        std::vector<std::int16_t> order(static_cast<std::size_t>(seats));
        std::iota(order.begin(), order.end(), 1);
        do {
            if (seat_round(r, order)) {
                next_round(r + 1);
                unseat_round(r);
            }
        } while (std::next_permutation(order.begin(), order.end()));
    };
    std::vector<std::int16_t> first(static_cast<std::size_t>(seats));
    for (int sit_out_seat = seats - 1; sit_out_seat >= (pairs % 2 != 0 ? 0 : seats - 1);
         --sit_out_seat) {
        std::iota(first.begin(), first.end(), 1);
        std::rotate(first.begin() + sit_out_seat, first.end() - 1, first.end());
        if (seat_round(1, first)) {
            next_round(2);
            unseat_round(1);
        }
    }
}

// The least sum of squares of all plans without findings; -1 when there is
// none.
std::int64_t least_square_sum(std::int16_t pairs, std::int16_t rounds, std::int16_t board_sets) {
    std::int64_t least = -1;
    for_each_plan(pairs, rounds, board_sets, false, [&](const seating_plan& plan) {
        figures f = tally_figures(tally_plan(plan));
        EXPECT_EQ(f.findings, 0);
        if (least < 0 || f.badness_sum < least) {
            least = f.badness_sum;
        }
    });
    return least;
}

int fewest_findings(std::int16_t pairs, std::int16_t rounds, std::int16_t board_sets) {
    int fewest = -1;
    for_each_plan(pairs, rounds, board_sets, true, [&](const seating_plan& plan) {
        int found = tally_figures(tally_plan(plan)).findings;
        if (fewest < 0 || found < fewest) {
            fewest = found;
        }
    });
    return fewest;
}

TEST(lower_bound, forces_the_findings_worked_out_by_hand) {
    struct row {
        const char* name;
        bound_counts counts;
        std::int64_t meetings, replays, shared;
    };
    const row rows[] = {
        // 8 rounds and 7 opponents: every pair meets one twice, 2 lines each.
        {"8 pairs, 8 rounds", counts_of(8, 8, 8), 16, 0, 0},
        // Sets 1, 2, 3, 1, 2 at the tables: 4 x 2 x 1 lines for each of sets
        // 1 and 2 every round; 4 rounds on 3 sets: 2 lines a pair.
        {"10 pairs on 3 sets", counts_of(10, 4, 3), 0, 20, 64},
        // 8 seated pairs, 12 rounds: 5 opponents met twice, 10 lines a pair;
        // 12 rounds on 5 sets: 2 sets 3 times, 3 twice, 18 lines a pair.
        {"7 pairs in 12 rounds on 5 sets", counts_of(7, 12, 5), 80, 144, 0},
        {"13 pairs in 8 rounds", counts_of(13, 8, 8), 0, 0, 0},
        // Two kept pairs never meet: each has 12 opponents for 13 rounds.
        {"14 pairs, 2 kept", counts_of(14, 13, 13, 2), 4, 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        findings_floor floor = forced_findings(r.counts);
        EXPECT_EQ(floor.meetings, r.meetings);
        EXPECT_EQ(floor.replays, r.replays);
        EXPECT_EQ(floor.shared, r.shared);
    }
}

// On counts this small the bound is not reached (no seating of 3 or 4 pairs
// avoids every finding at all), but no plan has fewer.
TEST(lower_bound, forces_no_more_findings_than_every_plan_of_small_counts_has) {
    struct row {
        const char* name;
        std::int16_t pairs, rounds, board_sets;
    };
    const row rows[] = {
        {"4 pairs, 4 rounds: a meeting again", 4, 4, 4},
        {"4 pairs, 3 rounds on 2 sets: a set again", 4, 3, 2},
        {"6 pairs, 2 rounds on 2 sets: shared sets", 6, 2, 2},
        {"3 pairs, 3 rounds: the sit-out pair", 3, 3, 3},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_GE(fewest_findings(r.pairs, r.rounds, r.board_sets),
                  forced_findings(counts_of(r.pairs, r.rounds, r.board_sets)).total());
    }
}

// A movement of 8 pairs in 8 rounds on 8 board sets with only the forced
// findings: pairs 1 and 5, 2 and 6, 3 and 7, 4 and 8 meet twice, and no pair
// plays a set twice. The tables start on sets 1, 2, 6 and 7.
TEST(lower_bound, is_reached_for_8_pairs_in_8_rounds) {
    const int seats[8][8] = {
        {3, 6, 5, 1, 2, 4, 7, 8}, {4, 7, 2, 6, 3, 5, 8, 1}, {5, 8, 3, 7, 6, 4, 2, 1},
        {1, 6, 8, 4, 5, 7, 2, 3}, {7, 2, 1, 5, 8, 6, 3, 4}, {8, 3, 2, 6, 1, 7, 4, 5},
        {4, 1, 3, 7, 8, 2, 5, 6}, {2, 5, 8, 4, 3, 1, 7, 6},
    };
    seating_plan plan = empty_plan(8, 8, 8);
    plan.start_sets = {1, 2, 6, 7};
    for (int r = 1; r <= 8; ++r) {
        for (int t = 1; t <= 4; ++t) {
            plan.pair_at(r, t, north_south_side) =
                static_cast<std::int16_t>(seats[r - 1][2 * t - 2]);
            plan.pair_at(r, t, east_west_side) = static_cast<std::int16_t>(seats[r - 1][2 * t - 1]);
        }
    }
    measuring_bench bench = open_measuring_bench(8, 8);
    EXPECT_EQ(measure_plan(plan, bench).findings, 16);
    close_measuring_bench(bench);
    EXPECT_EQ(forced_findings(counts_of(8, 8, 8)).total(), 16);
}

TEST(lower_bound, bounds_the_badness_of_every_plan_without_findings_of_small_counts) {
    struct row {
        const char* name;
        std::int16_t pairs, rounds, board_sets;
        std::int64_t parity, spectral;  // worked out by hand
    };
    const row rows[] = {
        // Rounds odd: the 12 ordered pairs that never meet have odd cells.
        // Spectral: traces 18 and 72, 2 eigenvalues outside the largest 3 sum
        // to at least 4.26, their squares to 9.07: 10.
        {"6 pairs, 3 rounds", 6, 3, 3, 12, 10},
        // Rounds even: the 24 ordered pairs that meet have odd cells.
        // Spectral: traces 24 and 120, one eigenvalue outside the largest 4,
        // at least 2.84, squared 8.07: 9.
        {"6 pairs, 4 rounds", 6, 4, 4, 24, 9},
        // Traces 12 and 36, 2 eigenvalues outside the largest 3: at least 2.
        {"6 pairs, 2 rounds on 3 sets", 6, 2, 3, 0, 2},
        // Traces 16 and 48, 3 eigenvalues outside the largest 4: at least 2.
        {"8 pairs, 2 rounds on 4 sets", 8, 2, 4, 0, 2},
        // The sit-out pair: 3 pairs meet 2 others, 2 meet 3; traces 12 and
        // 42, one eigenvalue outside the largest 3, at least 0.88, squared 1.
        {"5 pairs, 3 rounds", 5, 3, 3, 0, 1},
        // 2 pairs meet 1 other, 5 meet 2; traces 12 and 34, 2 eigenvalues
        // outside the largest 4, their squares above 0: 1.
        {"7 pairs, 2 rounds on 4 sets", 7, 2, 4, 0, 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        bound_counts counts = counts_of(r.pairs, r.rounds, r.board_sets);
        EXPECT_EQ(cell_parity_floor(counts), r.parity);
        EXPECT_EQ(spectral_floor(counts), r.spectral);
        std::int64_t least = least_square_sum(r.pairs, r.rounds, r.board_sets);
        ASSERT_GE(least, 0) << "no plan without findings";
        EXPECT_GE(least, badness_floor(counts).square_sum);
        EXPECT_EQ(badness_floor(counts).square_sum, std::max(r.parity, r.spectral));
    }
}

TEST(lower_bound, is_reached_by_the_ring_movement_of_a_round_robin_of_10_pairs) {
    // 10 pairs, 2 more than a multiple of 4: 4 x 9 x 8 = 288, 3.20 a pair.
    bound_counts counts = counts_of(10, 9, 9);
    EXPECT_EQ(column_parity_floor(counts), 288);
    badness_bound bound = badness_floor(counts);
    EXPECT_EQ(bound.square_sum, 288);
    EXPECT_EQ(bound.argument, "the balance of the board sets' columns");

    search_request request;
    request.pairs = 10;
    request.rounds = 9;
    request.board_sets = 9;
    search_clock clock = start_clock(30);
    search_outcome outcome = run_search(request, clock);
    measuring_bench bench = open_measuring_bench(10, 9);
    measure(outcome.best, bench);
    seating_plan plan;
    bool standard = false;
    ASSERT_TRUE(plan_of_chart(bench.movement, 9, &plan, &standard));
    close_measuring_bench(bench);
    figures f = tally_figures(tally_plan(plan));
    EXPECT_EQ(f.findings, 0);
    EXPECT_EQ(f.badness_sum, 288);
}

TEST(lower_bound, bounds_no_badness_where_findings_are_forced) {
    EXPECT_EQ(badness_floor(counts_of(8, 8, 8)).square_sum, 0);
    EXPECT_EQ(badness_floor(counts_of(8, 8, 8)).argument, "");
    EXPECT_EQ(badness_floor(counts_of(10, 4, 3)).square_sum, 0);
}

}  // namespace
