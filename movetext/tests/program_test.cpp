// movetext run as a tournament director runs it: a movement file to the text
// format and to CSV, the movements written by hand to movement files with
// their reports and the checks' findings, every refusal of a text file, and
// the card programs reading what it wrote.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "hand_written_movements.h"
#include "movement_records.h"
#include "program_run.h"

namespace {

program_result run_movetext(const std::vector<std::string>& arguments, const std::string& directory,
                            const run_options& options = {}) {
    return run_program(movetext_path(), arguments, directory, options);
}

std::set<std::string> file_names(const std::string& directory) {
    std::set<std::string> names;
    for (const auto& [name, content] : directory_files(directory)) {
        names.insert(name);
    }
    return names;
}

// The text taken count times.
std::string repeated(const std::string& text, int count) {
    std::string all;
    for (int i = 0; i < count; ++i) {
        all += text;
    }
    return all;
}

// The lines of a text-format file that the reader takes: the header and the
// rounds, without comments and empty lines.
std::string without_comments(const std::string& text) {
    std::string kept;
    for (const std::string& line : lines_of(text)) {
        if (!line.empty() && line[0] != '#') {
            kept += line + "\n";
        }
    }
    return kept;
}

// Four pairs at two tables in three rounds, pair 1 staying North-South at
// table 1: round 1 1-2 set 1, 3-4 set 2; round 2 1-3 set 2, 4-2 set 3;
// round 3 1-4 set 3, 2-3 set 1.
const std::string four_pairs_file = four_pair_movement_file();
const std::string four_pairs_text =
    " 4  2  3  3 0\n"
    " 1- 2 A  3- 4 B\n"
    " 1- 3 B  4- 2 C\n"
    " 1- 4 C  2- 3 A\n";

// Its meeting matrix, worked out by hand; the squares add up to 6 over 12.
const std::string four_pairs_report =
    "P.    01    02    03    04\n"
    "01        01/00 01/00 01/00\n"
    "02  01/01       00/01 --/--\n"
    "03  01/01 --/--       00/01\n"
    "04  01/01 00/01 --/--      \n"
    "\nFor 04 pairs and 03 rounds the averaged badness is      0.50\n\n"
    "B.  1  2  3\n    4  4  4\n\n";

// What the checks find in it: every pair meets every other once, but with
// three sets for four pairs three of them play a set twice. Pair 2 has sets
// 1, 3, 1, pair 3 has 2, 2, 1 and pair 4 has 2, 3, 3.
const std::string four_pairs_findings =
    "movetext: pair 02/01, playing again board set 01 i= 3\n"
    "movetext: pair 03/01, playing again board set 02 i= 2\n"
    "movetext: pair 03/02, playing again board set 02 i= 1\n"
    "movetext: pair 04/02, playing again board set 03 i= 3\n"
    "movetext: pair 02/03, playing again board set 01 i= 1\n"
    "movetext: pair 04/03, playing again board set 03 i= 2\n";

TEST(movetext_program, writes_a_movement_file_as_text_on_standard_output) {
    struct run {
        const char* row;
        std::vector<std::string> arguments;
        std::string input;
    };
    const run runs[] = {
        {"the default name from -p and -r", {"-p4", "-r3"}, "brip0203.tue"},
        {"a name on the command line", {"four.fr", "-r7", "-p4", "-r3"}, "four.fr"},
    };
    for (const run& each : runs) {
        SCOPED_TRACE(each.row);
        scratch_directory work;
        write_file(work.file(each.input), four_pairs_file);
        program_result result = run_movetext(each.arguments, work.path());
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, four_pairs_findings);
        EXPECT_EQ(result.out, four_pairs_text);
        EXPECT_EQ(file_names(work.path()), std::set<std::string>{each.input});
    }
}

TEST(movetext_program, writes_csv_with_two_or_three_boards_a_round) {
    const std::string head = "round,table,ns,ew,board_set,first_board,last_board\n";
    struct run {
        const char* row;
        std::vector<std::string> arguments;
        std::string csv;
    };
    const run runs[] = {
        {"-c: two boards a round",
         {"-p4", "-r3", "-c"},
         head + "1,1,1,2,1,1,2\n1,2,3,4,2,3,4\n2,1,1,3,2,3,4\n2,2,4,2,3,5,6\n"
                "3,1,1,4,3,5,6\n3,2,2,3,1,1,2\n"},
        {"-c3: three boards a round",
         {"-c3", "-p4", "-r3"},
         head + "1,1,1,2,1,1,3\n1,2,3,4,2,4,6\n2,1,1,3,2,4,6\n2,2,4,2,3,7,9\n"
                "3,1,1,4,3,7,9\n3,2,2,3,1,1,3\n"},
        {"a -c without a number keeps three",
         {"-c3", "-cx", "-p4", "-r3"},
         head + "1,1,1,2,1,1,3\n1,2,3,4,2,4,6\n2,1,1,3,2,4,6\n2,2,4,2,3,7,9\n"
                "3,1,1,4,3,7,9\n3,2,2,3,1,1,3\n"},
    };
    for (const run& each : runs) {
        SCOPED_TRACE(each.row);
        scratch_directory work;
        write_file(work.file("brip0203.tue"), four_pairs_file);
        program_result result = run_movetext(each.arguments, work.path());
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, four_pairs_findings);
        EXPECT_EQ(result.out, each.csv);
    }
}

