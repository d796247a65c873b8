// The text format read from texts in every way of writing it that the format
// allows, and written back; the refusals are run through the program, in
// program_test.cpp.
#include "text_format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "captured_output.h"
#include "fatal.h"

namespace {

// A set as "NS-EW/set", to compare whole movements in one message.
std::string sets_text(const table_movement& by_table) {
    std::string text;
    for (const table_set& set : by_table.sets) {
        // Each set ends in a space, the last one too, so an expected string needs that trailing
        // space as well. The four counts are not in the text, so tests check them separately.
        text += std::to_string(set.north_south) + "-" + std::to_string(set.east_west) + "/" +
                std::to_string(set.board_set) + " ";
    }
    return text;
}

// Four pairs at two tables in three rounds, every pair meeting every other
// once: round 1 1-2 set 1, 3-4 set 2; round 2 1-3 set 2, 4-2 set 3; round 3
// 1-4 set 3, 2-3 set 1.
const char* const four_pairs_sets = "1-2/1 3-4/2 1-3/2 4-2/3 1-4/3 2-3/1 ";

// The text holds the header line and then the round lines, so it can go straight back into
// parse_text_format.
std::string written(const table_movement& by_table) {
    return text_written_by([&](std::FILE* out) { write_text_format(out, by_table); });
}

class text_format : public testing::Test {
   protected:
    void SetUp() override { set_program_name("movetext"); }
};

TEST_F(text_format, reads_every_way_of_writing_the_same_movement) {
    struct way {
        const char* row;
        // A std::string and not a C string, because the last row carries zero bytes, which would
        // end a C string early.
        std::string text;
    };
    // A literal is split after \xbf and \x1a where a digit follows, or the hex escape would
    // swallow that digit. In the 1 MiB row the header's 9 characters plus 1048567 blanks make
    // exactly 1048576; the line end is not counted. The 20 MiB of zeros do not count towards the
    // longest text, since reading stops at the mark before them.
    const way ways[] = {
        {"the usual style", " 4  2  3  3 0\n 1- 2 A  3- 4 B\n 1- 3 B  4- 2 C\n 1- 4 C  2- 3 A\n"},
        {"numbers for the groups", "4 2 3 3 0\n1 2 1 3 4 2\n1 3 2 4 2 3\n1 4 3 2 3 1\n"},
        {"tabs, commas and hyphens in runs",
         "4,2,3,3,0\n\t1--2,A\t3 - 4 , B\n1,3,B,,4,2,C\n--1-4-C-2-3-A--\n"},
        {"DOS line ends and the end-of-file mark",
         "4 2 3 3 0\r\n1-2 A 3-4 B\r\n1-3 B 4-2 C\r\n1-4 C 2-3 A\r\n\x1a"},
        {"no line end after the last round", "4 2 3 3 0\n1-2 A 3-4 B\n1-3 B 4-2 C\n1-4 C 2-3 A"},
        {"comments and empty lines after the header",
         "4 2 3 3 0 # four pairs\n\n# round 1\n1-2 A 3-4 B # table 1 and 2\n   \n\t\n"
         "1-3 B 4-2 C\n#\n1-4 C 2-3 A\n# the end\n\n"},
        {"a byte-order mark before the header",
         "\xef\xbb\xbf"
         "4 2 3 3 0\n1-2 A 3-4 B\n1-3 B 4-2 C\n1-4 C 2-3 A\n"},
        {"anything after the end-of-file mark",
         "4 2 3 3 0\n1-2 A 3-4 B\n1-3 B 4-2 C\n1-4 C 2-3 A\n\x1a"
         "5-6 D\n"},
        {"lines of 1 MiB, the longest a line may be",
         "4 2 3 3 0" + std::string(1048576 - 9, ' ') + "\n#" + std::string(1048575, 'x') +
             "\n1-2 A 3-4 B\n1-3 B 4-2 C\n1-4 C 2-3 A #" + std::string(1048576 - 13, '-') + "\n"},
        {"an endless input cut short by the end-of-file mark",
         "4 2 3 3 0\n1-2 A 3-4 B\n1-3 B 4-2 C\n1-4 C 2-3 A\n\x1a" + std::string(20 << 20, '\0')},
    };
    for (const way& w : ways) {
        SCOPED_TRACE(w.row);
        // A refused text ends the whole test program through fatal, so a bad row does not just
        // fail its own expectations.
        table_movement by_table = parse_text_format(w.text, "four.asc");
        EXPECT_EQ(by_table.pairs, 4);
        EXPECT_EQ(by_table.tables, 2);
        EXPECT_EQ(by_table.rounds, 3);
        EXPECT_EQ(by_table.board_sets, 3);
        EXPECT_EQ(sets_text(by_table), four_pairs_sets);
    }
}

TEST_F(text_format, reads_numbers_with_leading_zeros_and_groups_past_z) {
    // 27 board groups can only be numbers.
    table_movement by_table = parse_text_format("04 002 1 27 00\n01-02 027 03-04 005\n", "x.asc");
    // The header's 27 is accepted only because group 027 occurs: the highest group in the rounds
    // must reach the header's count. Groups in between may be missing.
    EXPECT_EQ(by_table.board_sets, 27);
    EXPECT_EQ(sets_text(by_table), "1-2/27 3-4/5 ");
}

TEST_F(text_format, writes_the_usual_style) {
    // Sets run round by round and by table within a round: the fourth, {4, 2, 3}, is table 2 of
    // round 2 and comes out as " 4- 2 C".
    table_movement by_table = {
        4, 2, 3, 3, {{1, 2, 1}, {3, 4, 2}, {1, 3, 2}, {4, 2, 3}, {1, 4, 3}, {2, 3, 1}}};
    EXPECT_EQ(written(by_table),
              " 4  2  3  3 0\n 1- 2 A  3- 4 B\n 1- 3 B  4- 2 C\n 1- 4 C  2- 3 A\n");
}

TEST_F(text_format, writes_groups_past_z_as_numbers_and_widens_for_big_numbers) {
    // One group past 26 turns every group into a number, padded to the width of the highest: 5
    // becomes " 5", not E.
    table_movement past_z = {4, 2, 1, 27, {{1, 2, 27}, {3, 4, 5}}};
    EXPECT_EQ(written(past_z), " 4  2  1 27 0\n 1- 2 27  3- 4  5\n");

    table_movement wide;
    wide.pairs = 100;
    wide.tables = 50;
    wide.rounds = 1;
    wide.board_sets = 1;
    for (int t = 1; t <= 50; ++t) {
        wide.sets.push_back(
            {static_cast<std::int16_t>(2 * t - 1), static_cast<std::int16_t>(2 * t), 1});
    }
    std::string text = written(wide);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "100 50  1  1 0\n");
    std::string round = text.substr(text.find('\n') + 1);
    // With pairs three wide, the first table takes 9 characters and each later one 10 with its
    // leading blank, so two tables take 19.
    EXPECT_EQ(round.substr(0, 19), "  1-  2 A   3-  4 A");
    EXPECT_EQ(round.substr(round.size() - 11), "  99-100 A\n");
    // 9 for the first table, 49 times 10 for the others and 1 for the line end make 500.
    EXPECT_EQ(round.size(), 50u * 10u);
}

