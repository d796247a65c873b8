// movegen run as a tournament director runs it: from the command line to the
// movement file, with every refusal on the way, and the card programs reading
// its file back.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "example_movement.h"
#include "fourteen_pairs.h"
#include "program_run.h"

namespace {

using namespace std::string_literals;

// What -p8 prints first. A run whose description cannot be opened prints nothing more on standard
// output, and a run refused while reading stops at this plus the reading line below.
const std::string counted_8 = "movegen: 8 pairs with 7 rounds 4 tables\n\n";
const std::string reading_fair04 = "movegen: Reading from file 'fair04.txt'\n\n";
// The three bytes of a UTF-8 byte-order mark. The bad rows put it on later lines and twice at the
// start, where it has to count as part of a field and so break the number.
const std::string byte_order_mark = "\xEF\xBB\xBF";

// Directory holds the description and receives the movement file, so the tests can use bare names
// such as 'fair04.txt'. Options change how the program is started: its argument 0, a file size
// limit, or running without privileges.
program_result run_movegen(const std::vector<std::string>& arguments, const std::string& directory,
                           const run_options& options = {}) {
    return run_program(movegen_path(), arguments, directory, options);
}

// The record of table t in round r of a movement file, as the board set and
// the North-South and East-West pairs; all -1 when the file is too short.
seated_table record_at(const std::string& file, int rounds, int t, int r) {
    // Records are 10 bytes long and stored table by table, with a table's rounds side by side.
    // With 7 rounds, table 2 round 3 is record 7 + 2 = 9 and starts at byte 90. A wrong rounds
    // value silently reads another table's record.
    std::size_t at = 10 * static_cast<std::size_t>((t - 1) * rounds + (r - 1));
    if (file.size() < at + 10) {
        // No real record holds -1, so a short file shows up as a mismatch in the caller's
        // comparison instead of a read past the end.
        return {-1, -1, -1};
    }
    // The cast keeps bytes above 127 positive where char is signed; pairs and board sets may go up
    // to 255.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(file[at + i]); };
    // The order here is that of seated_table, North-South, East-West, board set, which is not the
    // order of the bytes in the record.
    return {byte(2), byte(4), byte(1)};
}

// Comparing texts such as "2-7 set 10" lets a failed expectation print both seatings in readable
// form.
std::string record_text(seated_table seated) {
    return std::to_string(seated.north_south) + "-" + std::to_string(seated.east_west) + " set " +
           std::to_string(seated.board_set);
}

bool starts_with(const std::string& text, const std::string& head) {
    // compare cuts the range to the length of text, so a text shorter than head is simply unequal
    // and nothing is thrown.
    return text.compare(0, head.size(), head) == 0;
}

bool ends_with(const std::string& text, const std::string& tail) {
    // The length has to be tested first: with a longer tail the unsigned subtraction would wrap,
    // and compare would throw for a position past the end.
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The meeting matrix of a report: from its "P." line to the empty line after
// its last row.
std::string meeting_matrix(const std::string& out) {
    std::size_t start = out.find("P.");
    if (start == std::string::npos) {
        return "";
    }
    // The + 1 keeps the newline of the last row. If no empty line follows, npos + 1 wraps to 0 and
    // the count becomes huge for a start above 0, so the rest of the text is returned.
    return out.substr(start, out.find("\n\n", start) + 1 - start);
}

// Comparing the complete set of names catches a left-over temporary file as well as a missing or
// misnamed movement file.
std::set<std::string> file_names(const std::string& directory) {
    std::set<std::string> names;
    for (const auto& [name, content] : directory_files(directory)) {
        names.insert(name);
    }
    return names;
}

TEST(movegen_program, makes_the_example_movement) {
    struct run {
        const char* row;
        std::vector<std::string> arguments;
        std::string description_name;
    };
    // Both rows ask for the same movement, so the checks below hold for both. The second also puts
    // the options in another order with the name between them.
    const run runs[] = {
        {"the default description name", {"-p8", "-b7"}, "fair04.txt"},
        {"a description named on the command line", {"-b7", "mine.txt", "-p8"}, "mine.txt"},
    };
    for (const run& each : runs) {
        SCOPED_TRACE(each.row);
        scratch_directory work;
        write_file(work.file(each.description_name), example_description);
        program_result result = run_movegen(each.arguments, work.path());
        EXPECT_EQ(result.status, 0);

        // The whole head is compared, so nothing may be printed between the reading line and the
        // first line of the matrix.
        EXPECT_TRUE(starts_with(
            result.out, counted_8 + "movegen: Reading from file '" + each.description_name +
                            "'\n\n" + "P.    01    02    03    04    05    06    07    08\n"))
            << result.out;
        // Searched for in the middle of the output because the badness figures that follow the
        // sentence are not checked here.
        EXPECT_NE(result.out.find("      \n\nFor 08 pairs and 07 rounds the averaged badness is "),
                  std::string::npos)
            << result.out;
        // Each of the seven board sets is played at four tables.
        EXPECT_TRUE(ends_with(result.out,
                              "\n\nB.  1  2  3  4  5  6  7\n    8  8  8  8  8  8  8\n\n"
                              "movegen: Writing to file 'brip0407.fr'\n\n"))
            << result.out;

        // The output name comes from the counts alone; no other file is left.
        EXPECT_EQ(file_names(work.path()),
                  (std::set<std::string>{each.description_name, "brip0407.fr"}));
        std::string file = read_file(work.file("brip0407.fr"));
        // 4 tables x 7 rounds x 10 bytes.
        EXPECT_EQ(file.size(), 280u);
        for (int t = 1; t <= 4; ++t) {
            for (int r = 1; r <= 7; ++r) {
                // example_movement is indexed by round first and table second, the other way round
                // from the file, and both indexes start at 0.
                EXPECT_EQ(record_text(record_at(file, 7, t, r)),
                          record_text(example_movement[r - 1][t - 1]))
                    << "table " << t << " round " << r;
            }
        }

        // The example repeats board sets: pair 1 plays set 1 in rounds 1, 5,
        // 6 and 7, and each of pairs 1 to 7 plays one set four times (12
        // lines each); pair 8 plays all seven. Nothing else is wrong.
        std::vector<std::string> findings = lines_of(result.err);
        // A line is printed for each ordered pair of rounds sharing a set, so a set played four
        // times gives 4 x 3 = 12 lines, and seven such pairs of players give 84.
        EXPECT_EQ(findings.size(), 84u);
        std::vector<std::string> pair_1;
        for (const std::string& line : findings) {
            EXPECT_NE(line.find(", playing again board set "), std::string::npos) << line;
            if (starts_with(line, "movegen: pair 01/")) {
                pair_1.push_back(line);
            }
        }
        std::vector<std::string> expected_pair_1;
        // Each entry is a round and the other rounds in which pair 1 meets the same set. Round 1
        // is named against 5, 6 and 7, and round 5 in turn against 1, 6 and 7.
        const std::pair<int, std::vector<int>> repeats[] = {
            {1, {5, 6, 7}}, {5, {1, 6, 7}}, {6, {1, 5, 7}}, {7, {1, 5, 6}}};
        for (const auto& [r, others] : repeats) {
            for (int i : others) {
                expected_pair_1.push_back("movegen: pair 01/0" + std::to_string(r) +
                                          ", playing again board set 01 i= " + std::to_string(i));
            }
        }
        // The vectors are compared in order, so the lines must come by round and, within a round,
        // by the other round.
        EXPECT_EQ(pair_1, expected_pair_1);
    }
}

// With no arguments the counts are 14 pairs, 13 rounds and 7 tables. The tables give the 07 in the
// description's name, and tables and rounds together give brip0713.fr.
TEST(movegen_program, writes_brip0713_from_fair07_without_arguments) {
    scratch_directory work;
    write_file(work.file("fair07.txt"), fourteen_pairs_7_sets_description);
    program_result result = run_movegen({}, work.path());
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(starts_with(result.out,
                            "movegen: 14 pairs with 13 rounds 7 tables\n\n"
                            "movegen: Reading from file 'fair07.txt'\n\n"))
        << result.out;
    // No -b: no board sets are listed.
    EXPECT_TRUE(ends_with(result.out, "\n\nB.\n  \n\nmovegen: Writing to file 'brip0713.fr'\n\n"))
        << result.out;
    EXPECT_EQ(file_names(work.path()), (std::set<std::string>{"fair07.txt", "brip0713.fr"}));

    std::string file = read_file(work.file("brip0713.fr"));
    // 7 tables x 13 rounds x 10 bytes. This is an ASSERT because a short file would make record_at
    // return -1 for the missing records and bury the real cause under failures from the loop.
    ASSERT_EQ(file.size(), 910u);
    std::map<std::pair<int, int>, int> meetings;
    for (int t = 1; t <= 7; ++t) {
        for (int r = 1; r <= 13; ++r) {
            SCOPED_TRACE("table " + std::to_string(t) + " round " + std::to_string(r));
            seated_table seated = record_at(file, 13, t, r);
            EXPECT_GE(seated.north_south, 1);
            EXPECT_LE(seated.north_south, 14);
            EXPECT_GE(seated.east_west, 1);
            EXPECT_LE(seated.east_west, 14);
            // The smaller number goes first, so 3 against 14 and 14 against 3 count as one meeting
            // whichever side they sit.
            ++meetings[{std::min(seated.north_south, seated.east_west),
                        std::max(seated.north_south, seated.east_west)}];
            if (t == 1) {
                // Pair 14 stays at table 1 for the whole movement, though it may change between
                // North-South and East-West.
                EXPECT_TRUE(seated.north_south == 14 || seated.east_west == 14);
            }
            // Round 1 as described; then every table wraps round to set 1.
            EXPECT_EQ(seated.board_set, r == 1 ? t : 1);
        }
    }
    // 14 x 13 / 2 = 91 different meetings, which is also 7 tables x 13 rounds. With the count of 1
    // checked below, everybody meets everybody exactly once.
    EXPECT_EQ(meetings.size(), 91u);
    for (const auto& [two, count] : meetings) {
        EXPECT_EQ(count, 1) << two.first << " and " << two.second;
    }

    // With every table on set 1 from round 2 on, the checks find only board
    // sets played again (pairs 14 and 1 start on set 1: 13 x 12 lines each;
    // the other twelve pairs 12 x 11 each) and board sets played at other
    // tables of the round (rounds 2 to 13: 12 pairs at other tables each).
    int again = 0;
    int same_round = 0;
    std::vector<std::string> findings = lines_of(result.err);
    for (const std::string& line : findings) {
        // The comparison adds 0 or 1. This finding goes on with a round number after "i=", so it
        // is searched for, while the other kind ends with the words compared below.
        again += line.find(", playing again board set 01 i=") != std::string::npos;
        same_round += ends_with(line, ", playing board set 01 same round");
    }
    // 312 + 1584 = 1896 lines, again one for each ordered pair of rounds.
    EXPECT_EQ(again, 2 * 13 * 12 + 12 * 12 * 11);
    // 14 pairs x 12 rounds x 12 pairs at other tables = 2016 lines.
    EXPECT_EQ(same_round, 14 * 12 * 12);
    // The two kinds must add up to all 3912 lines, so a finding of a third kind fails here.
    EXPECT_EQ(findings.size(), static_cast<std::size_t>(again + same_round));

    // The card programs read the file back under its own name, with their
    // defaults of 14 pairs and 13 rounds, and see the same meetings.
    struct card_program {
        // Serves as the trace label and as the program name expected at the head of its output.
        const char* name;
        std::string path;
    };
    const card_program card_programs[] = {{"pscards", pscards_path()},
                                          {"texcards", texcards_path()}};
    for (const card_program& program : card_programs) {
        SCOPED_TRACE(program.name);
        program_result read_back = run_program(program.path, {"brip0713.fr"}, work.path());
        EXPECT_EQ(read_back.status, 0);
        EXPECT_EQ(read_back.err, "");
        EXPECT_TRUE(
            starts_with(read_back.out, std::string(program.name) + ": 14 pairs with 13 rounds\n\n"))
            << read_back.out;
        EXPECT_NE(read_back.out.find("Director = 14\n"), std::string::npos) << read_back.out;
        // The card programs work the matrix out from the file, so equal text shows that the
        // records carry the same meetings as movegen's own report.
        EXPECT_EQ(meeting_matrix(read_back.out), meeting_matrix(result.out));
        // meeting_matrix returns an empty string when there is no matrix, and two empty strings
        // would pass the comparison above.
        EXPECT_NE(meeting_matrix(result.out), "");
    }
}

// No description is written, so each run stops at opening it. By then the count line is on
// standard output, and the error names the file chosen, which shows both results without making a
// movement.
TEST(movegen_program, builds_the_count_line_and_the_description_name_from_the_arguments) {
    struct row {
        const char* row;
        std::vector<std::string> arguments;
        std::string counts;
        std::string description_name;
    };
    // Tables are half the pairs, rounded up. Even pairs play one round fewer than their number,
    // and odd pairs play as many rounds as there are pairs: 16 and 15 both give 15. -p sets the
    // rounds anew, so -r10 counts only when it comes later. A bare -p changes nothing, which
    // leaves 16 to be taken as a file name, and the unknown -x is passed over without a message.
    const row rows[] = {
        {"no arguments", {}, "14 pairs with 13 rounds 7 tables", "fair07.txt"},
        {"-p16", {"-p16"}, "16 pairs with 15 rounds 8 tables", "fair08.txt"},
        {"-p15: one round more for the sit-out pair",
         {"-p15"},
         "15 pairs with 15 rounds 8 tables",
         "fair08.txt"},
        {"-p13", {"-p13"}, "13 pairs with 13 rounds 7 tables", "fair07.txt"},
        {"-r before -p", {"-r10", "-p16"}, "16 pairs with 15 rounds 8 tables", "fair08.txt"},
        {"-r after -p", {"-p16", "-r10"}, "16 pairs with 10 rounds 8 tables", "fair08.txt"},
        {"-p and its number apart", {"-p", "16"}, "14 pairs with 13 rounds 7 tables", "16"},
        {"the later of two names",
         {"-x", "a.txt", "b.txt"},
         "14 pairs with 13 rounds 7 tables",
         "b.txt"},
        {"+3 is a name", {"+3"}, "14 pairs with 13 rounds 7 tables", "+3"},
        {"a name that would set the terminal's title is shown escaped",
         {"\x1b]0;owned\x07.txt"},
         "14 pairs with 13 rounds 7 tables",
         "\\x1b]0;owned\\x07.txt"},
    };
    for (const row& each : rows) {
        SCOPED_TRACE(each.row);
        scratch_directory work;
        program_result result = run_movegen(each.arguments, work.path());
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "movegen: " + each.counts + "\n\n");
        EXPECT_EQ(result.err,
                  "movegen: Unable to open file '" + each.description_name + "' for read\n");
    }

    scratch_directory work;
    run_options named;
    // Messages begin with the last part of the path the program was started under, here "mover",
    // and not with a fixed name.
    named.argument0 = "/opt/tools/mover";
    program_result result = run_movegen({"-p4"}, work.path(), named);
    EXPECT_EQ(result.out, "mover: 4 pairs with 3 rounds 2 tables\n\n");
    EXPECT_EQ(result.err, "mover: Unable to open file 'fair02.txt' for read\n");
}

// The counts are checked before anything is printed, so standard output stays empty and the
// message is all there is.
TEST(movegen_program, refuses_counts_before_the_count_line) {
    // 255 lies within the general range but is odd, and the added sit-out pair would need number
    // 256. 253 is the largest odd count that passes, since it grows to 254.
    const std::pair<std::vector<std::string>, std::string> rows[] = {
        {{"-p1"}, "movegen: Bad number of pairs 1, expected 2 to 255\n"},
        {{"-p255"},
         "movegen: Bad number of pairs 255, expected at most 253 when odd: the sit-out pair "
         "would be pair 256\n"},
        {{"-p8", "-r0"}, "movegen: Bad number of rounds 0, expected 1 to 255\n"},
        {{"-b256"}, "movegen: Bad number of board sets 256, expected 0 to 255\n"},
        {{"-b-1"}, "movegen: Bad number of board sets -1, expected 0 to 255\n"},
    };
    for (const auto& [arguments, message] : rows) {
        SCOPED_TRACE(message);
        scratch_directory work;
        // The -b rows keep the default 14 pairs, so their description exists and can be read; the
        // count alone is left to stop them.
        write_file(work.file("fair07.txt"), fourteen_pairs_7_sets_description);
        program_result result = run_movegen(arguments, work.path());
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, message);
    }
}

