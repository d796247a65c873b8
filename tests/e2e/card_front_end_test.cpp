// The card programs from the command line to the Director line: the count
// line, the movement file, the analysis report, and every refusal on the way.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "movement_records.h"
#include "program_run.h"

namespace {

const std::string four_pairs = four_pair_movement_file();

// Its meeting matrix, worked out by hand; the squares add up to 6 over 12.
const std::string four_pairs_matrix =
    "P.    01    02    03    04\n"
    "01        01/00 01/00 01/00\n"
    "02  01/01       00/01 --/--\n"
    "03  01/01 --/--       00/01\n"
    "04  01/01 00/01 --/--      \n";

const std::string four_pairs_usage = "B.  1  2  3\n    4  4  4\n\n";

struct card_program {
    const char* name;
    std::string path;
    std::string badness_line;          // for the four pairs
    std::string sit_out_badness_line;  // for three of them and the sit-out pair
};

std::vector<card_program> card_programs() {
    return {
        {"pscards", pscards_path(), "\n\nAveraged badness=      0.5000\n\n",
         "\n\nAveraged badness=      0.6667\n\n"},
        {"texcards", texcards_path(),
         "\n\nFor 04 pairs and 03 rounds the averaged badness is      0.50\n\n",
         "\n\nFor 03 pairs and 03 rounds the averaged badness is      0.67\n\n"},
        // pdfcards prints pscards' report.
        {"pdfcards", pdfcards_path(), "\n\nAveraged badness=      0.5000\n\n",
         "\n\nAveraged badness=      0.6667\n\n"},
    };
}

TEST(card_front_end, reports_the_movement_and_names_the_director) {
    for (const card_program& program : card_programs()) {
        SCOPED_TRACE(program.name);
        scratch_directory work;
        write_file(work.file("four.tue"), four_pairs);
        program_result result = run_program(program.path, {"-p4", "-r3", "four.tue"}, work.path());
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, std::string(program.name) + ": 4 pairs with 3 rounds\n\n" +
                                  four_pairs_matrix + program.badness_line + four_pairs_usage +
                                  "Director = 1\n");
    }
}

// The same file read as three pairs, pair 4 being their sit-out pair: pair 3
// sits out round 1, pair 2 round 2 and pair 1 round 3. Worked out by hand
// from the plays of the real pairs alone: pair 1 plays set 1 North-South and
// set 2 North-South, pair 2 set 1 East-West and set 1 North-South, pair 3 set
// 2 East-West and set 1 East-West. Row 1, column 3: in round 1 pair 1 plays
// set 1 North-South, which pair 3 plays East-West in round 3 (a = 1). The
// squares add up to 4, over 3 x 2 cells. Set 3 is played only against the
// sit-out pair.
const std::string three_pairs_matrix =
    "P.    01    02    03\n"
    "01        --/-- 01/00\n"
    "02  00/01       00/01\n"
    "03  01/00 --/--      \n";

TEST(card_front_end, reports_three_pairs_and_their_sit_out_pair_on_real_plays_only) {
    for (const card_program& program : card_programs()) {
        SCOPED_TRACE(program.name);
        scratch_directory work;
        write_file(work.file("brip0203.tue"), four_pairs);
        program_result result = run_program(program.path, {"-p3"}, work.path());
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        // Pair 1 never leaves table 1; the sit-out pair 4 is no Director.
        EXPECT_EQ(result.out, std::string(program.name) + ": 3 pairs with 3 rounds\n\n" +
                                  three_pairs_matrix + program.sit_out_badness_line +
                                  "B.  1  2  3\n    4  2  0\n\nDirector = 1\n");
    }
}

TEST(card_front_end, reads_the_default_name_built_from_tables_and_rounds) {
    for (const card_program& program : card_programs()) {
        SCOPED_TRACE(program.name);
        scratch_directory work;
        write_file(work.file("brip0203.tue"), four_pairs);
        program_result result = run_program(program.path, {"-r7", "-p4", "-r3"}, work.path());
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_NE(result.out.find("Director = 1\n"), std::string::npos);
    }
}