TEST_F(text_format, reads_what_it_writes) {
    // Group 30 must occur and no pair may repeat within a round, or the parser would refuse the
    // text.
    table_movement past_z = {
        6, 3, 2, 30, {{1, 2, 30}, {3, 4, 29}, {5, 6, 1}, {2, 3, 28}, {4, 5, 27}, {6, 1, 2}}};
    table_movement by_table = parse_text_format(written(past_z), "x.asc");
    EXPECT_EQ(sets_text(by_table), sets_text(past_z));
    EXPECT_EQ(by_table.board_sets, 30);
}

TEST_F(text_format, knows_a_text_file_by_its_name) {
    struct name_case {
        const char* name;
        bool text;
    };
    // The last four characters decide, whatever their case: "asc" is too short, and "m_asc" fails
    // on its underscore.
    const name_case cases[] = {
        {"howell.asc", true}, {"HOWELL.ASC", true},    {"m.AsC", true},
        {"dir/m.asc", true},  {"brip0713.tue", false}, {"m.asc.tue", false},
        {"m.as", false},      {"asc", false},          {"m_asc", false},
    };
    for (const name_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_text_format_name(c.name), c.text);
    }
    // Null must be answered before a string_view is built from the name, which would be undefined.
    EXPECT_FALSE(is_text_format_name(nullptr));
}

}  // namespace
