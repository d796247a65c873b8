// A chart taken table by table and put back: the records of the movement file
// come out, pairs seated twice and board sets the text cannot write are
// refused.
#include "table_movement.h"

#include <gtest/gtest.h>

#include <string>

#include "chart.h"
#include "fatal.h"
#include "movement_fixtures.h"

namespace {

class table_movement_test : public testing::Test {
   protected:
    void SetUp() override {
        set_program_name("movetext");
        movement = allocate_chart(4, 3);
        seat_round_robin(movement);
    }
    void TearDown() override { release_chart(movement); }

    chart movement;
};

std::string set_text(const table_set& set) {
    return std::to_string(set.north_south) + "-" + std::to_string(set.east_west) + "/" +
           std::to_string(set.board_set);
}

std::string cell_text(const chart_entry& cell) {
    return std::to_string(cell.table) + " " + std::to_string(cell.versus) + " " +
           std::to_string(cell.north_south) + " " + std::to_string(cell.board_set);
}

// Every cell of the two charts, which have the same counts, is the same.
void expect_same_cells(const chart& made, const chart& expected) {
    ASSERT_EQ(made.seated_pairs, expected.seated_pairs);
    ASSERT_EQ(made.rounds, expected.rounds);
    for (int p = 1; p <= expected.seated_pairs; ++p) {
        for (int r = 1; r <= expected.rounds; ++r) {
            EXPECT_EQ(cell_text(made.at(p, r)), cell_text(expected.at(p, r)))
                << "pair " << p << " round " << r;
        }
    }
}

TEST_F(table_movement_test, takes_every_table_of_every_round_from_the_chart) {
    table_movement by_table = tables_of_chart(movement, 3, "in.tue");
    EXPECT_EQ(by_table.pairs, 4);
    EXPECT_EQ(by_table.tables, 2);
    EXPECT_EQ(by_table.rounds, 3);
    EXPECT_EQ(by_table.board_sets, 3);
    ASSERT_EQ(by_table.sets.size(), 6u);
    const char* expected[3][2] = {{"1-2/1", "3-4/2"}, {"1-3/2", "4-2/3"}, {"1-4/3", "2-3/1"}};
    for (int r = 1; r <= 3; ++r) {
        for (int t = 1; t <= 2; ++t) {
            EXPECT_EQ(set_text(by_table.at(t, r)), expected[r - 1][t - 1])
                << "table " << t << " round " << r;
        }
    }
}

TEST_F(table_movement_test, puts_every_table_back_into_a_chart) {
    table_movement by_table = tables_of_chart(movement, 3, "in.tue");
    chart again = chart_of_tables(by_table);
    EXPECT_EQ(again.seated_pairs, 4);
    EXPECT_EQ(again.rounds, 3);
    EXPECT_EQ(again.tables, 2);
    expect_same_cells(again, movement);
    // Pair 2 sits East-West against 4 at table 2 in round 2.
    EXPECT_EQ(cell_text(again.at(2, 2)), "2 4 0 3");
    release_chart(again);
}

TEST(table_movement, writes_the_sit_out_pair_as_0_and_puts_it_back) {
    set_program_name("movetext");
    chart movement = allocate_chart(3, 3);
    seat_three_pairs_and_sit_out(movement);
    table_movement by_table = tables_of_chart(movement, 3, "in.tue");
    EXPECT_EQ(by_table.pairs, 3);
    EXPECT_EQ(by_table.tables, 2);
    std::string sets;
    for (const table_set& set : by_table.sets) {
        sets += set_text(set) + " ";
    }
    EXPECT_EQ(sets, "0-1/1 2-3/2 0-2/2 3-1/3 0-3/3 1-2/1 ");

    chart again = chart_of_tables(by_table);
    EXPECT_EQ(again.seated_pairs, 4);
    EXPECT_EQ(again.sit_out_pair, 4);
    expect_same_cells(again, movement);
    release_chart(again);

    // A sit-out table may hold board set 0; a table of two real pairs not.
    seat_at_table(movement, 2, 1, 4, 2, 0);
    EXPECT_EQ(set_text(tables_of_chart(movement, 3, "in.tue").at(1, 2)), "0-2/0");
    seat_at_table(movement, 2, 2, 3, 1, 0);
    EXPECT_EXIT(tables_of_chart(movement, 3, "in.tue"), testing::ExitedWithCode(1),
                testing::Eq("movetext: Board set 0 at table 2 in round 2 of file 'in.tue': the "
                            "text formats number board sets from 1\n"));
    release_chart(movement);
}

TEST_F(table_movement_test, refuses_a_round_that_seats_a_pair_twice) {
    const char* message =
        "movetext: Table %d in round 2 of file 'in.tue' does not hold two pairs that play each "
        "other: the file seats a pair twice in that round\n";
    char expected[256];
    // As if the file held 1-3 at table 1 and 1-2 at table 2: the reader
    // keeps pair 1 at table 2, so table 1 holds pair 3 alone.
    seat_at_table(movement, 2, 2, 1, 2, 3);
    std::snprintf(expected, sizeof expected, message, 1);
    EXPECT_EXIT(tables_of_chart(movement, 3, "in.tue"), testing::ExitedWithCode(1),
                testing::Eq(expected));

    // A record 4-4 at table 2, and pair 2 left out of round 2: table 2
    // holds pair 4 alone, against itself.
    seat_at_table(movement, 2, 1, 1, 3, 2);
    seat_at_table(movement, 2, 2, 4, 4, 3);
    movement.at(2, 2) = chart_entry{};
    std::snprintf(expected, sizeof expected, message, 2);
    EXPECT_EXIT(tables_of_chart(movement, 3, "in.tue"), testing::ExitedWithCode(1),
                testing::Eq(expected));
}

TEST_F(table_movement_test, refuses_board_set_0_where_two_pairs_play) {
    seat_at_table(movement, 3, 2, 2, 3, 0);
    EXPECT_EXIT(tables_of_chart(movement, 3, "in.tue"), testing::ExitedWithCode(1),
                testing::Eq("movetext: Board set 0 at table 2 in round 3 of file 'in.tue': the "
                            "text formats number board sets from 1\n"));
}

}  // namespace