TEST(movetext_program, refuses_what_the_text_cannot_say_of_a_movement_file) {
    struct refusal {
        const char* row;
        std::vector<std::string> arguments;
        std::string file;
        std::string err;
    };
    const refusal refusals[] = {
        {"one pair too few",
         {"-p1"},
         four_pairs_file,
         "movetext: Bad number of pairs 1, expected 2 to 255\n"},
        {"no rounds",
         {"-p4", "-r0"},
         four_pairs_file,
         "movetext: Bad number of rounds 0, expected 1 to 255\n"},
        {"no boards a round",
         {"-p4", "-r3", "-c0"},
         four_pairs_file,
         "movetext: Bad number of boards a round 0, expected 1 to 255\n"},
        {"256 boards a round",
         {"-p4", "-r3", "-c256"},
         four_pairs_file,
         "movetext: Bad number of boards a round 256, expected 1 to 255\n"},
        {"a file too short",
         {"-p4", "-r3"},
         four_pairs_file.substr(0, 50),
         "movetext: Unable to read correctly from file 'brip0203.tue'\n"},
        {"a file too long, made for more rounds",
         {"-p4", "-r3"},
         four_pairs_file + four_pairs_file.substr(0, 20),
         "movetext: Bad size of file 'brip0203.tue': 80 bytes, expected 60 for 2 tables and 3 "
         "rounds\n"},
        {"an empty table",
         {"-p4", "-r3"},
         four_pairs_file.substr(0, 30) + std::string(10, '\0') + four_pairs_file.substr(40),
         "movetext: Bad pair in file 'brip0203.tue' t=2 r=1 p=0\n"},
        // Round 2 holds 1-3 at table 1 and 1-2 at table 2.
        {"a pair seated twice",
         {"-p4", "-r3"},
         four_pairs_file.substr(0, 40) + table_record(3, 1, 2) + four_pairs_file.substr(50),
         "movetext: Pair 1 is seated twice in round 2 of file 'brip0203.tue', at tables 1 and 2\n"},
        {"board set 0",
         {"-p4", "-r3", "-c"},
         four_pairs_file.substr(0, 50) + table_record(0, 2, 3),
         "movetext: Board set 0 at table 2 in round 3 of file 'brip0203.tue', where pairs 2 and 3 "
         "play: board sets are numbered from 1\n"},
    };
    for (const refusal& each : refusals) {
        SCOPED_TRACE(each.row);
        scratch_directory work;
        write_file(work.file("brip0203.tue"), each.file);
        program_result result = run_movetext(each.arguments, work.path());
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, each.err);
    }
}

TEST(movetext_program, turns_a_text_file_into_the_movement_file_with_its_report) {
    scratch_directory work;
    write_file(work.file("four.asc"), four_pairs_text);
    program_result result = run_movetext({"-p14", "four.asc"}, work.path());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, four_pairs_findings);
    EXPECT_EQ(result.out,
              "movetext: 4 pairs with 3 rounds 2 tables\n\n"
              "movetext: Reading from file 'four.asc'\n\n" +
                  four_pairs_report + "movetext: Writing to file 'brip0203.fr'\n\n");
    EXPECT_EQ(file_names(work.path()), (std::set<std::string>{"four.asc", "brip0203.fr"}));
    EXPECT_TRUE(read_file(work.file("brip0203.fr")) == four_pairs_file);
}

// Three pairs and their sit-out pair 4, which stays North-South at table 1:
// round 1 4-1 set 1, 2-3 set 2; round 2 4-2 set 2, 3-1 set 3; round 3 4-3
// set 3, 1-2 set 1. The pair at table 1 sits out; the text writes pair 4 as 0.
const std::string three_pairs_file = table_record(1, 4, 1) + table_record(2, 4, 2) +
                                     table_record(3, 4, 3) + table_record(2, 2, 3) +
                                     table_record(3, 3, 1) + table_record(1, 1, 2);
const std::string three_pairs_text =
    " 3  2  3  3 0\n"
    " 0- 1 A  2- 3 B\n"
    " 0- 2 B  3- 1 C\n"
    " 0- 3 C  1- 2 A\n";

// What the checks find in it: the sit-out pair is seated and checked like any
// pair, so a pair that sits out at the set it played before, or plays the set
// it sat out at, plays that set again. Pair 1 has sets 1, 3, 1, pair 2 has 2,
// 2, 1 and pair 3 has 2, 3, 3; the sit-out pair has 1, 2, 3.
const std::string three_pairs_findings =
    "movetext: pair 01/01, playing again board set 01 i= 3\n"
    "movetext: pair 02/01, playing again board set 02 i= 2\n"
    "movetext: pair 02/02, playing again board set 02 i= 1\n"
    "movetext: pair 03/02, playing again board set 03 i= 3\n"
    "movetext: pair 01/03, playing again board set 01 i= 1\n"
    "movetext: pair 03/03, playing again board set 03 i= 2\n";

TEST(movetext_program, writes_the_sit_out_of_an_odd_number_of_pairs_as_0_and_reads_it_back) {
    scratch_directory work;
    write_file(work.file("brip0203.tue"), three_pairs_file);
    program_result text = run_movetext({"-p3"}, work.path());
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.err, three_pairs_findings);
    EXPECT_EQ(text.out, three_pairs_text);
    program_result csv = run_movetext({"-p3", "-c"}, work.path());
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.err, three_pairs_findings);
    EXPECT_EQ(csv.out,
              "round,table,ns,ew,board_set,first_board,last_board\n"
              "1,1,0,1,1,1,2\n1,2,2,3,2,3,4\n2,1,0,2,2,3,4\n2,2,3,1,3,5,6\n"
              "3,1,0,3,3,5,6\n3,2,1,2,1,1,2\n");

    // Two real pairs meet only at table 2, each on a set nobody else plays
    // in that direction: every cell is --/--, and each set is played once.
    scratch_directory back;
    write_file(back.file("three.asc"), three_pairs_text);
    program_result converted = run_movetext({"three.asc"}, back.path());
    EXPECT_EQ(converted.status, 0);
    EXPECT_EQ(converted.err, three_pairs_findings);
    EXPECT_EQ(converted.out,
              "movetext: 3 pairs with 3 rounds 2 tables\n\n"
              "movetext: Reading from file 'three.asc'\n\n"
              "P.    01    02    03\n"
              "01        --/-- --/--\n"
              "02  --/--       --/--\n"
              "03  --/-- --/--      \n"
              "\nFor 03 pairs and 03 rounds the averaged badness is      0.00\n\n"
              "B.  1  2  3\n    2  2  2\n\n"
              "movetext: Writing to file 'brip0203.fr'\n\n");
    EXPECT_TRUE(read_file(back.file("brip0203.fr")) == three_pairs_file);

    // The sit-out's table may go without a board set, in both directions.
    write_file(work.file("brip0203.tue"), table_record(0, 4, 1) + three_pairs_file.substr(10));
    program_result no_set = run_movetext({"-p3"}, work.path());
    EXPECT_EQ(no_set.status, 0) << no_set.err;
    EXPECT_EQ(no_set.out, " 3  2  3  3 0\n 0- 1 0  2- 3 B\n" + three_pairs_text.substr(30));
    write_file(back.file("three.asc"), no_set.out);
    EXPECT_EQ(run_movetext({"three.asc"}, back.path()).status, 0);
    EXPECT_TRUE(read_file(back.file("brip0203.fr")) == read_file(work.file("brip0203.tue")));
}

