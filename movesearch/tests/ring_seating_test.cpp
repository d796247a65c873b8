/*
 * Seatings in which some pairs keep their tables while the rest move round a ring are drawn from a
 * seeded generator or filled in by hand, then counted, improved in place or turned into a
 * candidate. Seatings count tables and boards from 0, candidates count pairs and board sets from
 * 1. The first test ties the model's count to what measure finds for the same movement.
 */
#include "ring_seating.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::function<bool()> always = [] { return true; };

struct seating_case {
    int pairs;  // the real pairs
    int staying;
    int rounds;
    int board_sets;
};

// The seating model counts what movegen's checks write, line for line: meetings
// twice, board sets twice, board sets at two tables in one round, with
// pairs staying or not, more rounds than the ring is long, and the sit-out
// pair of an odd count.
TEST(seating_findings, counts_the_lines_of_movegens_checks) {
    const seating_case cases[] = {
        {16, 1, 9, 9},   {16, 3, 9, 9},   {14, 2, 13, 13}, {14, 0, 7, 7},  {20, 2, 9, 10},
        {13, 1, 10, 10}, {13, 3, 13, 13}, {8, 4, 7, 7},    {10, 1, 12, 5}, {6, 0, 5, 0},
    };
    // One generator runs through all cases, so adding or moving a case changes the seatings drawn
    // for those after it.
    std::mt19937_64 random(11);
    for (const seating_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pairs) + " pairs, " + std::to_string(c.staying) +
                     " staying, " + std::to_string(c.rounds) + " rounds, " +
                     std::to_string(c.board_sets) + " board sets");
        auto pairs = static_cast<std::int16_t>(c.pairs);
        auto rounds = static_cast<std::int16_t>(c.rounds);
        int seated = seated_pair_count(pairs);
        std::vector<std::int16_t> staying;
        // Staying pairs are numbered down from the highest seated pair, so with an odd count the
        // sit-out pair comes first: 13 pairs with 3 staying give 14, 13, 12.
        for (int i = 0; i < c.staying; ++i) {
            staying.push_back(static_cast<std::int16_t>(seated - i));
        }
        measuring_bench bench = open_measuring_bench(pairs, rounds);
        for (int trial = 0; trial < 20; ++trial) {
            ring_seating seating = random_seating(seated, c.staying, c.board_sets, random);
            candidate made = seating_candidate(seating, staying, pairs, rounds,
                                               static_cast<std::int16_t>(c.board_sets));
            // A mismatch must not end the test here: an ASSERT would return before the bench is
            // closed.
            EXPECT_EQ(seating_findings(seating, c.rounds, c.board_sets),
                      measure(made, bench).findings);
        }
        close_measuring_bench(bench);
    }
}

TEST(random_seating, gives_staying_tables_one_ring_seat_and_the_others_two) {
    std::mt19937_64 random(2);
    ring_seating seating = random_seating(16, 3, 9, random);
    EXPECT_EQ(seating.staying, 3);
    ASSERT_EQ(seating.seat_table.size(), 13u);
    ASSERT_EQ(seating.board.size(), 8u);
    // Of the 8 tables, 3 have one ring seat beside their staying pair and 5 have two: 3 + 10 = 13.
    std::vector<int> seats(8, 0);
    for (int t : seating.seat_table) {
        ++seats[t];
    }
    EXPECT_EQ(seats, (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 2}));
    for (int board : seating.board) {
        EXPECT_TRUE(board >= 0 && board < 9);
    }
}

TEST(improve_seating, finds_a_seating_without_findings_where_one_exists) {
    // The first 9 rounds of a 16-pair round robin with its 15 board sets have
    // none.
    std::mt19937_64 random(4);
    ring_seating seating = random_seating(16, 1, 15, random);
    long before = seating_findings(seating, 9, 15);
    long after = improve_seating(seating, 9, 15, 200000, random, always);
    EXPECT_LE(after, before);
    EXPECT_EQ(after, 0);
    // A fresh count shows that the returned total belongs to the seating left behind.
    EXPECT_EQ(seating_findings(seating, 9, 15), 0);
}

TEST(seating_candidate, seats_the_staying_pairs_first_and_the_ring_in_order) {
    ring_seating seating;
    seating.staying = 1;
    // Ring seat i holds pair i + 1, and the entries are table indexes: pairs 2 and 4 share index
    // 1, so table 2 seats 2 North and 4 East.
    seating.seat_table = {0, 1, 2, 1, 2};
    seating.board = {0, 2, 4};
    candidate c = seating_candidate(seating, {6}, 6, 5, 5);
    ASSERT_EQ(c.description.tables.size(), 3u);
    EXPECT_EQ(c.description.tables[0].north, 6);
    EXPECT_EQ(c.description.tables[0].east, 1);
    EXPECT_EQ(c.description.tables[1].north, 2);
    EXPECT_EQ(c.description.tables[1].east, 4);
    EXPECT_EQ(c.description.tables[2].north, 3);
    EXPECT_EQ(c.description.tables[2].east, 5);
    // Board index 4 becomes board set 5.
    EXPECT_EQ(c.description.tables[2].board_set, 5);
    EXPECT_TRUE(c.description.stays[6]);
    EXPECT_FALSE(c.description.stays[1]);
}

}  // namespace
