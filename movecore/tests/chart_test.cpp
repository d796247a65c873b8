#include "chart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fatal.h"

namespace {

TEST(allocate_chart, gives_every_field_of_every_cell_zero) {
    chart movement = allocate_chart(14, 13);
    EXPECT_EQ(movement.seated_pairs, 14);
    EXPECT_EQ(movement.rounds, 13);
    for (int p = 1; p <= 14; ++p) {
        for (int r = 1; r <= 13; ++r) {
            const chart_entry& cell = movement.at(p, r);
            EXPECT_EQ(cell.table | cell.versus | cell.north_south | cell.board_set, 0);
        }
    }
    release_chart(movement);
}

struct tables_case {
    std::int16_t pairs;
    std::int16_t tables;
};

TEST(allocate_chart, gives_one_table_to_every_two_pairs_and_the_odd_one_out) {
    const tables_case cases[] = {{2, 1}, {3, 2}, {4, 2}, {13, 7}, {14, 7}, {15, 8}, {255, 128}};
    for (const tables_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pairs) + " pairs");
        EXPECT_EQ(table_count(c.pairs), c.tables);
        chart movement = allocate_chart(c.pairs, 3);
        EXPECT_EQ(movement.tables, c.tables);
        release_chart(movement);
    }
}

struct seated_case {
    std::int16_t pairs;
    std::int16_t seated;
    std::int16_t real;
    std::int16_t sit_out_pair;
    std::int16_t tables;
};

TEST(allocate_chart, seats_one_pair_more_for_an_odd_count_and_names_it_the_sit_out_pair) {
    const seated_case cases[] = {
        {2, 2, 2, 0, 1},    {3, 4, 3, 4, 2},           {4, 4, 4, 0, 2},         {13, 14, 13, 14, 7},
        {14, 14, 14, 0, 7}, {253, 254, 253, 254, 127}, {254, 254, 254, 0, 127},
    };
    for (const seated_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pairs) + " pairs");
        EXPECT_EQ(seated_pair_count(c.pairs), c.seated);
        chart movement = allocate_chart(c.pairs, 2);
        EXPECT_EQ(movement.seated_pairs, c.seated);
        EXPECT_EQ(real_pair_count(movement), c.real);
        EXPECT_EQ(movement.sit_out_pair, c.sit_out_pair);
        EXPECT_EQ(movement.tables, c.tables);
        // The sit-out pair has a row of its own, cleared like every other.
        for (int r = 1; r <= 2; ++r) {
            const chart_entry& last = movement.at(c.seated, r);
            EXPECT_EQ(last.table | last.versus | last.north_south | last.board_set, 0);
        }
        EXPECT_TRUE(is_pair(movement, c.seated));
        EXPECT_FALSE(is_pair(movement, c.seated + 1));
        release_chart(movement);
    }
    // Counts that are no pairs, and the one odd count with no room for a
    // sit-out pair, take no sit-out pair.
    EXPECT_EQ(seated_pair_count(0), 0);
    EXPECT_EQ(seated_pair_count(-3), -3);
    EXPECT_EQ(seated_pair_count(32767), 32767);
}

TEST(sits_out, holds_for_the_real_pair_that_meets_the_sit_out_pair) {
    chart odd = allocate_chart(3, 2);
    seat_at_table(odd, 1, 1, 4, 1, 1);
    seat_at_table(odd, 1, 2, 2, 3, 2);
    seat_at_table(odd, 2, 1, 2, 4, 2);
    EXPECT_TRUE(sits_out(odd, 1, 1));
    EXPECT_FALSE(sits_out(odd, 2, 1));
    EXPECT_FALSE(sits_out(odd, 3, 1));
    EXPECT_TRUE(sits_out(odd, 2, 2));
    EXPECT_FALSE(sits_out(odd, 1, 2));  // an empty cell: it meets nobody
    release_chart(odd);

    // Without a sit-out pair nobody sits out, not even a pair whose cell is
    // empty or that meets the highest pair.
    chart even = allocate_chart(4, 1);
    seat_at_table(even, 1, 1, 4, 1, 1);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_FALSE(sits_out(even, p, 1));
    }
    release_chart(even);
}

