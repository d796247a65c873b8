// Reading movement descriptions that the reader accepts: what the record
// holds, round 1 that seating it leaves in the chart, and the seat rules; and
// writing descriptions. The refusals are run through the program, in
// program_test.cpp.
#include "description.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "chart_cells.h"
#include "example_movement.h"
#include "fatal.h"
#include "program_run.h"

namespace {

using namespace std::string_literals;

// The example as a record: its four tables, pair 8 staying and switched in
// rounds 3, 5 and 7, no other pair staying.
movement_description example_record() {
    movement_description d = empty_description(8, 7);
    d.tables = {{8, 1, 1}, {2, 7, 2}, {3, 6, 3}, {4, 5, 4}};
    d.stays[8] = 1;
    for (int r : {3, 5, 7}) {
        d.set_switched(8, r, true);
    }
    return d;
}

class description : public testing::Test {
   protected:
    void SetUp() override { set_program_name("/usr/bin/movegen"); }
    void TearDown() override { release_chart(movement); }

    // Writes text as a description and reads it into a fresh chart of pairs
    // and rounds, with (pairs + 1) / 2 tables, and a fresh grid of seat rules.
    void read(const std::string& text, std::int16_t pairs, std::int16_t rounds) {
        release_chart(movement);
        movement = allocate_chart(pairs, rounds);
        rules = seat_rules{};
        std::string name = work.file("fair.txt");
        EXPECT_EQ(read_description_text(name, text, movement, rules),
                  "movegen: Reading from file '" + name + "'\n\n");
    }

    // Round 1 of the example: 8/1, 2/7, 3/6, 4/5 at tables 1 to 4 with board
    // sets 1 to 4, and nothing in any later round.
    void expect_example_round_one() {
        for (int t = 1; t <= 4; ++t) {
            expect_seated(movement, 1, t, example_movement[0][t - 1]);
        }
        for (int p = 1; p <= 8; ++p) {
            for (int r = 2; r <= 7; ++r) {
                EXPECT_EQ(cell_text(movement.at(p, r)), cell_text(0, 0, 0, 0))
                    << "pair " << p << " round " << r;
            }
        }
    }

    void expect_all_moving() {
        for (int p = 1; p <= movement.seated_pairs; ++p) {
            EXPECT_EQ(seat_rule_letters(movement, rules, p), std::string(movement.rounds, 'm'))
                << "pair " << p;
        }
    }

    // Pair 8 stationary, switched in rounds 3, 5 and 7; the others moving.
    void expect_example_seat_rules() {
        EXPECT_EQ(seat_rule_letters(movement, rules, 8), "sswswsw");
        for (int p = 1; p <= 7; ++p) {
            EXPECT_EQ(seat_rule_letters(movement, rules, p), "mmmmmmm") << "pair " << p;
        }
    }