// A text file that is no movement the movement file can hold: every refusal
// is one line naming the file and the line, status 1, and no movement file,
// an earlier one left as it was.
TEST(movetext_program, refuses_a_text_file_that_is_no_movement) {
    const std::string good_rounds = "1-2 A 3-4 B\n1-3 B 4-2 C\n1-4 C 2-3 A\n";
    const std::string header = "4 2 3 3 0\n";
    const std::string numbers = "1 2 1 3 4 2\n1 3 2 4 2 3\n1 4 3 2 3 1\n";
    // Three pairs and their sit-out: round r, pair r sits out at table 1.
    const std::string odd_header = "3 2 3 3 0\n";
    const std::string odd_rounds = "0-1 A 2-3 B\n0-2 B 3-1 C\n0-3 C 1-2 A\n";
    const std::string three_counts = "3 pairs with 3 rounds 2 tables";
    struct refusal {
        const char* row;
        std::string text;
        std::string err;  // after "movetext: File 'bad.asc' "
        // The count line of the header, printed before the "Reading from
        // file" line once the header is read; empty when it is refused.
        std::string counts = "4 pairs with 3 rounds 2 tables";
    };
    const refusal refusals[] = {
        {"an empty file", "", "line 1: no header, the file is empty", ""},
        {"a comment before the header", "# 4 pairs\n" + header + good_rounds,
         "line 1: a comment or an empty line before the header, which must come first", ""},
        {"an empty line before the header", "\n" + header + good_rounds,
         "line 1: a comment or an empty line before the header, which must come first", ""},
        {"a header of four numbers", "4 2 3 3\n" + good_rounds,
         "line 1: the header has 4 fields, expected 5: pairs, tables, rounds, board groups and 0 "
         "for a pairs movement",
         ""},
        {"a header of six numbers", "4 2 3 3 0 0\n" + good_rounds,
         "line 1: the header has 6 fields, expected 5: pairs, tables, rounds, board groups and 0 "
         "for a pairs movement",
         ""},
        {"a letter in the header", "4 2 3 C 0\n" + good_rounds,
         "line 1: the header holds 'C', expected five numbers", ""},
        {"an individual movement", "4 2 3 3 1\n" + good_rounds,
         "line 1: an individual movement (type 1 in the header); only pairs movements (type 0) "
         "can be converted",
         ""},
        {"another movement type", "4 2 3 3 2\n" + good_rounds,
         "line 1: movement type 2 in the header, expected 0 for a pairs movement", ""},
        {"one pair", "1 1 3 3 0\n" + good_rounds,
         "line 1: the number of pairs in the header is 1, expected 2 to 255", ""},
        {"256 pairs", "256 128 3 3 0\n" + good_rounds,
         "line 1: the number of pairs in the header is 256, expected 2 to 255", ""},
        {"an odd number above 253", "255 128 3 3 0\n" + good_rounds,
         "line 1: the number of pairs in the header is 255, expected at most 253 when odd: the "
         "sit-out pair would be pair 256",
         ""},
        {"tables that disagree with the pairs", "4 3 3 3 0\n" + good_rounds,
         "line 1: the number of tables in the header is 3, but 4 pairs play at 2",
         "4 pairs with 3 rounds 3 tables"},
        {"no rounds", "4 2 0 3 0\n" + good_rounds,
         "line 1: the number of rounds in the header is 0, expected 1 to 255", ""},
        {"256 rounds", "4 2 256 3 0\n" + good_rounds,
         "line 1: the number of rounds in the header is 256, expected 1 to 255", ""},
        {"no board groups", "4 2 3 0 0\n" + good_rounds,
         "line 1: the number of board groups in the header is 0, expected 1 to 255", ""},
        {"more board groups than the rounds use", "4 2 3 4 0\n" + good_rounds,
         "line 1: the number of board groups in the header is 4, but the highest in the rounds is "
         "C"},
        {"more board groups than the rounds use, in numbers", "4 2 3 4 0\n" + numbers,
         "line 1: the number of board groups in the header is 4, but the highest in the rounds is "
         "3"},
        {"fewer rounds than the header gives", "4 2 4 3 0\n" + good_rounds + "# no round 4\n",
         "line 5: the file ends after 3 of the 4 rounds the header gives",
         "4 pairs with 4 rounds 2 tables"},
        {"more rounds than the header gives", "4 2 2 3 0\n" + good_rounds,
         "line 4: more round lines than the number of rounds in the header, 2",
         "4 pairs with 2 rounds 2 tables"},
        {"a short round line", header + "1-2 A 3-4\n" + good_rounds,
         "line 2: round 1 has only 5 fields, expected 6: a North-South pair, an East-West pair "
         "and a board group for every table"},
        {"a long round line", header + "1-2 A 3-4 B 5\n" + good_rounds,
         "line 2: round 1 has 7 fields, expected only 6: a North-South pair, an East-West pair "
         "and a board group for every table"},
        {"an unused table", header + "1-2 A 0-0 0\n" + good_rounds,
         "line 2: table 2 is unused in round 1 (0 0 0); the binary movement file cannot hold an "
         "unused table"},
        {"an unused table with a group", header + "1-2 A 3-4 B\n 0- 0 C  1- 3 B\n1-4 C 2-3 A\n",
         "line 3: table 1 is unused in round 2 (0 0 0); the binary movement file cannot hold an "
         "unused table"},
        {"a pair alone with an even number of pairs", header + "1-2 A 3-0 B\n" + good_rounds,
         "line 2: table 2 seats pair 3 alone; with an even number of pairs nobody sits out"},
        {"two pairs alone in one round", odd_header + "0-1 A 2-0 B\n" + odd_rounds,
         "line 2: tables 1 and 2 each seat one pair; one pair sits out a round", three_counts},
        {"no sit-out with an odd number of pairs",
         odd_header + odd_rounds.substr(0, 24) + "1-2 C 3-1 A\n",
         "line 4: pair 1 is seated twice in round 3, at tables 1 and 2", three_counts},
        {"an unused table with an odd number of pairs", odd_header + "0-0 A 2-3 B\n" + odd_rounds,
         "line 2: table 1 is unused in round 1 (0 0 0); the binary movement file cannot hold an "
         "unused table",
         three_counts},
        {"the sit-out's group out of range", odd_header + "0-1 D 2-3 B\n" + odd_rounds,
         "line 2: board group D at table 1 is out of range, expected A to C", three_counts},
        {"a pair seated twice", header + "1-2 A 1-4 B\n" + good_rounds,
         "line 2: pair 1 is seated twice in round 1, at tables 1 and 2"},
        {"a pair against itself", header + "3-3 A 1-4 B\n" + good_rounds,
         "line 2: pair 3 plays against itself at table 1"},
        {"a pair out of range", header + "1-5 A 3-4 B\n" + good_rounds,
         "line 2: pair 5 at table 1 is out of range, expected 1 to 4"},
        {"a letter for a pair", header + "A-2 A 3-4 B\n" + good_rounds,
         "line 2: table 1 holds 'A' where a pair number belongs"},
        {"a pair that is no number", header + "1-2x A 3-4 B\n" + good_rounds,
         "line 2: table 1 holds '2x' where a pair number belongs"},
        {"a group letter out of range", header + "1-2 D 3-4 B\n" + good_rounds,
         "line 2: board group D at table 1 is out of range, expected A to C"},
        {"a group number out of range", header + "1 2 4 3 4 2\n" + numbers,
         "line 2: board group 4 at table 1 is out of range, expected 1 to 3"},
        {"group 0 where two pairs play", header + "1-2 A 3-4 B\n1-3 0 4-2 C\n" + good_rounds,
         "line 3: board group 0 at table 1 is out of range, expected A to C"},
        {"a small letter for a group", header + "1-2 a 3-4 B\n" + good_rounds,
         "line 2: board group 'a' at table 1 is neither a number nor a capital letter"},
        {"a number among letters", header + "1-2 A 3-4 2\n" + good_rounds,
         "line 2: board group '2' at table 2 is a number, but line 2 writes board groups as "
         "letters"},
        {"a letter among numbers", header + "1 2 1 3 4 2\n1 3 B 4 2 3\n1 4 3 2 3 1\n",
         "line 3: board group 'B' at table 1 is a letter, but line 2 writes board groups as "
         "numbers"},
        // Tables beyond those the pairs need are read on, and an unused one
        // is named where it stands.
        {"an unused table beyond those the pairs need",
         "4 3 3 3 0\n1-2 A 3-4 B 0 0 0\n1-3 B 4-2 C 0 0 0\n1-4 C 2-3 A 0 0 0\n",
         "line 2: table 3 is unused in round 1 (0 0 0); the binary movement file cannot hold an "
         "unused table",
         "4 pairs with 3 rounds 3 tables"},
        {"an unused table before the others",
         "4 3 3 3 0\n0 0 0 1-2 A 3-4 B\n1-3 B 0 0 0 4-2 C\n1-4 C 2-3 A 0 0 0\n",
         "line 2: table 1 is unused in round 1 (0 0 0); the binary movement file cannot hold an "
         "unused table",
         "4 pairs with 3 rounds 3 tables"},
        {"14 pairs at 8 tables, one of them empty",
         "14 8 7 7 0\n 1- 8 A  2- 9 B  3-10 C  4-11 D  5-12 E  6-13 F  7-14 G  0 0 0\n",
         "line 2: table 8 is unused in round 1 (0 0 0); the binary movement file cannot hold an "
         "unused table",
         "14 pairs with 7 rounds 8 tables"},
        {"one table too few for an even number of pairs", "4 1 3 3 0\n1-2 A\n1-3 B\n1-4 C\n",
         "line 1: the number of tables in the header is 1, but 4 pairs play at 2", ""},
        // A separator the format does not take makes one field of two
        // numbers; that field is named, not the count it spoils.
        {"semicolons between the pairs", header + "1;2 A 3;4 B\n" + good_rounds,
         "line 2: field 1 of round 1, '1;2', is neither a number nor a board group letter: "
         "blanks, tabs, commas and hyphens separate the fields"},
        {"a colon in the second table", header + "1-2 A 3:4 B\n" + good_rounds,
         "line 2: field 4 of round 1, '3:4', is neither a number nor a board group letter: "
         "blanks, tabs, commas and hyphens separate the fields"},
        {"semicolons in the header", "4;2;3;3;0\n" + good_rounds,
         "line 1: field 1 of the header, '4;2;3;3;0', is no number: blanks, tabs, commas and "
         "hyphens separate the numbers",
         ""},
        // A half table, where a pair sits out, left out of the text.
        {"an odd number of pairs without the sit-out's table in the header",
         "3 1 3 3 0\n2-3 B\n3-1 C\n1-2 A\n",
         "line 1: the number of tables in the header is 1, but 3 pairs play at 2; with an odd "
         "number of pairs the table at which a pair sits out counts: add it to every round, with "
         "that pair and a 0 as its pairs and a board group (0 for none), and count it here",
         ""},
        {"an odd number of pairs without the sit-out's table in the rounds",
         odd_header + "2-3 B\n3-1 C\n1-2 A\n",
         "line 2: round 1 has only 3 fields, expected 6: a North-South pair, an East-West pair "
         "and a board group for every table; with an odd number of pairs that includes the table "
         "at which a pair sits out: add it, with that pair and a 0 as its pairs and a board group "
         "(0 for none)",
         three_counts},
        // What the input holds reaches the terminal printable.
        {"a title sequence in the header", "4 2 3 \x1b]0;owned\x07 0\n" + good_rounds,
         "line 1: the header holds '\\x1b]0;owned\\x07', expected five numbers", ""},
        {"a screen clear where a pair belongs", header + "1-\x1b[2J\x1b[H A 3-4 B\n" + good_rounds,
         "line 2: table 1 holds '\\x1b[2J\\x1b[H' where a pair number belongs"},
        {"a C1 control and UTF-8 for a board group",
         header + "1-2 \x9b\xc3\xa4 3-4 B\n" + good_rounds,
         "line 2: board group '\\x9b\\xc3\\xa4' at table 1 is neither a number nor a capital "
         "letter"},
        {"NUL bytes for a board group",
         header + "1-2 A 3-4 B\n1-3 B 4-2 " + std::string(2, '\0') + "\n1-4 C 2-3 A\n",
         "line 3: board group '\\x00\\x00' at table 2 is neither a number nor a capital letter"},
        {"at most 20 bytes of a field", header + "1-2 A 3-4 " + std::string(25, '\x1b') + "\n",
         "line 2: board group '" + repeated("\\x1b", 20) +
             "' at table 2 is neither a number nor a capital letter"},
        // The longest line is 1 MiB; the comment of a line counts.
        {"a round line one byte longer than 1 MiB",
         header + "1-2 A 3-4 B\n1-3 B 4-2 C #" + std::string(1048576 - 12, 'x') + "\n",
         "line 3: the line is longer than 1048576 bytes, the longest movetext reads"},
        {"a header one byte longer than 1 MiB",
         "4 2 3 3 0" + std::string(1048576 - 8, ' ') + "\n" + good_rounds,
         "line 1: the line is longer than 1048576 bytes, the longest movetext reads", ""},
    };
    const std::string earlier = "an earlier movement file, to be kept byte for byte\n";
    for (const refusal& each : refusals) {
        SCOPED_TRACE(each.row);
        scratch_directory work;
        write_file(work.file("bad.asc"), each.text);
        write_file(work.file("brip0203.fr"), earlier);
        program_result result = run_movetext({"bad.asc"}, work.path());
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, each.counts.empty()
                                  ? ""
                                  : "movetext: " + each.counts +
                                        "\n\nmovetext: Reading from file 'bad.asc'\n\n");
        EXPECT_EQ(result.err, "movetext: File 'bad.asc' " + each.err + "\n");
        EXPECT_EQ(file_names(work.path()), (std::set<std::string>{"bad.asc", "brip0203.fr"}));
        EXPECT_EQ(read_file(work.file("brip0203.fr")), earlier);
    }
}