// One faulty description: the label for the trace, the whole text of the file, and the complete
// standard error expected for it.
struct bad_description {
    const char* row;
    std::string text;
    std::string err;
};

// Every row is read with -p8: 8 pairs, 7 rounds, 4 tables.
void expect_refused(const bad_description& each) {
    SCOPED_TRACE(each.row);
    scratch_directory work;
    write_file(work.file("fair04.txt"), each.text);
    program_result result = run_movegen({"-p8"}, work.path());
    EXPECT_EQ(result.status, 1);
    // Equality, not a prefix: a refused description must stop the run before any part of the
    // report is printed.
    EXPECT_EQ(result.out, counted_8 + reading_fair04);
    EXPECT_EQ(result.err, each.err);
    // The description must be the sole file left, so no movement file, whole or partial, was made.
    EXPECT_EQ(file_names(work.path()), std::set<std::string>{"fair04.txt"});
}

TEST(movegen_program, refuses_a_missing_description) {
    scratch_directory work;
    program_result result = run_movegen({"-p8"}, work.path());
    EXPECT_EQ(result.status, 1);
    // The reading line is absent because it is printed once the file has been opened.
    EXPECT_EQ(result.out, counted_8);
    EXPECT_EQ(result.err, "movegen: Unable to open file 'fair04.txt' for read\n");
    EXPECT_TRUE(file_names(work.path()).empty());
}

