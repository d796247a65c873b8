/*
 * Checks how the shared command line scanner turns switches into settings for each of the
 * programs, and which counts are refused afterwards. The scan helper puts a program name in front
 * of the arguments and calls scan_arguments, where later switches can override earlier ones and a
 * dash switch that a program does not know is passed over. Scanning only records what was asked
 * for, even numbers out of range; check_counts then judges the final settings and ends the program
 * with a message on the error stream. Tables of cases drive both steps, with the refusals run as
 * death tests.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captured_output.h"
#include "fatal.h"

namespace {

// The arguments come by value because a program name is put in front, where main finds it in
// argv[0]. The tests pass string literals, which outlive the vector, so a pointer the settings
// keep to an argument's text, such as input_name, stays good after the return.
settings scan(program_kind program, std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "program");
    return scan_arguments(static_cast<int>(arguments.size()), arguments.data(), program);
}

// A null input_name means no file was named; it becomes "(none)" since a std::string cannot be
// made from null and the tables compare text.
std::string name_of(const settings& s) {
    return s.input_name ? s.input_name : "(none)";
}

struct scan_case {
    const char* row;
    program_kind program;
    std::vector<const char*> arguments;
    int pairs, rounds, tables;
    // The text name_of gives, so "(none)" stands for a null input_name.
    const char* input_name;
};

// Rounds follow from pairs: reading -p sets them to a full round robin, 9 for 10 pairs and 11 for
// 11, so -r has an effect only after the last -p. A -p without a readable number keeps the pairs
// but still sets the rounds anew: after "-r5", "-p" the 14 pairs are back at 13 rounds. A -r
// without a number changes nothing.
TEST(scan_arguments, sets_pairs_rounds_tables_and_the_input_name) {
    const program_kind ps = program_kind::pscards;
    const program_kind gen = program_kind::movegen;
    // The ends of the range show where the arithmetic has to hold. 70000 becomes 32767, an odd
    // count with as many rounds and (32767 + 1) / 2 = 16384 tables. -99999 becomes -32768, an even
    // count whose rounds would be -32769, so they stop at -32768; its tables are -32767 / 2 =
    // -16383, cut towards zero. Zero pairs give -1 rounds and no table. None of these is refused
    // here, as that is left to check_counts.
    const scan_case cases[] = {
        {"no arguments", ps, {}, 14, 13, 7, "(none)"},
        {"-p10", ps, {"-p10"}, 10, 9, 5, "(none)"},
        {"-p11: an odd count sits one pair out a round", ps, {"-p11"}, 11, 11, 6, "(none)"},
        {"-p13 -r10", ps, {"-p13", "-r10"}, 13, 10, 7, "(none)"},
        {"-r10 -p13", ps, {"-r10", "-p13"}, 13, 13, 7, "(none)"},
        {"-p12x", ps, {"-p12x"}, 12, 11, 6, "(none)"},
        {"-p10 -r7", ps, {"-p10", "-r7"}, 10, 7, 5, "(none)"},
        {"-r7 -p10", ps, {"-r7", "-p10"}, 10, 9, 5, "(none)"},
        {"-p alone undoes -r", ps, {"-r5", "-p"}, 14, 13, 7, "(none)"},
        {"-px", ps, {"-p10", "-px"}, 10, 9, 5, "(none)"},
        {"-pairs", ps, {"-r3", "-pairs"}, 14, 13, 7, "(none)"},
        {"-p and 12", ps, {"-p", "12"}, 14, 13, 7, "12"},
        {"later name wins", ps, {"one", "two"}, 14, 13, 7, "two"},
        {"-P14 and -x ignored", ps, {"-P14", "-x"}, 14, 13, 7, "(none)"},
        {"-r without number", ps, {"-r9", "-rx"}, 14, 9, 7, "(none)"},
        {"movegen -p16", gen, {"-p16"}, 16, 15, 8, "(none)"},
        {"movegen -p15", gen, {"-p15"}, 15, 15, 8, "(none)"},
        {"movegen -r10 -p16", gen, {"-r10", "-p16"}, 16, 15, 8, "(none)"},
        {"movegen -p16 -r10", gen, {"-p16", "-r10"}, 16, 10, 8, "(none)"},
        {"movegen +3 is a name", gen, {"+3"}, 14, 13, 7, "+3"},
        {"pscards +3 is no name", ps, {"+3"}, 14, 13, 7, "(none)"},
        {"huge -p saturates", ps, {"-p70000"}, 32767, 32767, 16384, "(none)"},
        {"-p-32768 does not wrap rounds", ps, {"-p-99999"}, -32768, -32768, -16383, "(none)"},
        {"-p0", ps, {"-p0"}, 0, -1, 0, "(none)"},
    };
    for (const scan_case& c : cases) {
        SCOPED_TRACE(c.row);
        settings s = scan(c.program, c.arguments);
        EXPECT_EQ(s.pairs, c.pairs);
        EXPECT_EQ(s.rounds, c.rounds);
        EXPECT_EQ(s.tables, c.tables);
        EXPECT_EQ(name_of(s), c.input_name);
    }
}

// The same arguments go to three programs, so that each switch is seen both where it counts and
// where it does not.
TEST(scan_arguments, knows_each_programs_own_switches_only) {
    const std::vector<const char*> all = {"-s", "+3", "-e", "-2488", "-b9"};
    settings ps = scan(program_kind::pscards, all);
    EXPECT_TRUE(ps.single_file);
    EXPECT_EQ(ps.extra_pair, 3);
    EXPECT_FALSE(ps.article_class);
    EXPECT_FALSE(ps.font_2488);
    EXPECT_EQ(ps.board_sets, 0);
    // Unknown switches are skipped, not taken for an input name; of these three programs only
    // movegen reads "+3" as one.
    EXPECT_EQ(name_of(ps), "(none)");

    settings tex = scan(program_kind::texcards, all);
    EXPECT_TRUE(tex.single_file);
    EXPECT_EQ(tex.extra_pair, 3);
    EXPECT_TRUE(tex.article_class);
    EXPECT_TRUE(tex.font_2488);
    EXPECT_EQ(tex.board_sets, 0);

    settings gen = scan(program_kind::movegen, all);
    EXPECT_FALSE(gen.single_file);
    EXPECT_EQ(gen.extra_pair, 0);
    EXPECT_FALSE(gen.article_class);
    EXPECT_FALSE(gen.font_2488);
    EXPECT_EQ(gen.board_sets, 9);
    EXPECT_EQ(name_of(gen), "+3");
}

// "-t" is movesearch's time limit; in a card program it asks for table cards.
TEST(scan_arguments, knows_the_table_cards_and_the_sheet_only_in_the_card_programs) {
    for (program_kind cards :
         {program_kind::pscards, program_kind::texcards, program_kind::pdfcards}) {
        settings both = scan(cards, {"-t", "-m"});
        EXPECT_TRUE(both.table_cards);
        EXPECT_TRUE(both.movement_sheet);
        settings neither = scan(cards, {"-s"});
        EXPECT_FALSE(neither.table_cards);
        EXPECT_FALSE(neither.movement_sheet);
    }
    for (program_kind other :
         {program_kind::movegen, program_kind::movetext, program_kind::movesearch}) {
        settings s = scan(other, {"-t5", "-m"});
        EXPECT_FALSE(s.table_cards);
        EXPECT_FALSE(s.movement_sheet);
    }
    EXPECT_EQ(scan(program_kind::movesearch, {"-t5"}).time_limit, 5);
}

// "-l" is Letter in every card program; English is "-E" in all three and
// "-e" where "-e" is free: texcards' "-e" stays the document class.
TEST(scan_arguments, knows_letter_and_english_in_the_card_programs) {
    struct case_row {
        program_kind program;
        std::vector<const char*> arguments;
        bool letter, english, article_class;
    };
    // Only the letter after the dash decides, so "-letter" and "-english" work as "-l" and "-e"
    // do. The texcards row with "-E" and "-l" expects article_class to stay false, which keeps the
    // capital and the small letter apart.
    const case_row rows[] = {
        {program_kind::pscards, {"-l", "-e"}, true, true, false},
        {program_kind::pdfcards, {"-letter", "-english"}, true, true, false},
        {program_kind::pscards, {"-E"}, false, true, false},
        {program_kind::pdfcards, {"-E"}, false, true, false},
        {program_kind::texcards, {"-e"}, false, false, true},
        {program_kind::texcards, {"-E", "-l"}, true, true, false},
        {program_kind::movegen, {"-l", "-e", "-E"}, false, false, false},
        {program_kind::movetext, {"-l", "-e", "-E"}, false, false, false},
        {program_kind::movesearch, {"-l", "-e", "-E"}, false, false, false},
    };
    for (const case_row& row : rows) {
        SCOPED_TRACE(row.arguments.front());
        settings s = scan(row.program, row.arguments);
        EXPECT_EQ(s.letter, row.letter);
        EXPECT_EQ(s.english, row.english);
        EXPECT_EQ(s.article_class, row.article_class);
    }
}

// "-aN" and "-z" belong to the card programs; "-a" without a readable
// number leaves two boards a round, not given.
TEST(scan_arguments, knows_the_boards_a_round_and_the_travellers_only_in_the_card_programs) {
    for (program_kind cards :
         {program_kind::pscards, program_kind::texcards, program_kind::pdfcards}) {
        settings both = scan(cards, {"-a3", "-z"});
        EXPECT_TRUE(both.travellers);
        EXPECT_TRUE(both.boards_per_round_given);
        EXPECT_EQ(both.boards_per_round, 3);
        // The unreadable "-ax" neither resets the 4 nor falls back to the default of 2.
        EXPECT_EQ(scan(cards, {"-a4", "-ax"}).boards_per_round, 4);
        settings unreadable = scan(cards, {"-ax"});
        EXPECT_FALSE(unreadable.boards_per_round_given);
        EXPECT_EQ(unreadable.boards_per_round, 2);
        settings neither = scan(cards, {"-s"});
        EXPECT_FALSE(neither.travellers);
        EXPECT_FALSE(neither.boards_per_round_given);
    }
    for (program_kind other :
         {program_kind::movegen, program_kind::movetext, program_kind::movesearch}) {
        settings s = scan(other, {"-a3", "-z"});
        EXPECT_FALSE(s.travellers);
        EXPECT_FALSE(s.boards_per_round_given);
        EXPECT_EQ(s.boards_per_round, 2);
    }
}

TEST(scan_arguments, knows_movetexts_csv_switch_only_in_movetext) {
    // movetext has no extra table, so "+3" is an input name, while "-b9" and "-s" are passed over.
    settings text = scan(program_kind::movetext, {"+3", "-b9", "-s"});
    EXPECT_FALSE(text.csv);
    EXPECT_EQ(text.boards_per_round, 2);
    EXPECT_EQ(text.board_sets, 0);
    EXPECT_FALSE(text.single_file);
    EXPECT_EQ(name_of(text), "+3");
    // "-c" turns CSV on whether or not a number follows; the number only replaces the default of 2
    // boards a round. "-csv" works as well, its "sv" being no readable number.
    EXPECT_TRUE(scan(program_kind::movetext, {"-c"}).csv);
    EXPECT_EQ(scan(program_kind::movetext, {"-c"}).boards_per_round, 2);
    EXPECT_EQ(scan(program_kind::movetext, {"-c3"}).boards_per_round, 3);
    EXPECT_EQ(scan(program_kind::movetext, {"-c3", "-cx"}).boards_per_round, 3);
    EXPECT_TRUE(scan(program_kind::movetext, {"-csv"}).csv);
    for (program_kind other :
         {program_kind::movegen, program_kind::pscards, program_kind::texcards}) {
        EXPECT_FALSE(scan(other, {"-c3"}).csv);
        EXPECT_EQ(scan(other, {"-c3"}).boards_per_round, 2);
    }
}

TEST(scan_arguments, knows_movesearchs_switches_only_in_movesearch) {
    // Pairs are kept in the order given, and the second "-k3" adds no entry, which leaves 3 and 9.
    settings search = scan(program_kind::movesearch, {"-t5", "-n7", "-k3", "-k9", "-k3", "-s"});
    EXPECT_EQ(search.time_limit, 5);
    EXPECT_EQ(search.seed, 7);
    ASSERT_EQ(search.kept_count, 2) << "a pair kept twice is kept once";
    EXPECT_EQ(search.kept_pairs[0], 3);
    EXPECT_EQ(search.kept_pairs[1], 9);
    EXPECT_FALSE(search.single_file);
    EXPECT_FALSE(search.board_sets_given);

    settings defaults = scan(program_kind::movesearch, {});
    EXPECT_EQ(defaults.time_limit, 60);
    EXPECT_EQ(defaults.seed, 1);
    EXPECT_EQ(defaults.kept_count, 0);

    // A number that cannot be read leaves the setting as it was.
    settings unread = scan(program_kind::movesearch, {"-t9", "-tx", "-n4", "-n", "-kx", "-b"});
    EXPECT_EQ(unread.time_limit, 9);
    EXPECT_EQ(unread.seed, 4);
    EXPECT_EQ(unread.kept_count, 0);
    // A bare "-b" does not count as given, so the settings can tell no request from a request for
    // 0.
    EXPECT_FALSE(unread.board_sets_given);

    // The unreadable "-bx" does not take back what "-b9" gave: the count stays 9 and stays marked
    // as given.
    settings boards = scan(program_kind::movesearch, {"-b9", "-bx"});
    EXPECT_TRUE(boards.board_sets_given);
    EXPECT_EQ(boards.board_sets, 9);

    for (program_kind other : {program_kind::movegen, program_kind::pscards, program_kind::texcards,
                               program_kind::movetext}) {
        settings s = scan(other, {"-t5", "-n7", "-k3"});
        EXPECT_EQ(s.time_limit, 60);
        EXPECT_EQ(s.seed, 1);
        EXPECT_EQ(s.kept_count, 0);
    }
}

// In a round robin each pair meets each other pair once. With 14 pairs each has 13 opponents, thus
// 13 rounds; with 13 pairs one sits out every round, which costs each pair one round on top of its
// 12 matches, again 13.
TEST(round_robin_rounds, is_one_less_than_an_even_count_and_an_odd_count_itself) {
    EXPECT_EQ(round_robin_rounds(14), 13);
    EXPECT_EQ(round_robin_rounds(13), 13);
    EXPECT_EQ(round_robin_rounds(2), 1);
    EXPECT_EQ(round_robin_rounds(3), 3);
}

TEST(scan_arguments, reads_the_numbers_of_the_program_switches) {
    EXPECT_EQ(scan(program_kind::pscards, {"+3", "+x"}).extra_pair, 3);
    // The scan takes a negative pair as it stands; check_counts refuses it later, as its "+-1"
    // case shows.
    EXPECT_EQ(scan(program_kind::pscards, {"+-4"}).extra_pair, -4);
    EXPECT_EQ(scan(program_kind::texcards, {"+3", "brip0713.tue"}).extra_pair, 3);
    EXPECT_EQ(name_of(scan(program_kind::texcards, {"brip0713.tue", "+3"})), "brip0713.tue");
    EXPECT_EQ(scan(program_kind::movegen, {"-b7", "-bx"}).board_sets, 7);
    EXPECT_TRUE(scan(program_kind::pscards, {"-single"}).single_file);
    // Text after the full "-2488" is allowed, but a shorter start such as "-248" is not enough.
    EXPECT_TRUE(scan(program_kind::texcards, {"-2488x"}).font_2488);
    EXPECT_FALSE(scan(program_kind::texcards, {"-248"}).font_2488);
    EXPECT_TRUE(scan(program_kind::texcards, {"-extra"}).article_class);
}

struct count_case {
    const char* row;
    program_kind program;
    std::vector<const char*> arguments;
    const char* message;  // empty: accepted
};

// Only the first fault is told, in a fixed order: pairs, then rounds, then whatever belongs to the
// program. For the card programs that is the extra-table pair before the boards a round, for
// movesearch the board sets before the time limit. The order of the switches plays no part:
// "-t-1", "-b-1" still reports the board sets.
TEST(check_counts, refuses_counts_the_movement_file_cannot_number) {
    // Limits are checked against the final count, not the one known when the switch was read:
    // "+12" and "-k12" would fit 14 pairs but fail once "-p10" follows. A switch a program does
    // not know cannot make it refuse, so pscards accepts "-b300".
    const program_kind ps = program_kind::pscards;
    const program_kind gen = program_kind::movegen;
    // Messages show a number as it was written, because the field cannot hold them all: 65538
    // pairs are kept as 32767 and would be reported as that. Wrapping would be worse, since
    // 4294967297, which is 2 to the 32nd plus 1, would turn into pair 1 and pass. An odd count
    // ends at 253 because its sit-out pair takes the next number: 253 pairs use 254, while 255
    // would need 256. For the same reason "+14" with 13 pairs has a message of its own, but "+15"
    // is merely out of range.
    const count_case cases[] = {
        {"defaults", ps, {}, ""},
        {"2 pairs 1 round", ps, {"-p2"}, ""},
        {"254 pairs 255 rounds", ps, {"-p254", "-r255"}, ""},
        {"253 pairs, the most of an odd count", ps, {"-p253"}, ""},
        {"255 pairs leave no number for the sit-out pair",
         ps,
         {"-p255"},
         "prog: Bad number of pairs 255, expected at most 253 when odd: the sit-out pair would "
         "be pair 256\n"},
        {"pairs before rounds when odd",
         ps,
         {"-p255", "-r0"},
         "prog: Bad number of pairs 255, expected at most 253 when odd: the sit-out pair would "
         "be pair 256\n"},
        {"1 pair", ps, {"-p1"}, "prog: Bad number of pairs 1, expected 2 to 255\n"},
        {"256 pairs", ps, {"-p256"}, "prog: Bad number of pairs 256, expected 2 to 255\n"},
        {"65538 pairs, too many for the field, are shown as written",
         ps,
         {"-p65538"},
         "prog: Bad number of pairs 65538, expected 2 to 255\n"},
        {"pairs as written after the blanks, leading zeros and all",
         ps,
         {"-p 0099999x"},
         "prog: Bad number of pairs 0099999, expected 2 to 255\n"},
        {"the last pairs as written",
         ps,
         {"-p99999", "-p4294967297"},
         "prog: Bad number of pairs 4294967297, expected 2 to 255\n"},
        {"pairs before rounds", ps, {"-p0"}, "prog: Bad number of pairs 0, expected 2 to 255\n"},
        {"0 rounds", ps, {"-r0"}, "prog: Bad number of rounds 0, expected 1 to 255\n"},
        {"256 rounds", ps, {"-r256"}, "prog: Bad number of rounds 256, expected 1 to 255\n"},
        {"negative rounds",
         ps,
         {"-r-70000"},
         "prog: Bad number of rounds -70000, expected 1 to 255\n"},
        {"board sets ignored by card programs", ps, {"-b300"}, ""},
        {"movegen 255 board sets", gen, {"-b255"}, ""},
        {"movegen 256 board sets",
         gen,
         {"-b256"},
         "prog: Bad number of board sets 256, expected 0 to 255\n"},
        {"movegen negative board sets",
         gen,
         {"-b-1"},
         "prog: Bad number of board sets -1, expected 0 to 255\n"},
        {"movetext 1 board a round", program_kind::movetext, {"-c1"}, ""},
        {"movetext 255 boards a round", program_kind::movetext, {"-c255"}, ""},
        {"movetext 0 boards a round",
         program_kind::movetext,
         {"-c0"},
         "prog: Bad number of boards a round 0, expected 1 to 255\n"},
        {"movetext 256 boards a round",
         program_kind::movetext,
         {"-c256"},
         "prog: Bad number of boards a round 256, expected 1 to 255\n"},
        {"movetext pairs before boards a round",
         program_kind::movetext,
         {"-c0", "-p1"},
         "prog: Bad number of pairs 1, expected 2 to 255\n"},
        {"boards a round ignored by movegen", gen, {"-c0"}, ""},
        {"cards of 1 board a round", ps, {"-a1"}, ""},
        {"cards of 9 boards a round", program_kind::pdfcards, {"-a9"}, ""},
        {"cards of 0 boards a round",
         ps,
         {"-a0"},
         "prog: Bad number of boards a round 0, expected 1 to 9\n"},
        {"cards of 10 boards a round",
         program_kind::texcards,
         {"-a10"},
         "prog: Bad number of boards a round 10, expected 1 to 9\n"},
        {"the extra-table pair before boards a round",
         ps,
         {"-p13", "+14", "-a10"},
         "prog: Bad extra-table pair 14: it is the sit-out pair of 13 pairs and plays no game\n"},
        {"cards' boards a round ignored by movetext", program_kind::movetext, {"-a10"}, ""},
        {"rounds before board sets",
         gen,
         {"-r0", "-b-1"},
         "prog: Bad number of rounds 0, expected 1 to 255\n"},
        {"the sit-out pair at the extra table",
         ps,
         {"-p13", "+14"},
         "prog: Bad extra-table pair 14: it is the sit-out pair of 13 pairs and plays no game\n"},
        {"texcards too",
         program_kind::texcards,
         {"+8", "-p7"},
         "prog: Bad extra-table pair 8: it is the sit-out pair of 7 pairs and plays no game\n"},
        {"rounds before the extra-table pair",
         ps,
         {"-p13", "+14", "-r0"},
         "prog: Bad number of rounds 0, expected 1 to 255\n"},
        {"a real pair of an odd count at the extra table", ps, {"-p13", "+13"}, ""},
        {"pair 14 of 14 at the extra table", ps, {"+14"}, ""},
        {"+0 is no extra-table pair", ps, {"+0"}, ""},
        {"pair 1 at the extra table", program_kind::pdfcards, {"+1"}, ""},
        {"no pair of 13 at the extra table",
         ps,
         {"-p13", "+15"},
         "prog: Bad extra-table pair 15, expected 1 to 13\n"},
        {"no pair of 14 at the extra table",
         program_kind::pdfcards,
         {"+15"},
         "prog: Bad extra-table pair 15, expected 1 to 14\n"},
        {"a negative extra-table pair",
         program_kind::texcards,
         {"+-1"},
         "prog: Bad extra-table pair -1, expected 1 to 14\n"},
        {"an extra-table pair too large for its field",
         ps,
         {"+4294967297"},
         "prog: Bad extra-table pair 4294967297, expected 1 to 14\n"},
        {"the extra-table pair checked against the final count",
         ps,
         {"+12", "-p10"},
         "prog: Bad extra-table pair 12, expected 1 to 10\n"},
        {"the extra-table pair after the rounds",
         ps,
         {"+15", "-r0"},
         "prog: Bad number of rounds 0, expected 1 to 255\n"},
        {"movegen has no extra table", gen, {"-p13", "+14"}, ""},
        {"movesearch 255 board sets", program_kind::movesearch, {"-b255"}, ""},
        {"movesearch 256 board sets",
         program_kind::movesearch,
         {"-b256"},
         "prog: Bad number of board sets 256, expected 0 to 255\n"},
        {"movesearch no time at all", program_kind::movesearch, {"-t0"}, ""},
        {"movesearch negative time",
         program_kind::movesearch,
         {"-t-1"},
         "prog: Bad time limit -1, expected 0 to 32767 seconds\n"},
        {"time ignored by movegen", gen, {"-t-1"}, ""},
        {"movesearch keeps the last pair", program_kind::movesearch, {"-p14", "-k14"}, ""},
        {"movesearch keeps no sit-out pair",
         program_kind::movesearch,
         {"-p13", "-k14"},
         "prog: Bad kept pair 14, expected 1 to 13\n"},
        {"movesearch keeps a pair too large for its field",
         program_kind::movesearch,
         {"-k3", "-k4294967297"},
         "prog: Bad kept pair 4294967297, expected 1 to 14\n"},
        {"movesearch time too negative for its field",
         program_kind::movesearch,
         {"-t-4294967297"},
         "prog: Bad time limit -4294967297, expected 0 to 32767 seconds\n"},
        {"movegen board sets too large for their field",
         gen,
         {"-b99999"},
         "prog: Bad number of board sets 99999, expected 0 to 255\n"},
        {"movetext boards a round too large for their field",
         program_kind::movetext,
         {"-c99999"},
         "prog: Bad number of boards a round 99999, expected 1 to 255\n"},
        {"movesearch keeps pair 0",
         program_kind::movesearch,
         {"-k0"},
         "prog: Bad kept pair 0, expected 1 to 14\n"},
        {"kept pairs checked against the final count",
         program_kind::movesearch,
         {"-k12", "-p10"},
         "prog: Bad kept pair 12, expected 1 to 10\n"},
        {"board sets before the time limit",
         program_kind::movesearch,
         {"-t-1", "-b-1"},
         "prog: Bad number of board sets -1, expected 0 to 255\n"},
    };
    // Messages begin with the last part of this path, "prog". It is set before the loop so that
    // each death test's child process has it too.
    set_program_name("/bin/prog");
    for (const count_case& c : cases) {
        SCOPED_TRACE(c.row);
        // Scanning stays outside the death test: it must return normally even for counts that are
        // refused afterwards.
        settings s = scan(c.program, c.arguments);
        if (*c.message == '\0') {
            // An accepted command line is checked in this process, so returning at all is the
            // pass; a wrong refusal would end the whole test program.
            check_counts(s, c.program);
        } else {
            // check_counts exits with code 1 here, so it runs in a child process. Eq compares all
            // that the child wrote to the error stream, so a second message or an extra line would
            // fail the case.
            EXPECT_EXIT(check_counts(s, c.program), testing::ExitedWithCode(1),
                        testing::Eq(c.message));
        }
    }
}

TEST(print_count_line, gives_the_name_the_counts_and_an_empty_line) {
    set_program_name("/usr/local/bin/pscards");
    // No arguments give the default 14 pairs and 13 rounds. The directories are dropped from the
    // program name, and the second line end makes the empty line.
    EXPECT_EQ(standard_output_of([&] { print_count_line(scan(program_kind::pscards, {})); }),
              "pscards: 14 pairs with 13 rounds\n\n");
}

}  // namespace