TEST(movetext_program, refuses_a_text_file_it_cannot_open) {
    scratch_directory work;
    program_result result = run_movetext({"none.asc"}, work.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "movetext: Unable to open file 'none.asc' for read\n");
    EXPECT_TRUE(file_names(work.path()).empty());
}

// A name of the command line is shown printable in every message, as the
// fields of a text file are.
TEST(movetext_program, shows_the_names_it_was_given_printable) {
    struct named {
        const char* row;
        std::vector<std::string> arguments;
        std::string content;  // of the last argument, which is missing when empty
        std::string out;
        std::string err;
    };
    const named runs[] = {
        {"a text file whose name sets the terminal's title",
         {"\x1b]0;owned\x07.asc"},
         "4 2 3 3 0\n",
         "movetext: 4 pairs with 3 rounds 2 tables\n\n"
         "movetext: Reading from file '\\x1b]0;owned\\x07.asc'\n\n",
         "movetext: File '\\x1b]0;owned\\x07.asc' line 1: the file ends after 0 of the 3 rounds "
         "the header gives\n"},
        {"a missing text file whose name clears the screen",
         {"\x1b[2J.asc"},
         "",
         "",
         "movetext: Unable to open file '\\x1b[2J.asc' for read\n"},
        {"a missing movement file",
         {"-p4", "-r3", "\x1b[2J.fr"},
         "",
         "",
         "movetext: Unable to open file '\\x1b[2J.fr' for read\n"},
        {"a movement file too short",
         {"-p4", "-r3", "\x1b[2J.fr"},
         four_pairs_file.substr(0, 50),
         "",
         "movetext: Unable to read correctly from file '\\x1b[2J.fr'\n"},
        {"a movement file too long",
         {"-p4", "-r3", "\x1b[2J.fr"},
         four_pairs_file + four_pairs_file.substr(0, 20),
         "",
         "movetext: Bad size of file '\\x1b[2J.fr': 80 bytes, expected 60 for 2 tables and 3 "
         "rounds\n"},
        {"a movement file with an empty table",
         {"-p4", "-r3", "\x1b[2J.fr"},
         four_pairs_file.substr(0, 30) + std::string(10, '\0') + four_pairs_file.substr(40),
         "",
         "movetext: Bad pair in file '\\x1b[2J.fr' t=2 r=1 p=0\n"},
        {"a movement file seating a pair twice",
         {"-p4", "-r3", "\x1b[2J.fr"},
         four_pairs_file.substr(0, 40) + table_record(3, 1, 2) + four_pairs_file.substr(50),
         "",
         "movetext: Pair 1 is seated twice in round 2 of file '\\x1b[2J.fr', at tables 1 and 2\n"},
        {"a UTF-8 name, byte by byte",
         {"M\xc3\xbcller.asc"},
         "",
         "",
         "movetext: Unable to open file 'M\\xc3\\xbcller.asc' for read\n"},
        {"a backslash as it is",
         {"a\\b.asc"},
         "",
         "",
         "movetext: Unable to open file 'a\\b.asc' for read\n"},
    };
    for (const named& each : runs) {
        SCOPED_TRACE(each.row);
        scratch_directory work;
        if (!each.content.empty()) {
            write_file(work.file(each.arguments.back()), each.content);
        }
        program_result result = run_movetext(each.arguments, work.path());
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, each.out);
        EXPECT_EQ(result.err, each.err);
    }
}