struct refusal {
    const char* row;
    std::vector<std::string> arguments;
    std::string input;  // written as in.tue when not empty
    std::string out;    // after the program name
    std::string err;    // after the program name, when it has one
};

TEST(card_front_end, refuses_bad_counts_and_bad_movement_files) {
    const std::string counted = ": 4 pairs with 3 rounds\n\n";
    const refusal cases[] = {
        {"one pair", {"-p1"}, "", "", ": Bad number of pairs 1, expected 2 to 255\n"},
        {"256 pairs", {"-p256"}, "", "", ": Bad number of pairs 256, expected 2 to 255\n"},
        {"255 pairs",
         {"-p255"},
         "",
         "",
         ": Bad number of pairs 255, expected at most 253 when odd: the sit-out pair would be "
         "pair 256\n"},
        {"the sit-out pair at the extra table",
         {"-p3", "+4", "-r3", "in.tue"},
         four_pairs,
         "",
         ": Bad extra-table pair 4: it is the sit-out pair of 3 pairs and plays no game\n"},
        {"huge pairs are shown as written",
         {"-p4294967298"},
         "",
         "",
         ": Bad number of pairs 4294967298, expected 2 to 255\n"},
        {"no rounds", {"-r0"}, "", "", ": Bad number of rounds 0, expected 1 to 255\n"},
        {"256 rounds", {"-r256"}, "", "", ": Bad number of rounds 256, expected 1 to 255\n"},
        {"missing default file",
         {},
         "",
         ": 14 pairs with 13 rounds\n\n",
         ": Unable to open file 'brip0713.tue' for read\n"},
        {"missing named file",
         {"-p4", "-r3", "none.tue"},
         "",
         counted,
         ": Unable to open file 'none.tue' for read\n"},
        {"short file",
         {"-p4", "-r3", "in.tue"},
         four_pairs.substr(0, 59),
         counted,
         ": Unable to read correctly from file 'in.tue'\n"},
        {"empty table",
         {"-p4", "-r3", "in.tue"},
         four_pairs.substr(0, 40) + std::string(20, '\0'),
         counted,
         ": Bad pair in file 'in.tue' t=2 r=2 p=0\n"},
        {"bad versus",
         {"-p4", "-r3", "in.tue"},
         four_pairs.substr(0, 10) + table_record(2, 1, 5) + four_pairs.substr(20),
         counted,
         ": Bad versus in file 'in.tue' t=1 r=2 p=1\n"},
        // Table 1 of the four-pair file, the whole file for one table.
        {"too few pairs for the file",
         {"-p2", "-r3", "in.tue"},
         four_pairs.substr(0, 30),
         ": 2 pairs with 3 rounds\n\n",
         ": Bad versus in file 'in.tue' t=1 r=2 p=1\n"},
    };
    for (const card_program& program : card_programs()) {
        for (const refusal& c : cases) {
            SCOPED_TRACE(std::string(program.name) + ": " + c.row);
            scratch_directory work;
            std::map<std::string, std::string> before;
            if (!c.input.empty()) {
                write_file(work.file("in.tue"), c.input);
                before["in.tue"] = c.input;
            }
            program_result result = run_program(program.path, c.arguments, work.path());
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.out, c.out.empty() ? "" : program.name + c.out);
            EXPECT_EQ(result.err, program.name + c.err);
            EXPECT_EQ(directory_files(work.path()), before);
        }
    }
}

TEST(card_front_end, heads_its_messages_with_the_name_after_the_last_slash) {
    for (const card_program& program : card_programs()) {
        SCOPED_TRACE(program.name);
        scratch_directory work;
        run_options trailing_slash;
        trailing_slash.argument0 = "/opt/bridge/";
        program_result result = run_program(program.path, {"-p1"}, work.path(), trailing_slash);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, ": Bad number of pairs 1, expected 2 to 255\n");
        run_options plain;
        plain.argument0 = "cards\\v2";
        result = run_program(program.path, {"-p1"}, work.path(), plain);
        EXPECT_EQ(result.err, "cards\\v2: Bad number of pairs 1, expected 2 to 255\n");
    }
}

}  // namespace