TEST(movegen_program, refuses_bad_table_lines) {
    const std::string rest = "2 2 7 2\n3 3 6 3\n4 4 5 4\n";
    const std::string short_file = "movegen: Unable to read correctly from file 'fair04.txt'\n";
    const bad_description rows[] = {
        {"an empty file", "", short_file},
        {"three table lines", "1 8 1 1\n2 2 7 2\n3 3 6 3\n", short_file},
        {"comments do not count as table lines", "1 8 1 1\n# 2 2 7 2\n2 2 7 2\n3 3 6 3\n#4 4 5 4\n",
         short_file},
        {"field 1 is no number", "x 8 1 1\n" + rest, "movegen: bad sscanf for table\n"},
        {"field 2 is no number", "1 x 1 1\n" + rest, "movegen: bad sscanf for p\n"},
        {"field 3 is no number", "1 8 - 1\n" + rest, "movegen: bad sscanf for v\n"},
        {"field 4 is no number", "1 8 1 b\n" + rest, "movegen: bad sscanf for b\n"},
        {"a blank table line", "1 8 1 1\n\n" + rest, "movegen: bad sscanf for table\n"},
        {"a table line of spaces", "   \n1 8 1 1\n" + rest, "movegen: bad sscanf for table\n"},
        {"one field", "1\n" + rest, "movegen: bad sscanf for p\n"},
        {"two fields", "1 8\n" + rest, "movegen: bad sscanf for v\n"},
        {"three fields", "1 8 1 \n" + rest, "movegen: bad sscanf for b\n"},
        {"a tab is a blank: three fields, the fourth missing", "1\t8\t1\n" + rest,
         "movegen: bad sscanf for b\n"},
        {"a blank before #", " # table 1\n1 8 1 1\n" + rest, "movegen: bad sscanf for table\n"},
        {"a carriage return alone is a blank line", "\r\n1 8 1 1\n" + rest,
         "movegen: bad sscanf for table\n"},
        {"a byte-order mark on a later line is no blank", "1 8 1 1\n" + byte_order_mark + rest,
         "movegen: bad sscanf for table\n"},
        {"only one byte-order mark is skipped",
         byte_order_mark + byte_order_mark + "1 8 1 1\n" + rest, "movegen: bad sscanf for table\n"},
        {"a vertical tab is no blank", "1\v8 1 1\n" + rest, "movegen: bad sscanf for b\n"},
        {"a NUL byte alone", "\0\n1 8 1 1\n"s + rest, "movegen: bad sscanf for table\n"},
        {"a long comment does not count as a table line",
         "#" + std::string(128, '-') + "x\n" + rest + "#" + std::string(200, '-') + "\n",
         "movegen: Unable to read correctly from file 'fair04.txt'\n"},
        {"conversions come before the pair check", "1 9 x 1\n" + rest,
         "movegen: bad sscanf for v\n"},
        {"a missing field comes before the pair check", "1 9 1\n" + rest,
         "movegen: bad sscanf for b\n"},
        {"pair above the pairs", "1 9 1 1\n" + rest,
         "movegen: Bad pair in file 'fair04.txt' t=1 r=1 p=9\n"},
        {"pair 0 on table line 3", "1 8 1 1\n2 2 7 2\n3 0 6 3\n4 4 5 4\n",
         "movegen: Bad pair in file 'fair04.txt' t=3 r=1 p=0\n"},
        {"a table line after a comment keeps its number",
         "# 1\n1 8 1 1\n#\n2 -2 7 2\n3 3 6 3\n4 4 5 4\n",
         "movegen: Bad pair in file 'fair04.txt' t=2 r=1 p=-2\n"},
        {"a pair too large for its field is shown as written", "1 99999 1 1\n" + rest,
         "movegen: Bad pair in file 'fair04.txt' t=1 r=1 p=99999\n"},
        {"a hugely negative pair is shown as written", "1 -4294967297x 1 1\n" + rest,
         "movegen: Bad pair in file 'fair04.txt' t=1 r=1 p=-4294967297\n"},
        {"opponent above the pairs names the pair", "1 8 9 1\n" + rest,
         "movegen: Bad versus in file 'fair04.txt' t=1 r=1 p=8\n"},
        {"opponent 0 on table line 2", "1 8 1 1\n2 2 0 2\n3 3 6 3\n4 4 5 4\n",
         "movegen: Bad versus in file 'fair04.txt' t=2 r=1 p=2\n"},
        {"the pair is checked before the opponent", "1 9 9 1\n" + rest,
         "movegen: Bad pair in file 'fair04.txt' t=1 r=1 p=9\n"},
        {"the opponent is checked before the board set", "1 8 9 300\n" + rest,
         "movegen: Bad versus in file 'fair04.txt' t=1 r=1 p=8\n"},
        {"board set 256", "1 8 1 256\n" + rest,
         "movegen: Bad board set in file 'fair04.txt' t=1 r=1 b=256\n"},
        {"a negative board set on table line 4", "1 8 1 1\n2 2 7 2\n3 3 6 3\n4 4 5 -1\n",
         "movegen: Bad board set in file 'fair04.txt' t=4 r=1 b=-1\n"},
        {"a board set too large for its field is shown as written", "1 8 1 123456\n" + rest,
         "movegen: Bad board set in file 'fair04.txt' t=1 r=1 b=123456\n"},
        {"board set 0 names its line", "# four tables\n1 8 1 1\n2 2 7 0\n3 3 6 3\n4 4 5 4\n",
         "movegen: File 'fair04.txt' line 3: board set 0 at table 2, expected 1 to 255\n"},
    };
    for (const bad_description& each : rows) {
        expect_refused(each);
    }
}