// The movement file of the Mitchell movements, worked out from their rule:
// at table t in round r North-South pair t plays East-West pair 8 + (t - r)
// mod 7 and board set 1 + (t + r - 2) mod 7. With 13 pairs, pair 14 is the
// sit-out pair, and the file is the same.
std::string mitchell_movement_file() {
    std::string file;
    for (int t = 1; t <= 7; ++t) {
        for (int r = 1; r <= 7; ++r) {
            file += table_record(1 + (t + r - 2) % 7, t, 8 + (t - r + 7) % 7);
        }
    }
    return file;
}

// A Mitchell's report, as its comment in tests/movements works it out: the
// cells of two North-South pairs, of two East-West pairs, and of a
// North-South and an East-West pair (both ways); the badness line; the
// plays of each board set.
struct mitchell_figures {
    int pairs;
    const char* north_south_cell;
    const char* east_west_cell;
    const char* across_cell;
    const char* badness;
    const char* usage;
};

// A pair number as the report prints it, "%02d".
std::string two_digits(int n) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", n);
    return digits;
}

std::string mitchell_report(const mitchell_figures& m) {
    std::string report = "P.";
    for (int k = 1; k <= m.pairs; ++k) {
        report += "    ";
        report += two_digits(k);
    }
    report += "\n";
    for (int u = 1; u <= m.pairs; ++u) {
        report += two_digits(u) + " ";
        for (int f = 1; f <= m.pairs; ++f) {
            const char* cell = (u <= 7) != (f <= 7) ? m.across_cell
                               : u <= 7             ? m.north_south_cell
                                                    : m.east_west_cell;
            report += f == u ? "      " : cell;
        }
        report += "\n";
    }
    return report + "\nFor " + std::to_string(m.pairs) +
           " pairs and 07 rounds the averaged badness is " + m.badness +
           "\n\nB.  1  2  3  4  5  6  7\n  " + m.usage + "\n\n";
}

