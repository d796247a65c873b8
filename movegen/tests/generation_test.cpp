// Generating rounds 2 onwards: the example movement, the ring of moving
// pairs, the board-set rotation, and the diagnostics on hand-made charts.
#include "generation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "captured_output.h"
#include "chart_cells.h"
#include "example_movement.h"
#include "fatal.h"
#include "program_run.h"

namespace {

class generation : public testing::Test {
   protected:
    void SetUp() override { set_program_name("/usr/bin/movegen"); }
    void TearDown() override { release_chart(movement); }

    void make_chart(std::int16_t pairs, std::int16_t rounds) {
        release_chart(movement);
        movement = allocate_chart(pairs, rounds);
        rules = seat_rules{};
    }

    void read(const std::string& text, std::int16_t pairs, std::int16_t rounds) {
        make_chart(pairs, rounds);
        read_description_text(work.file("fair.txt"), text, movement, rules);
    }

    // Four pairs, two rounds; in round 1 pairs 1-2 play set 1 at table 1 and
    // pairs 3-4 set 2 at table 2, and round 2 is empty.
    void make_two_round_chart() {
        make_chart(4, 2);
        seat_table(movement, 1, 1, {1, 2, 1});
        seat_table(movement, 1, 2, {3, 4, 2});
    }

    // The board sets of pairs 1 to pairs in round r, as "2 2 3 3".
    std::string board_sets_of_round(int r) const {
        std::string sets;
        for (int p = 1; p <= movement.seated_pairs; ++p) {
            if (p > 1) {
                sets += ' ';
            }
            sets += std::to_string(movement.at(p, r).board_set);
        }
        return sets;
    }

    // Seats and then gives board sets; returns the diagnostics.
    std::string generate(std::int16_t board_sets) {
        return error_stream_of([&] {
            generate_rounds(movement, rules);
            rotate_board_sets(movement, board_sets);
        });
    }

    std::string rotate(std::int16_t board_sets) {
        return error_stream_of([&] { rotate_board_sets(movement, board_sets); });
    }

    // The board set of the pair that sits North-South at table t in round r
    // of the example's seating.
    int example_board_set(int r, int t) {
        return movement.at(example_movement[r - 1][t - 1].north_south, r).board_set;
    }

    scratch_directory work;
    chart movement;
    seat_rules rules;
};

TEST_F(generation, makes_the_example_movement) {
    read(example_description, 8, 7);
    EXPECT_EQ(generate(7), "");
    for (int r = 1; r <= 7; ++r) {
        for (int t = 1; t <= 4; ++t) {
            expect_seated(movement, r, t, example_movement[r - 1][t - 1]);
        }
    }
    EXPECT_EQ(seat_rule_letters(movement, rules, 8), "sswswsw");
    EXPECT_EQ(seat_rule_letters(movement, rules, 1), "mmmmmmm");
}

TEST_F(generation, turns_the_whole_seating_as_one_ring_without_stationary_pairs) {
    read(example_table_lines, 8, 7);
    EXPECT_EQ(generate(7), "");
    const int opponents[7] = {8, 2, 4, 6, 8, 2, 4};
    for (int r = 1; r <= 7; ++r) {
        EXPECT_EQ(movement.at(1, r).versus, opponents[r - 1]) << "round " << r;
    }
    // Pair 1 takes pair 8's seat of round 1, North-South at table 1, and
    // meets pair 2, which comes to pair 1's old seat.
    EXPECT_EQ(cell_text(movement.at(1, 2)), cell_text(1, 2, 1, 2));
    EXPECT_EQ(cell_text(movement.at(2, 2)), cell_text(1, 1, 0, 2));
}

TEST_F(generation, seats_a_stationary_pair_switched_in_round_one_like_its_opponent_later) {
    read(example_table_lines + "8 NS 1 3 5 7\n", 8, 7);
    EXPECT_EQ(generate(7), "");
    for (int t = 1; t <= 4; ++t) {
        expect_seated(movement, 1, t, example_movement[0][t - 1]);
    }
    for (int r = 2; r <= 7; ++r) {
        const chart_entry& stationary_cell = movement.at(8, r);
        ASSERT_GE(stationary_cell.versus, 1);
        EXPECT_EQ(stationary_cell.table, 1) << "round " << r;
        EXPECT_EQ(movement.at(stationary_cell.versus, r).north_south, stationary_cell.north_south)
            << "round " << r;
    }
}

TEST_F(generation, keeps_a_lone_moving_pair_with_the_stationary_one) {
    // Pair 1 stays and sits East-West in round 2; pair 2 is its own previous
    // and next moving pair.
    read("1 1 2 1\n1 NS 2\n", 2, 3);
    EXPECT_EQ(generate(3), "");
    EXPECT_EQ(cell_text(movement.at(1, 2)), cell_text(1, 2, 0, 2));
    EXPECT_EQ(cell_text(movement.at(2, 2)), cell_text(1, 1, 1, 2));
    EXPECT_EQ(cell_text(movement.at(1, 3)), cell_text(1, 2, 1, 3));
    EXPECT_EQ(cell_text(movement.at(2, 3)), cell_text(1, 1, 0, 3));
}

TEST_F(generation, changes_nothing_with_one_round) {
    read(example_table_lines + "8 NS 1\n", 8, 1);
    std::string before = chart_text(movement);
    EXPECT_EQ(generate(7), "");
    EXPECT_EQ(chart_text(movement), before);
}

TEST_F(generation, restarts_the_board_sets_at_one_after_the_last) {
    read(example_description, 8, 7);
    EXPECT_EQ(generate(3), "");
    const int table_3[7] = {3, 1, 2, 3, 1, 2, 3};
    for (int r = 1; r <= 7; ++r) {
        EXPECT_EQ(example_board_set(r, 3), table_3[r - 1]) << "round " << r;
    }
}

TEST_F(generation, gives_board_set_one_everywhere_without_board_sets) {
    read(example_description, 8, 7);
    EXPECT_EQ(generate(0), "");
    for (int p = 1; p <= 8; ++p) {
        for (int r = 2; r <= 7; ++r) {
            EXPECT_EQ(movement.at(p, r).board_set, 1) << "pair " << p << " round " << r;
        }
    }
}

TEST_F(generation, follows_a_round_one_board_set_beyond_the_last_with_one) {
    // Table 1 starts with board set 9 and table 2 with 6, of 5 board sets.
    read("1 8 1 9\n2 2 7 6\n3 3 6 3\n4 4 5 4\n8 NS 3 5 7\n", 8, 7);
    EXPECT_EQ(generate(5), "");
    const int round_2[4] = {1, 1, 4, 5};
    const int round_3[4] = {2, 2, 5, 1};
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(example_board_set(2, t), round_2[t - 1]) << "table " << t;
        EXPECT_EQ(example_board_set(3, t), round_3[t - 1]) << "table " << t;
    }
}