TEST(movegen_program, refuses_bad_pair_lines) {
    // The four table lines are correct, so reading gets past them and the fault lies in what each
    // row appends.
    const std::string tables = example_table_lines;
    // Pair, direction and rounds are checked in that order. The messages for a bad pair have t=0
    // r=0 because a pair line belongs to no table or round. A fifth table line is read as a pair
    // line: in "5 1 2 5" pair 5 passes and '1' fails as a direction, while "9 1 2 5" already fails
    // on the pair. In the long line, 6 characters and 122 blanks put "5 x" after the first 128, so
    // a line cut there would hide the bad x.
    const bad_description rows[] = {
        {"pair is no number", tables + "x NS 3\n", "movegen: bad sscanf for p 'x'\n"},
        {"a blank before #", tables + "  # pair 8\n", "movegen: bad sscanf for p '#'\n"},
        {"a byte-order mark on a pair line is no blank", tables + byte_order_mark + "8 NS 3\n",
         "movegen: bad sscanf for p '\\xef\\xbb\\xbf8'\n"},
        {"an end-of-file byte after the last line", tables + "8 NS 3 5 7\n\x1a",
         "movegen: bad sscanf for p '\\x1a'\n"},
        {"a NUL byte as the pair, shown escaped", tables + "\0x NS\n"s,
         "movegen: bad sscanf for p '\\x00x'\n"},
        {"a long pair line is read to its end", tables + "8 NS 3" + std::string(122, ' ') + "5 x\n",
         "reading 'x'\nmovegen: bad sscanf for r 'x'\n"},
        {"pair above the pairs", tables + "9 NS 3\n",
         "movegen: Bad pair in file 'fair04.txt' t=0 r=0 p=9\n"},
        {"pair 0", tables + "0 EW\n", "movegen: Bad pair in file 'fair04.txt' t=0 r=0 p=0\n"},
        {"pair -3", tables + "-3 NS\n", "movegen: Bad pair in file 'fair04.txt' t=0 r=0 p=-3\n"},
        {"a pair alone is still checked", tables + "12\n",
         "movegen: Bad pair in file 'fair04.txt' t=0 r=0 p=12\n"},
        {"the pair is checked before the direction", tables + "9 XX\n",
         "movegen: Bad pair in file 'fair04.txt' t=0 r=0 p=9\n"},
        {"one table line too many", tables + "5 1 2 5\n",
         "movegen: Bad '1' in file 'fair04.txt', expected 'NS' or 'EW'\n"},
        {"one table line too many, its table no pair", tables + "9 1 2 5\n",
         "movegen: Bad pair in file 'fair04.txt' t=0 r=0 p=9\n"},
        {"round is no number", tables + "8 NS 3 x 7\n",
         "reading 'x'\nmovegen: bad sscanf for r 'x'\n"},
        {"a round field ends at a carriage return", tables + "8 NS 3 x\r5\r\n",
         "reading 'x'\nmovegen: bad sscanf for r 'x'\n"},
        {"a round field ends at a tab", tables + "8 NS 3\t9\t5\n",
         "movegen: Bad round in file 'fair04.txt' '9'\n"},
        {"round above the rounds", tables + "8 NS 3 8\n",
         "movegen: Bad round in file 'fair04.txt' '8'\n"},
        {"round 0", tables + "8 NS 0\n", "movegen: Bad round in file 'fair04.txt' '0'\n"},
        {"round -3", tables + "8 EW -3\n", "movegen: Bad round in file 'fair04.txt' '-3'\n"},
        {"the round's field is shown as written", tables + "8 NS +9x\n",
         "movegen: Bad round in file 'fair04.txt' '+9x'\n"},
        {"a huge round", tables + "8 NS 99999\n",
         "movegen: Bad round in file 'fair04.txt' '99999'\n"},
    };
    for (const bad_description& each : rows) {
        expect_refused(each);
    }
    // Each entry is the direction as written and as the message shows it. Reversed letters are
    // refused too. A vertical tab does not split the field, so "N\vS" stays whole and is shown
    // with the byte escaped.
    const std::pair<const char*, const char*> directions[] = {
        {"N", "N"},   {"E", "E"},   {"S", "S"},   {"W", "W"},          {"SN", "SN"},
        {"WE", "WE"}, {"XX", "XX"}, {"NW", "NW"}, {"N\vS", "N\\x0bS"},
    };
    for (const auto& [direction, shown] : directions) {
        expect_refused({direction, tables + "8 " + direction + " 3\n",
                        "movegen: Bad '" + std::string(shown) +
                            "' in file 'fair04.txt', expected 'NS' or 'EW'\n"});
    }
    // Unlike the vertical tab, a tab separates fields: the direction is N alone, and it is refused
    // before S is looked at as a round.
    expect_refused({"a tab splits the direction", tables + "8 N\tS 3\n",
                    "movegen: Bad 'N' in file 'fair04.txt', expected 'NS' or 'EW'\n"});
}