TEST(movetext_program, measures_the_hand_written_mitchell_movements) {
    struct mitchell_case {
        const char* file;
        mitchell_figures figures;
        const char* card_badness;  // as pscards prints it
    };
    const mitchell_case cases[] = {
        {"mitchell-14-pairs.asc",
         {14, " 00/07", " 00/07", " 06/00", "    42.00", " 14 14 14 14 14 14 14"},
         "     42.0000"},
        {"mitchell-13-pairs.asc",
         {13, " 00/05", " 00/07", " 05/00", "    29.62", " 12 12 12 12 12 12 12"},
         "     29.6154"},
    };
    for (const mitchell_case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string pairs = "-p" + std::to_string(c.figures.pairs);
        scratch_directory work;
        write_file(work.file(c.file), hand_written_movement(c.file));
        program_result result = run_movetext({c.file}, work.path());
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, "movetext: " + std::to_string(c.figures.pairs) +
                                  " pairs with 7 rounds 7 tables\n\nmovetext: Reading from file '" +
                                  std::string(c.file) + "'\n\n" + mitchell_report(c.figures) +
                                  "movetext: Writing to file 'brip0707.fr'\n\n");
        EXPECT_TRUE(read_file(work.file("brip0707.fr")) == mitchell_movement_file());

        // Back to the text: the hand-written rounds, without their comments.
        program_result text = run_movetext({pairs, "-r7", "brip0707.fr"}, work.path());
        EXPECT_EQ(text.status, 0);
        EXPECT_EQ(text.err, "");
        EXPECT_EQ(text.out, without_comments(hand_written_movement(c.file)));

        // The card programs read the file and measure it alike; pair 1 is the
        // lowest of the seven pairs that stay.
        write_file(work.file("brip0707.tue"), read_file(work.file("brip0707.fr")));
        program_result cards = run_program(pscards_path(), {pairs, "-r7"}, work.path());
        EXPECT_EQ(cards.status, 0);
        EXPECT_NE(cards.out.find("\n\nAveraged badness=" + std::string(c.card_badness) + "\n\n"),
                  std::string::npos)
            << cards.out;
        EXPECT_NE(cards.out.find("Director = 1\n"), std::string::npos) << cards.out;
    }
}

const std::string balanced_description =
    "1 8 1 1\n"
    "2 6 3 4\n"
    "3 7 2 6\n"
    "4 4 5 7\n"
    "8 NS\n";

TEST(movetext_program, the_hand_written_balanced_movement_is_the_one_movegen_makes) {
    scratch_directory generated;
    write_file(generated.file("fair04.txt"), balanced_description);
    program_result made = run_program(movegen_path(), {"-p8", "-b7"}, generated.path());
    ASSERT_EQ(made.status, 0);
    EXPECT_EQ(made.err, "");

    scratch_directory work;
    write_file(work.file("balanced-8-pairs.asc"), hand_written_movement("balanced-8-pairs.asc"));
    program_result result = run_movetext({"balanced-8-pairs.asc"}, work.path());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_NE(result.out.find("\nFor 08 pairs and 07 rounds the averaged badness is      0.00\n\n"
                              "B.  1  2  3  4  5  6  7\n    8  8  8  8  8  8  8\n\n"
                              "movetext: Writing to file 'brip0407.fr'\n\n"),
              std::string::npos)
        << result.out;
    EXPECT_TRUE(read_file(work.file("brip0407.fr")) == read_file(generated.file("brip0407.fr")));
    EXPECT_EQ(analysis_report_of(result.out), analysis_report_of(made.out));

    // Every pair plays every board set once, so in the six rounds in which
    // u does not meet F, F plays u's board set six times; a badness of 0
    // splits them three and three in every cell.
    std::string matrix = "P.    01    02    03    04    05    06    07    08\n";
    for (int u = 1; u <= 8; ++u) {
        matrix += two_digits(u) + " ";
        for (int f = 1; f <= 8; ++f) {
            matrix += f == u ? "      " : " 03/03";
        }
        matrix += "\n";
    }
    EXPECT_EQ(analysis_report_of(result.out).substr(0, matrix.size()), matrix);

    program_result text = run_movetext({"-p8", "brip0407.fr"}, work.path());
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(text.out, without_comments(hand_written_movement("balanced-8-pairs.asc")));
}

// The lines the checks write, each headed by the program's name.
std::string findings_of(const std::vector<std::string>& lines) {
    std::string findings;
    for (const std::string& line : lines) {
        findings += "movetext: " + line + "\n";
    }
    return findings;
}