    scratch_directory work;
    chart movement;
    seat_rules rules;
};

TEST_F(description, reads_round_one_and_the_seat_rules_of_the_example) {
    read(example_description, 8, 7);
    expect_example_round_one();
    expect_example_seat_rules();
}

struct variant {
    const char* row;
    std::string text;
};

// Every one of these says the same as the example.
TEST_F(description, reads_the_example_written_in_other_ways) {
    const std::string padding_to_128(128 - 10, ' ');  // after "8 NS 3 5 7"
    const std::string padding_to_127(127 - 8, ' ');   // after "8 NS 3 5"
    const variant variants[] = {
        {"comments before, between and after the table lines",
         "# fair04\n#\n1 8 1 1\n# table 2 next\n2 2 7 2\n3 3 6 3\n##\n4 4 5 4\n"
         "#1 1 1 1\n8 NS 3 5 7\n# the end\n"},
        {"carriage returns before the newlines",
         "1 8 1 1\r\n2 2 7 2\r\n3 3 6 3\r\n4 4 5 4\r\n8 NS 3 5 7\r\n"},
        {"more than one space, and spaces before and after",
         "  1   8  1 1   \n2 2 7 2\n 3 3 6 3\n4 4 5 4 \n   8   NS   3 5    7  \n"},
        {"more than four fields on a table line",
         "1 8 1 1 extra\n2 2 7 2 9 9 9\n3 3 6 3 #\n4 4 5 4 x\n8 NS 3 5 7\n"},
        {"the table number is not used", "9 8 1 1\n-5 2 7 2\n3x 3 6 3\n0 4 5 4\n8 NS 3 5 7\n"},
        {"a tab before a number", "1 8 1 1\n2 \t2 7 2\n3 3 \t6 3\n4 4 5 \t4\n\t8 NS 3 \t5 7\n"},
        {"trailing characters after a number",
         "1 8x 1 1\n2 2 7y 2\n3 3 6 3z\n4 4 5 4\n"
         "8# NS 3. 5, 7\n"},
        {"plus signs", "+1 +8 +1 +1\n2 2 7 2\n3 3 6 3\n4 4 5 4\n+8 NS +3 +5 +7\n"},
        {"lower-case direction", example_table_lines + "8 ns 3 5 7\n"},
        {"mixed-case direction", example_table_lines + "8 eW 3 5 7\n"},
        {"direction with trailing characters", example_table_lines + "8 NS1 3 5 7\n"},
        {"the other direction with trailing characters", example_table_lines + "8 EWX 3 5 7\n"},
        {"a round listed twice", example_table_lines + "8 NS 3 5 7 3 7\n"},
        {"rounds in any order", example_table_lines + "8 NS 7 3 5\n"},
        {"blank lines in the pair section", example_table_lines + "\n   \n8 NS 3 5 7\n\n"},
        {"a later pair line replaces an earlier one",
         example_table_lines + "8 NS 2 4 6\n8 EW 3 5 7\n"},
        {"a pair line with only a pair number", example_table_lines + "1\n8 NS 3 5 7\n 5 \n"},
        {"no newline after the last line", example_table_lines + "8 NS 3 5 7"},
        {"a line of 128 characters is one line",
         example_table_lines + "8 NS 3 5" + padding_to_127 + "7\n"},
        {"a line of 129 characters is one line",
         example_table_lines + "8 NS 3 5 7" + padding_to_128 + " \n"},
        {"tabs between the fields",
         "1\t8\t1\t1\n2\t2 7\t\t2\n3 3 6 3\n4 4 5 4\n8\tNS\t3\t5\t7\t\n"},
        {"a tab before the direction", example_table_lines + "8 \tNS 3 5 7\n"},
        {"carriage returns as blanks inside the lines",
         "1\r8 1 1\r\n2 2\r7 2\n3 3 6 3\n4 4 5 4\n8\rNS 3\r\r5 7\r\n"},
        {"a carriage return alone in the pair section",
         example_table_lines + "8 NS 3 5 7\n\r\n\r\r\n"},
        {"a carriage return after a trailing space", example_table_lines + "8 NS 3 5 7 \r\n"},
        {"a CR LF file with a blank line",
         "1 8 1 1\r\n2 2 7 2\r\n3 3 6 3\r\n4 4 5 4\r\n\r\n8 NS 3 5 7\r\n"},
        {"a byte-order mark before the first table line", "\xEF\xBB\xBF" + example_description},
        {"a byte-order mark before a comment", "\xEF\xBB\xBF# fair04\n" + example_description},
        {"NUL bytes inside fields", "1 8 1 1\n2 2 7 2\n3 3 6 3\0junk\n4 4 5 4\n8 NS\0 3 5 7\0\n"s},
    };
    for (const variant& v : variants) {
        SCOPED_TRACE(v.row);
        read(v.text, 8, 7);
        expect_example_round_one();
        expect_example_seat_rules();
    }
}

TEST_F(description, leaves_every_pair_moving_without_pair_lines) {
    const variant variants[] = {
        {"no pair section", example_table_lines},
        {"only comments after the table lines", example_table_lines + "# 8 NS 3 5 7\n"},
        {"a pair line with only a pair number", example_table_lines + "8\n"},
    };
    for (const variant& v : variants) {
        SCOPED_TRACE(v.row);
        read(v.text, 8, 7);
        expect_example_round_one();
        expect_all_moving();
    }
}

TEST_F(description, switches_round_one_without_changing_it) {
    read(example_table_lines + "8 EW 1 3\n", 8, 7);
    expect_example_round_one();
    EXPECT_EQ(seat_rule_letters(movement, rules, 8), "wswssss");
}

// A line is read whole, however long it is.
TEST_F(description, reads_a_long_line_whole) {
    // Round 7 stands at characters 130 and 20006 of the two pair lines.
    read(example_table_lines + "8 NS 3" + std::string(129 - 6, ' ') + "7\n", 8, 7);
    EXPECT_EQ(seat_rule_letters(movement, rules, 8), "sswsssw");
    EXPECT_EQ(seat_rule_letters(movement, rules, 7), "mmmmmmm");
    read(example_table_lines + "8 EW 2" + std::string(20000 - 1, '\t') + "7\n", 8, 7);
    EXPECT_EQ(seat_rule_letters(movement, rules, 8), "swssssw");

    // A comment longer than 129 characters is a comment to its end, in the
    // table section and after it.
    // Built by appending: for "#" + a temporary string, g++ 12 at -O3 warns
    // wrongly of an overlapping copy (-Wrestrict).
    const std::string long_comment = std::string(1, '#').append(128, 'c').append("8 NS 3 5 7\n");
    read(long_comment + example_table_lines + long_comment, 8, 7);
    expect_example_round_one();
    expect_all_moving();
}

TEST_F(description, reads_a_line_of_any_length_with_no_newline) {
    // 40 kB of blanks is one blank line in the pair section.
    read(example_table_lines + std::string(40000, ' '), 8, 7);
    expect_all_moving();
    read(example_table_lines + "8 NS 3" + std::string(40000, ' ') + "5", 8, 7);
    EXPECT_EQ(seat_rule_letters(movement, rules, 8), "sswswss");
}

// Blanks are the space, the tab and the carriage return, and nothing else:
// the other control characters stay inside the field, which still reads as
// the number it starts with.
TEST_F(description, separates_fields_by_space_tab_and_carriage_return_only) {
    read(example_table_lines + "8\tNS\n", 8, 7);
    EXPECT_EQ(seat_rule_letters(movement, rules, 8), "sssssss");
    // "3\v5" is one field, round 3; "7\f" is round 7.
    read(example_table_lines + "8 NS 3\v5 7\f\n", 8, 7);
    EXPECT_EQ(seat_rule_letters(movement, rules, 8), "sswsssw");
}

TEST_F(description, seats_the_later_of_two_lines_and_leaves_a_pair_on_none_empty) {
    // Pair 1 is on both lines; pair 4 on none.
    read("1 1 2 1\n2 1 3 2\n", 4, 3);
    EXPECT_EQ(cell_text(movement.at(1, 1)), cell_text(2, 3, 1, 2));
    EXPECT_EQ(cell_text(movement.at(2, 1)), cell_text(1, 1, 0, 1));
    EXPECT_EQ(cell_text(movement.at(3, 1)), cell_text(2, 1, 0, 2));
    EXPECT_EQ(cell_text(movement.at(4, 1)), cell_text(0, 0, 0, 0));
}

TEST_F(description, leaves_a_pair_named_twice_on_a_line_east_west_against_itself) {
    read("1 1 1 1\n2 3 4 2\n", 4, 3);
    EXPECT_EQ(cell_text(movement.at(1, 1)), cell_text(1, 1, 0, 1));
    EXPECT_EQ(cell_text(movement.at(2, 1)), cell_text(0, 0, 0, 0));
    EXPECT_EQ(cell_text(movement.at(3, 1)), cell_text(2, 4, 1, 2));
    EXPECT_EQ(cell_text(movement.at(4, 1)), cell_text(2, 3, 0, 2));
}

// Board set 0 the readers of the movement file refuse; the description's
// reader refuses it too (see the program's tests).
TEST_F(description, accepts_the_board_sets_every_reader_of_the_movement_file_takes) {
    read("1 1 2 1\n2 3 4 255\n", 4, 3);
    EXPECT_EQ(cell_text(movement.at(1, 1)), cell_text(1, 2, 1, 1));
    EXPECT_EQ(cell_text(movement.at(4, 1)), cell_text(2, 3, 0, 255));
}

TEST_F(description, reads_the_lowest_and_highest_pair_and_round) {
    read("1 1 4 1\n2 3 2 2\n4 EW 1 3\n1 NS 3\n", 4, 3);
    EXPECT_EQ(cell_text(movement.at(1, 1)), cell_text(1, 4, 1, 1));
    EXPECT_EQ(cell_text(movement.at(4, 1)), cell_text(1, 1, 0, 1));
    EXPECT_EQ(seat_rule_letters(movement, rules, 4), "wsw");
    EXPECT_EQ(seat_rule_letters(movement, rules, 1), "ssw");
    EXPECT_EQ(seat_rule_letters(movement, rules, 2), "mmm");
}

TEST_F(description, holds_what_the_example_says) {
    movement_description read =
        read_description_record(work.file("fair.txt"), example_description, 8, 7);
    EXPECT_EQ(read.pairs, 8);
    EXPECT_EQ(read.seated_pairs, 8);
    EXPECT_EQ(read.rounds, 7);
    EXPECT_TRUE(read == example_record());
    // A later pair line replaces the rounds of an earlier one.
    read = read_description_record(work.file("fair.txt"),
                                   example_table_lines + "8 EW 2 4\n8 NS 3 5 7\n", 8, 7);
    EXPECT_TRUE(read == example_record());
}

TEST(empty_description, has_the_tables_and_the_sit_out_pair_of_the_count) {
    movement_description odd = empty_description(7, 5);
    EXPECT_EQ(odd.pairs, 7);
    EXPECT_EQ(odd.seated_pairs, 8);
    EXPECT_EQ(odd.tables.size(), 4u);
    EXPECT_EQ(odd.stays, std::vector<char>(9, 0));
    EXPECT_EQ(odd.switched, std::vector<char>(9 * 6, 0));
    movement_description even = empty_description(6, 5);
    EXPECT_EQ(even.seated_pairs, 6);
    EXPECT_EQ(even.tables.size(), 3u);
}

std::string written(const movement_description& d, const std::vector<std::string>& comments) {
    return text_written_by([&](std::FILE* out) { write_description(out, d, comments); });
}

TEST(write_description, writes_comments_table_lines_and_pair_lines) {
    EXPECT_EQ(written(example_record(), {"first", "second"}),
              "# first\n# second\n1 8 1 1\n2 2 7 2\n3 3 6 3\n4 4 5 4\n8 NS 3 5 7\n");

    // A pair that stays East-West, and one that never switches.
    movement_description east = empty_description(4, 3);
    east.tables = {{1, 4, 1}, {3, 2, 2}};
    east.stays[4] = 1;
    east.stays[3] = 1;
    EXPECT_EQ(written(east, {}), "1 1 4 1\n2 3 2 2\n3 NS\n4 EW\n");
}

// What the writer writes, the reader reads back as the same record.
TEST(write_description, writes_what_the_reader_reads_back_the_same) {
    set_program_name("movegen");
    scratch_directory work;
    struct row {
        const char* row;
        movement_description written;
    };
    // 7 pairs and the sit-out pair 8, which stays at table 1 with pair 3 at
    // table 2, switched in its first and last rounds; the lowest and the
    // highest board sets.
    movement_description odd = empty_description(7, 5);
    odd.tables = {{8, 1, 1}, {2, 3, 255}, {4, 5, 3}, {7, 6, 4}};
    odd.stays[8] = 1;
    odd.stays[3] = 1;
    odd.set_switched(3, 1, true);
    odd.set_switched(3, 5, true);
    movement_description moving = empty_description(4, 3);
    moving.tables = {{1, 4, 1}, {3, 2, 2}};
    const row rows[] = {
        {"the example", example_record()},
        {"a sit-out pair and an East-West pair that stay", odd},
        {"every pair moving", moving},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.row);
        const movement_description& d = r.written;
        std::string text = written(d, {"a comment", "", "1 2 3 4"});
        movement_description read =
            read_description_record(work.file("fair.txt"), text, d.pairs, d.rounds);
        EXPECT_TRUE(read == d) << text;
    }
}

TEST_F(description, seating_clears_the_chart_and_sets_round_one_and_the_rules) {
    release_chart(movement);
    movement = allocate_chart(8, 7);
    // Whatever the chart and the grid held before is gone.
    for (int p = 1; p <= 8; ++p) {
        for (int r = 1; r <= 7; ++r) {
            movement.at(p, r) = chart_entry{9, 9, 9, 9};
            rules.at(p, r) = switched;
        }
    }
    seat_description(example_record(), movement, rules);
    expect_example_round_one();
    expect_example_seat_rules();
}

}  // namespace