TEST(movegen_program, stops_when_no_pair_moves) {
    scratch_directory work;
    // All four pairs have a pair line, which leaves none to move. Both table lines and all pair
    // lines are valid in themselves, so reading succeeds and the failure comes afterwards, before
    // any report.
    write_file(work.file("fair02.txt"), "1 1 2 1\n2 3 4 2\n1 NS\n2 NS\n3 EW 2\n4 NS\n");
    program_result result = run_movegen({"-p4"}, work.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out,
              "movegen: 4 pairs with 3 rounds 2 tables\n\n"
              "movegen: Reading from file 'fair02.txt'\n\n");
    EXPECT_EQ(result.err, "movegen: Bad newp search\n");
    EXPECT_EQ(file_names(work.path()), std::set<std::string>{"fair02.txt"});
}

TEST(movegen_program, reports_and_writes_a_broken_movement_all_the_same) {
    // Pair 2 is on both table lines, pair 4 on none: pair 4's empty round-1
    // cell reaches pair 1 in round 2 and pair 2 in round 3.
    scratch_directory work;
    write_file(work.file("fair02.txt"), "1 1 2 1\n2 3 2 2\n");
    program_result result = run_movegen({"-p4"}, work.path());
    // Findings are reported on standard error but do not change the exit status, and the file is
    // still written.
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(starts_with(result.err, "movegen: bad oldv= 0\nmovegen: bad oldv= 0\n"))
        << result.err;
    EXPECT_NE(result.err.find("movegen: missing versus for pair 04 round 01\n"), std::string::npos);
    EXPECT_NE(result.err.find("movegen: missing table for pair 02 round 03\n"), std::string::npos);
    EXPECT_TRUE(ends_with(result.out, "movegen: Writing to file 'brip0203.fr'\n\n"));
    // Indexed by table first and round second, like the file. The faults show in the columns:
    // round 2 seats pair 3 twice and pair 1 nowhere, and round 3 seats pair 4 twice and pair 2
    // nowhere, which is the missing table reported above.
    const seated_table expected[2][3] = {
        {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}},
        {{3, 2, 2}, {4, 3, 1}, {1, 4, 1}},
    };
    std::string file = read_file(work.file("brip0203.fr"));
    // 2 tables x 3 rounds x 10 bytes: the faulty seatings are written too, with no record left
    // out.
    EXPECT_EQ(file.size(), 60u);
    for (int t = 1; t <= 2; ++t) {
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(record_text(record_at(file, 3, t, r)), record_text(expected[t - 1][r - 1]))
                << "table " << t << " round " << r;
        }
    }
}