// A text movement the checks find fault with is still converted: the
// findings go to the error stream as warnings, between the count line and
// the report (where movegen prints its own), the status stays 0 and the
// movement file is written. Each case's findings are worked out by hand,
// round by round, pair by pair, as the checks go.
TEST(movetext_program, warns_of_what_the_checks_find_and_still_writes_the_movement_file) {
    struct warned {
        const char* row;
        std::string text;
        std::string findings;
        std::string count_line;
        std::string movement_name;
        std::string movement_file;  // table 1 round by round, then table 2, ...
    };
    const warned cases[] = {
        // Pairs 1 and 2 meet in both rounds; pair 5 plays group C at table 3
        // and again at table 2. Each reports in each of the two rounds.
        {"a pair meeting another twice and one playing a board set again",
         " 6  3  2  3 0\n"
         " 1- 2 A  3- 4 B  5- 6 C\n"
         " 1- 2 B  3- 5 C  4- 6 A\n",
         findings_of({"pair 01/01, playing multiple times versus 02",
                      "pair 02/01, playing multiple times versus 01",
                      "pair 05/01, playing again board set 03 i= 2",
                      "pair 01/02, playing multiple times versus 02",
                      "pair 02/02, playing multiple times versus 01",
                      "pair 05/02, playing again board set 03 i= 1"}),
         "6 pairs with 2 rounds 3 tables", "brip0302.fr",
         table_record(1, 1, 2) + table_record(2, 1, 2) + table_record(2, 3, 4) +
             table_record(3, 3, 5) + table_record(3, 5, 6) + table_record(1, 4, 6)},
        // Both tables share group A: each pair finds the two pairs of the
        // other table playing its set.
        {"two tables sharing their boards",
         " 4  2  1  1 0\n"
         " 1- 2 A  3- 4 A\n",
         findings_of({"pair 01/01, playing board set 01 same round",
                      "pair 01/01, playing board set 01 same round",
                      "pair 02/01, playing board set 01 same round",
                      "pair 02/01, playing board set 01 same round",
                      "pair 03/01, playing board set 01 same round",
                      "pair 03/01, playing board set 01 same round",
                      "pair 04/01, playing board set 01 same round",
                      "pair 04/01, playing board set 01 same round"}),
         "4 pairs with 1 rounds 2 tables", "brip0201.fr",
         table_record(1, 1, 2) + table_record(1, 3, 4)},
        {"a pair sitting out at a board set it plays in another round", three_pairs_text,
         three_pairs_findings, "3 pairs with 3 rounds 2 tables", "brip0203.fr", three_pairs_file},
        // Without a group at the sit-out's table in round 1, pair 1 and the
        // sit-out pair have no board set then, and pair 1 no longer plays
        // set 1 twice; pairs 2 and 3 replay their sets as before.
        {"the sit-out's table without a board group",
         " 3  2  3  3 0\n 0- 1 0  2- 3 B\n" + three_pairs_text.substr(30),
         findings_of({"missing board set for pair 01 round 01",
                      "pair 02/01, playing again board set 02 i= 2",
                      "missing board set for pair 04 round 01",
                      "pair 02/02, playing again board set 02 i= 1",
                      "pair 03/02, playing again board set 03 i= 3",
                      "pair 03/03, playing again board set 03 i= 2"}),
         "3 pairs with 3 rounds 2 tables", "brip0203.fr",
         table_record(0, 4, 1) + three_pairs_file.substr(10)},
    };
    for (const warned& each : cases) {
        SCOPED_TRACE(each.row);
        scratch_directory work;
        write_file(work.file("warned.asc"), each.text);
        program_result result = run_movetext({"warned.asc"}, work.path());
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, each.findings);
        const std::string first_lines =
            "movetext: " + each.count_line + "\n\nmovetext: Reading from file 'warned.asc'\n\n";
        EXPECT_TRUE(result.out.starts_with(first_lines)) << result.out;
        EXPECT_TRUE(
            result.out.ends_with("movetext: Writing to file '" + each.movement_name + "'\n\n"))
            << result.out;
        EXPECT_EQ(file_names(work.path()),
                  (std::set<std::string>{"warned.asc", each.movement_name}));
        EXPECT_TRUE(read_file(work.file(each.movement_name)) == each.movement_file);

        // In one log the findings stand right after the count line.
        scratch_directory merged_work;
        write_file(merged_work.file("warned.asc"), each.text);
        run_options merged;
        merged.error_stream_merged = true;
        program_result log = run_movetext({"warned.asc"}, merged_work.path(), merged);
        EXPECT_EQ(log.status, 0);
        std::size_t report = result.out.find("P.  ");
        ASSERT_NE(report, std::string::npos) << result.out;
        EXPECT_EQ(log.out,
                  result.out.substr(0, report) + each.findings + result.out.substr(report));
    }
}

TEST(movetext_program, finds_nothing_in_the_hand_written_movements) {
    for (const char* name :
         {"balanced-8-pairs.asc", "mitchell-14-pairs.asc", "mitchell-13-pairs.asc"}) {
        SCOPED_TRACE(name);
        scratch_directory work;
        write_file(work.file(name), hand_written_movement(name));
        program_result result = run_movetext({name}, work.path());
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
    }
}

// Seven pairs and their sit-out pair 8, which stays at table 1; every other
// pair moves on a seat a round.
const std::string seven_pairs_description =
    "1 8 1 1\n"
    "2 2 4 3\n"
    "3 3 7 5\n"
    "4 5 6 2\n"
    "8 NS\n";

// movegen's findings as movetext writes them for the same movement: the
// lines under movetext's name while there are at most 100 of them, and
// beyond, the first 100 and then their number and a line a kind, here the
// two kinds the cases hold.
std::string movetext_findings_of(const std::string& movegen_findings) {
    std::vector<std::string> lines = lines_of(movegen_findings);
    std::string findings;
    for (std::size_t k = 0; k < lines.size() && k < 100; ++k) {
        EXPECT_TRUE(lines[k].starts_with("movegen: ")) << lines[k];
        findings += "movetext: " + lines[k].substr(9) + "\n";
    }
    if (lines.size() <= 100) {
        return findings;
    }
    auto of_kind = [&](const std::string& words) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(words) != std::string::npos;
        });
    };
    auto again = of_kind(", playing again board set ");
    auto same_round = of_kind(" same round");
    EXPECT_EQ(static_cast<std::size_t>(again + same_round), lines.size())
        << "findings of other kinds";
    findings += "movetext: " + std::to_string(lines.size()) +
                " check findings in all, the first 100 above, by kind:\n";
    if (again > 0) {
        findings += "movetext: " + std::to_string(again) + " playing again board set\n";
    }
    if (same_round > 0) {
        findings += "movetext: " + std::to_string(same_round) + " playing board set same round\n";
    }
    return findings;
}