TEST(allocate_chart, keeps_the_rows_of_different_pairs_apart) {
    chart movement = allocate_chart(3, 2);
    movement.at(2, 2).versus = 7;
    movement.at(3, 1).table = 4;
    EXPECT_EQ(movement.at(2, 2).versus, 7);
    EXPECT_EQ(movement.at(3, 1).table, 4);
    EXPECT_EQ(movement.at(3, 2).versus, 0);
    EXPECT_EQ(movement.at(2, 1).table, 0);
    EXPECT_EQ(movement.at(1, 2).versus, 0);
    release_chart(movement);
}

TEST(is_pair, takes_1_to_pairs_only) {
    chart movement = allocate_chart(4, 1);
    EXPECT_FALSE(is_pair(movement, -1));
    EXPECT_FALSE(is_pair(movement, 0));
    EXPECT_TRUE(is_pair(movement, 1));
    EXPECT_TRUE(is_pair(movement, 4));
    EXPECT_FALSE(is_pair(movement, 5));
    release_chart(movement);
}

std::string cell_fields(const chart_entry& cell) {
    return std::to_string(cell.table) + " " + std::to_string(cell.versus) + " " +
           std::to_string(cell.north_south) + " " + std::to_string(cell.board_set);
}

TEST(seat_at_table, fills_both_cells_of_the_round_and_no_other) {
    chart movement = allocate_chart(4, 2);
    movement.at(3, 2) = {9, 9, 9, 9};
    seat_at_table(movement, 2, 1, 3, 1, 7);
    EXPECT_EQ(cell_fields(movement.at(3, 2)), "1 1 1 7");
    EXPECT_EQ(cell_fields(movement.at(1, 2)), "1 3 0 7");
    EXPECT_EQ(cell_fields(movement.at(3, 1)), "0 0 0 0");
    EXPECT_EQ(cell_fields(movement.at(2, 2)), "0 0 0 0");
    EXPECT_EQ(cell_fields(movement.at(4, 2)), "0 0 0 0");

    // A pair seated against itself ends East-West, its cell set last.
    seat_at_table(movement, 1, 2, 4, 4, 255);
    EXPECT_EQ(cell_fields(movement.at(4, 1)), "2 4 0 255");
    release_chart(movement);
}

// A memory source that fails at a chosen request: 1 is the row references,
// p + 1 the row of pair p.
int failing_request = 0;
int requests = 0;

void* failing_memory(std::size_t bytes) {
    ++requests;
    return requests == failing_request ? nullptr : std::malloc(bytes);
}

void allocate_with_failure_at(int request) {
    failing_request = request;
    requests = 0;
    chart_memory = failing_memory;
    allocate_chart(14, 13);
}

TEST(lowest_pairs_at_tables, finds_the_lowest_pair_at_each_table_of_each_round) {
    // Six pairs at three tables in two rounds. Round 1: pairs 5 and 2 at
    // table 1, pairs 6, 4 and 3 at table 3, nobody at table 2, pair 1 at
    // table 0. Round 2: pair 6 alone at table 2, pairs 3 and 1 at table 3,
    // pair 4 at table 9, pairs 2 and 5 at table -1.
    chart movement = allocate_chart(6, 2);
    const int tables[2][6] = {{0, 1, 3, 3, 1, 3}, {3, -1, 3, 9, -1, 2}};
    for (int r = 1; r <= 2; ++r) {
        for (int p = 1; p <= 6; ++p) {
            movement.at(p, r).table = static_cast<std::int16_t>(tables[r - 1][p - 1]);
        }
    }
    EXPECT_EQ(lowest_pairs_at_tables(movement), (std::vector<std::int16_t>{2, 0, 3, 0, 6, 1}));
    release_chart(movement);
}

TEST(allocate_chart, names_what_could_not_be_allocated) {
    set_program_name("/usr/local/bin/pscards");
    EXPECT_EXIT(allocate_with_failure_at(1), testing::ExitedWithCode(1),
                testing::Eq("pscards: Unable to allocate *chart[pairs]\n"));
    EXPECT_EXIT(allocate_with_failure_at(2), testing::ExitedWithCode(1),
                testing::Eq("pscards: Unable to allocate chart[1][rounds]\n"));
    EXPECT_EXIT(allocate_with_failure_at(6), testing::ExitedWithCode(1),
                testing::Eq("pscards: Unable to allocate chart[5][rounds]\n"));
    EXPECT_EXIT(allocate_with_failure_at(15), testing::ExitedWithCode(1),
                testing::Eq("pscards: Unable to allocate chart[14][rounds]\n"));
}

}  // namespace
