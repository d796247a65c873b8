/*
 * Runs the local search from a deliberately bad 13-pair movement and checks what it hands to its
 * callback. Both tests measure the start first, since the search takes those figures along with
 * the candidate, and share one bench between measuring and searching until it is closed. The
 * callback's return value decides whether the search goes on.
 */
#include "local_search.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// 13 pairs in 10 rounds: the sit-out pair 14 at table 1, pair 5 kept at
// table 2, the others in order, every table on board set 1, so that there is
// much to improve.
candidate poor_start() {
    candidate c = empty_candidate(13, 10, 10);
    c.description.tables = {{14, 1, 1}, {5, 2, 1},   {3, 4, 1},  {6, 7, 1},
                            {8, 9, 1},  {10, 11, 1}, {12, 13, 1}};
    c.description.stays[14] = 1;
    c.description.stays[5] = 1;
    return c;
}

int table_of(const movement_description& d, int p) {
    for (std::size_t t = 0; t < d.tables.size(); ++t) {
        if (d.tables[t].north == p || d.tables[t].east == p) {
            return static_cast<int>(t) + 1;
        }
    }
    // No table has number 0, so a pair missing from the movement fails the comparisons with tables
    // 1 and 2.
    return 0;
}

TEST(improve_locally, offers_ever_better_movements_whose_staying_pairs_keep_their_tables) {
    candidate start = poor_start();
    measuring_bench bench = open_measuring_bench(13, 10);
    figures first = measure(start, bench);
    std::mt19937_64 random(8);
    search_clock clock = start_clock(1.0);
    int offers = 0;
    figures last = first;
    // Only pair 5 is passed as kept; pair 14 is not in the list, yet must hold table 1 as well.
    improve_locally(start, first, {5}, bench, random, clock,
                    [&](const candidate& c, const figures& f) {
                        ++offers;
                        EXPECT_TRUE(is_better(f, last));
                        // Moving the mark makes each offer beat the one before it, not just the
                        // start.
                        last = f;
                        const movement_description& d = c.description;
                        EXPECT_EQ(table_of(d, 14), 1);
                        EXPECT_EQ(table_of(d, 5), 2);
                        EXPECT_TRUE(d.stays[14] && d.stays[5]);
                        EXPECT_EQ(std::count(d.stays.begin(), d.stays.end(), 1), 2);
                        // The sit-out pair's rounds never change: its direction matters to
                        // nobody.
                        for (int r = 1; r <= d.rounds; ++r) {
                            EXPECT_FALSE(d.is_switched(14, r));
                        }
                        return true;
                    });
    close_measuring_bench(bench);
    // Without offers the checks in the callback would never run and the test would prove nothing.
    EXPECT_GT(offers, 10);
    EXPECT_LT(last.findings, first.findings);
}

TEST(improve_locally, ends_when_the_offer_says_so) {
    candidate start = poor_start();
    measuring_bench bench = open_measuring_bench(13, 10);
    std::mt19937_64 random(8);
    search_clock clock = start_clock(30.0);
    int offers = 0;
    improve_locally(start, measure(start, bench), {5}, bench, random, clock,
                    [&](const candidate&, const figures&) { return ++offers < 3; });
    close_measuring_bench(bench);
    // The callback returns true at counts 1 and 2 and false at 3; one more call after that would
    // leave 4.
    EXPECT_EQ(offers, 3);
}

}  // namespace