// A movement that movegen makes and checks, taken to the text format and
// read back: movetext finds the same in the movement file and in the text,
// line for line up to a flood, and the merged log has the findings right
// before the report, as movegen's has, and right before the text.
TEST(movetext_program, finds_in_a_movement_what_movegen_finds_in_the_same_movement) {
    struct generated {
        const char* row;
        std::string description;
        std::vector<std::string> switches;  // for movegen and for movetext's way out
        std::string movement_name;
        std::vector<std::string> findings_hold;  // what movegen's findings must hold
        bool flood;                              // more than 100 findings
    };
    const generated cases[] = {
        // Rounds 8 and 9 seat the pairs and the board sets as rounds 1 and 2.
        {"seven pairs in nine rounds: every pair meets two pairs again and plays two sets again",
         seven_pairs_description,
         {"-p7", "-r9", "-b7"},
         "brip0409.fr",
         {"movegen: pair 01/01, playing multiple times versus 08\n",
          "movegen: pair 01/01, playing again board set 01 i= 8\n"},
         false},
        // Three board sets at four tables: two tables share a set every round.
        {"eight pairs on three board sets",
         balanced_description,
         {"-p8", "-r7", "-b3"},
         "brip0407.fr",
         {"same round\n", ", playing again board set "},
         true},
    };
    for (const generated& each : cases) {
        SCOPED_TRACE(each.row);
        scratch_directory made;
        write_file(made.file("given.txt"), each.description);
        std::vector<std::string> movegen_arguments = each.switches;
        movegen_arguments.push_back("given.txt");
        program_result by_movegen = run_program(movegen_path(), movegen_arguments, made.path());
        ASSERT_EQ(by_movegen.status, 0);
        for (const std::string& held : each.findings_hold) {
            EXPECT_NE(by_movegen.err.find(held), std::string::npos) << by_movegen.err;
        }
        EXPECT_EQ(lines_of(by_movegen.err).size() > 100, each.flood);
        const std::string findings = movetext_findings_of(by_movegen.err);

        std::vector<std::string> text_arguments = {each.switches[0], each.switches[1],
                                                   each.movement_name};
        program_result text = run_movetext(text_arguments, made.path());
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(text.err, findings);

        scratch_directory back;
        write_file(back.file("given.asc"), text.out);
        program_result by_movetext = run_movetext({"given.asc"}, back.path());
        EXPECT_EQ(by_movetext.status, 0);
        EXPECT_EQ(by_movetext.err, findings);
        EXPECT_TRUE(read_file(back.file(each.movement_name)) ==
                    read_file(made.file(each.movement_name)));

        run_options merged;
        merged.error_stream_merged = true;
        program_result movegen_log =
            run_program(movegen_path(), movegen_arguments, made.path(), merged);
        program_result movetext_log = run_movetext({"given.asc"}, back.path(), merged);
        program_result text_log = run_movetext(text_arguments, made.path(), merged);
        EXPECT_NE(movegen_log.out.find(by_movegen.err + "P.  "), std::string::npos);
        EXPECT_NE(movetext_log.out.find(by_movetext.err + "P.  "), std::string::npos);
        EXPECT_EQ(text_log.out, findings + text.out);
    }
}

// The round robin of 254 pairs in 255 rounds with board set 1 at every table
// in every round, as a movement file: rounds 254 and 255 seat the pairs as
// rounds 1 and 2 do. So every pair meets its opponents of rounds 1 and 2
// again, one line in each of the four rounds: 4 x 254 lines. Every pair plays
// set 1 in all 255 rounds, 254 lines a cell: 254 x 255 x 254. And in every
// round each pair finds the 252 pairs of the other 126 tables playing its
// set: 254 x 255 x 252. Pair 1 opens round 1 at table 1 against pair 254,
// whom it meets again in round 254, then plays set 1 again in rounds 2 on.
const std::string flood_findings = [] {
    std::string findings = "movetext: pair 01/01, playing multiple times versus 254\n";
    for (int i = 2; i <= 100; ++i) {
        findings +=
            "movetext: pair 01/01, playing again board set 01 i=" + std::string(i < 10 ? " " : "") +
            std::to_string(i) + "\n";
    }
    return findings +
           "movetext: 32774636 check findings in all, the first 100 above, by kind:\n"
           "movetext: 1016 playing multiple times versus\n"
           "movetext: 16451580 playing again board set\n"
           "movetext: 16322040 playing board set same round\n";
}();

// A flood of findings, some 1.7 GB as lines, is summed up in a few kilobytes,
// from the movement file and from its text alike; the text and the report
// are as they would be without it. (Two runs only: each one checks the
// flood, which takes the sanitized build a second.)
TEST(movetext_program, sums_up_a_flood_of_findings_by_kind) {
    ASSERT_EQ(1016 + 16451580 + 16322040, 32774636);
    scratch_directory work;
    write_file(work.file("brip127255.tue"),
               round_robin_movement_file(254, 255, [](int, int) { return 1; }));
    program_result text = run_movetext({"-p254", "-r255"}, work.path());
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.err, flood_findings);
    std::vector<std::string> text_lines = lines_of(text.out);
    ASSERT_EQ(text_lines.size(), 256U);
    EXPECT_EQ(text_lines[0], "254 127 255  1 0");

    // In one log the findings stand right after the count line and the
    // "Reading from file" line, before the report.
    scratch_directory back;
    write_file(back.file("flood.asc"), text.out);
    run_options merged;
    merged.error_stream_merged = true;
    program_result log = run_movetext({"flood.asc"}, back.path(), merged);
    EXPECT_EQ(log.status, 0);
    const std::string first_lines =
        "movetext: 254 pairs with 255 rounds 127 tables\n\n"
        "movetext: Reading from file 'flood.asc'\n\n";
    EXPECT_EQ(log.out.substr(0, first_lines.size() + flood_findings.size() + 4),
              first_lines + flood_findings + "P.  ");
    EXPECT_TRUE(read_file(back.file("brip127255.fr")) == read_file(work.file("brip127255.tue")));
    // Set 1 is played at 127 tables in each of the 255 rounds, twice a table.
    EXPECT_NE(log.out.find("\nB.  1\n   64770\n"), std::string::npos);
    EXPECT_TRUE(log.out.ends_with("movetext: Writing to file 'brip127255.fr'\n\n"));
}
}  // namespace