TEST_F(generation, leaves_the_opponent_of_a_moving_pair_empty_after_bad_oldv) {
    // Pair 4 names pair 9, which does not exist; pair 1 takes pair 4's seat.
    make_two_round_chart();
    movement.at(4, 1).versus = 9;
    EXPECT_EQ(error_stream_of([&] { generate_rounds(movement, rules); }), "movegen: bad oldv= 9\n");
    EXPECT_EQ(cell_text(movement.at(1, 2)), cell_text(2, 0, 0, 0));
    EXPECT_EQ(cell_text(movement.at(2, 2)), cell_text(1, 3, 1, 0));
    EXPECT_EQ(cell_text(movement.at(3, 2)), cell_text(1, 2, 0, 0));
    EXPECT_EQ(cell_text(movement.at(4, 2)), cell_text(2, 1, 1, 0));
}

TEST_F(generation, leaves_the_opponent_of_a_stationary_pair_empty_after_bad_oldv) {
    make_two_round_chart();
    movement.at(1, 1).versus = -1;
    rules.at(1, 1) = stationary;
    rules.at(1, 2) = stationary;
    EXPECT_EQ(error_stream_of([&] { generate_rounds(movement, rules); }), "movegen: bad oldv=-1\n");
    EXPECT_EQ(cell_text(movement.at(1, 2)), cell_text(1, 0, 1, 0));
    // Pair 2 finds its previous moving pair by going round past pair 1.
    EXPECT_EQ(cell_text(movement.at(2, 2)), cell_text(2, 4, 0, 0));
    EXPECT_EQ(cell_text(movement.at(3, 2)), cell_text(1, 1, 0, 0));
    EXPECT_EQ(cell_text(movement.at(4, 2)), cell_text(2, 2, 1, 0));
}

TEST_F(generation, gives_no_board_set_to_a_table_empty_in_the_round_before) {
    // Both tables' pairs sit at table 1 in round 1, so table 2 is empty there;
    // in round 2 table 1 goes on with board set 2 and table 2 gets none.
    make_chart(4, 2);
    seat_table(movement, 1, 1, {1, 2, 1});
    seat_table(movement, 1, 1, {3, 4, 2});
    seat_table(movement, 2, 1, {1, 3, 0});
    seat_table(movement, 2, 2, {4, 2, 0});
    EXPECT_EQ(rotate(5), "movegen: bad p= 5\n");
    EXPECT_EQ(board_sets_of_round(2), "2 0 2 0");
}

TEST_F(generation, gives_no_board_set_to_a_table_empty_in_its_round) {
    make_two_round_chart();
    // Both tables' pairs sit at table 1 in round 2.
    seat_table(movement, 2, 1, {1, 2, 0});
    seat_table(movement, 2, 1, {3, 4, 0});
    EXPECT_EQ(rotate(5), "movegen: bad p= 5\n");
    EXPECT_EQ(board_sets_of_round(2), "2 2 0 0");
}

TEST_F(generation, gives_the_board_set_only_to_the_pair_whose_opponent_is_bad) {
    make_two_round_chart();
    seat_table(movement, 2, 1, {1, 4, 0});
    seat_table(movement, 2, 2, {2, 3, 0});
    movement.at(1, 2).versus = 7;
    EXPECT_EQ(rotate(5), "movegen: bad v= 7\n");
    EXPECT_EQ(board_sets_of_round(2), "2 3 3 0");
}

}  // namespace