// The example's seating with board sets far apart at the four tables (1,
// 10, 20 and 30, climbing by one a round of 40): no pair plays a set twice
// and no set is at two tables, so the checks print nothing.
const std::string clean_example = "1 8 1 1\n2 2 7 10\n3 3 6 20\n4 4 5 30\n8 NS 3 5 7\n";

TEST(movegen_program, writes_a_consistent_movement_without_findings) {
    scratch_directory work;
    write_file(work.file("fair04.txt"), clean_example);
    // The highest set reached is 30 + 6 = 36, so with 40 sets no table wraps round to set 1.
    program_result result = run_movegen({"-p8", "-b40"}, work.path());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    std::string file = read_file(work.file("brip0407.fr"));
    EXPECT_EQ(record_text(record_at(file, 7, 2, 1)), "2-7 set 10");
    // Six rounds after 4-5 with set 30, each moving pair has gone up by six, wrapping after 7: 4
    // becomes 3, 5 becomes 4, and the set is 36.
    EXPECT_EQ(record_text(record_at(file, 7, 4, 7)), "3-4 set 36");
}

// Runs the clean example over an earlier brip0407.fr and expects the run to
// fail with err, leaving that file byte for byte and no other file behind.
void expect_earlier_file_kept(const run_options& options, bool unwritable_directory,
                              const std::string& err) {
    const std::string earlier = "an earlier movement file, to be kept byte for byte\n";
    scratch_directory work;
    write_file(work.file("fair04.txt"), clean_example);
    // Written before the directory is locked, since no file could be created in it afterwards.
    write_file(work.file("brip0407.fr"), earlier);
    if (unwritable_directory) {
        // Mode 0555 still lets the directory be searched and read, so the description opens as
        // usual and creating the output is what fails.
        ASSERT_EQ(chmod(work.path().c_str(), 0555), 0);
    }
    program_result result = run_movegen({"-p8", "-b40"}, work.path(), options);
    // Write permission is given back before any check can return early, so that the scratch
    // directory can be emptied again.
    chmod(work.path().c_str(), 0755);
    // If the program did not run there is no outcome to compare, and the checks below would report
    // misleading differences.
    if (!program_ran(result)) {
        return;
    }
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, err);
    // A prefix is enough here: the description is good, so the report follows these lines before
    // writing fails.
    EXPECT_TRUE(starts_with(result.out, counted_8 + reading_fair04)) << result.out;
    std::map<std::string, std::string> expected = {{"fair04.txt", clean_example},
                                                   {"brip0407.fr", earlier}};
    // Names and contents are compared together, so a changed earlier file and a stray temporary
    // file both fail.
    EXPECT_EQ(directory_files(work.path()), expected);
}

TEST(movegen_program, keeps_an_earlier_movement_file_when_a_write_fails) {
    // The new file is 280 bytes.
    run_options limited;
    // Below the 280 bytes needed, so the output can be opened but not written in full. A program
    // that wrote straight over the old file would already have destroyed it by then.
    limited.file_size_limit = 100;
    expect_earlier_file_kept(limited, false,
                             "movegen: Unable to write correctly to file 'brip0407.fr'\n");
}

TEST(movegen_program, keeps_an_earlier_movement_file_when_the_directory_is_unwritable) {
    // Run as nobody where the tests run as root, whose writes permission bits
    // do not stop.
    run_options unprivileged;
    unprivileged.unprivileged = true;
    // The message differs from that of the size limit: here the output cannot even be opened, so
    // nothing is written at all.
    expect_earlier_file_kept(unprivileged, true,
                             "movegen: Unable to open file 'brip0407.fr' for write\n");
}

}  // namespace
