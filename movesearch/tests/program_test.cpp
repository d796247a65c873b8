// movesearch run as a tournament director runs it, and movegen running what
// it printed: the description must give movegen's figures as its first line
// states them, and where the search proves its result, the figures that can
// be reached.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

// What the first line of a description says: "... check findings 0, averaged
// badness 3.43: movegen -p14 -b13".
struct first_line {
    int findings = -1;
    std::string badness;
    std::vector<std::string> switches;
};

first_line read_first_line(const std::string& description) {
    const std::regex pattern(
        R"(^# .*; check findings (\d+), averaged badness ([0-9.]+): movegen ((?:-[prb]\d+ ?)+)\n)");
    first_line line;
    std::smatch m;
    if (std::regex_search(description, m, pattern)) {
        line.findings = std::stoi(m[1]);
        line.badness = m[2];
        std::string switches = m[3];
        for (std::size_t at = 0; at < switches.size();) {
            std::size_t end = switches.find(' ', at);
            end = end == std::string::npos ? switches.size() : end;
            line.switches.push_back(switches.substr(at, end - at));
            at = end + 1;
        }
    }
    return line;
}

int lines_in(const std::string& text) {
    int lines = 0;
    for (char c : text) {
        lines += c == '\n';
    }
    return lines;
}

std::string last_line(const std::string& text) {
    std::vector<std::string> lines = lines_of(text);
    return lines.empty() ? "" : lines.back();
}

// Runs movegen on a description in a directory of its own; the findings are
// its error lines, the badness is read from its report.
void expect_movegen_agrees(const std::string& description, const first_line& line) {
    scratch_directory work;
    write_file(work.file("movement.txt"), description);
    std::vector<std::string> arguments = line.switches;
    arguments.push_back("movement.txt");
    program_result result = run_program(movegen_path(), arguments, work.path());
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(lines_in(result.err), line.findings) << result.err;
    std::smatch m;
    std::regex badness_line(R"(the averaged badness is +([0-9.]+)\n)");
    ASSERT_TRUE(std::regex_search(result.out, m, badness_line)) << result.out;
    EXPECT_EQ(m[1], line.badness);
}

struct search_case {
    const char* row;
    std::vector<std::string> arguments;
    int findings;         // -1: not known beforehand
    const char* badness;  // empty: not known beforehand
    const char* ending;   // the start of the last line on the error stream, after the name
};

// The figures that complete round robins can reach, and what movesearch can
// prove of them; and searches that only have to end with a movement movegen
// runs as they say: what a local search reaches in its short time depends on
// the machine. No test measures how long a run takes.
TEST(movesearch_program, prints_a_description_that_movegen_runs_to_the_figures_it_states) {
    const search_case cases[] = {
        {"12 pairs",
         {"-p12"},
         0,
         "0.00",
         "optimal: no check findings and an averaged badness of 0"},
        {"12 pairs, seed 2", {"-p12", "-n2"}, 0, "0.00", "optimal: no check findings"},
        {"12 pairs, seed 99", {"-n99", "-p12"}, 0, "0.00", "optimal: no check findings"},
        {"8 pairs", {"-p8"}, 0, "0.00", "optimal: no check findings"},
        {"10 pairs", {"-p10"}, 0, "3.20", "optimal: no round robin of 10 pairs in which every"},
        {"14 pairs", {"-p14"}, 0, "3.43", "optimal: no round robin of 14 pairs in which every"},
        {"18 pairs", {"-p18"}, 0, "3.56", "optimal: no round robin of 18 pairs"},
        {"30 pairs", {"-p30"}, 0, "3.73", "optimal: no round robin of 30 pairs"},
        {"4 pairs", {"-p4"}, 6, "0.50", "no round robin that movegen makes for 4 pairs"},
        {"6 pairs", {"-p6"}, 10, "0.33", "no round robin that movegen makes for 6 pairs"},
        {"28 pairs in 5 s",
         {"-p28", "-t5"},
         0,
         "2.29",
         "the best of all round robins whose stationary pair never switches; not proven optimal; "
         "stopped at the time limit"},
        {"14 pairs, pair 5 kept", {"-p14", "-k5"}, 0, "3.43", "optimal: no round robin of 14"},
        {"13 pairs", {"-p13", "-t10"}, 0, "0.00", "optimal: no check findings"},
        {"9 pairs", {"-p9"}, 0, "", "the best of all round robins in which the sit-out pair"},
        {"60 pairs in 5 s", {"-p60", "-t5"}, 0, "0.00", "optimal: no check findings"},
        {"16 pairs in 9 rounds in 2 s", {"-p16", "-r9", "-t2"}, -1, "", "not proven optimal"},
        {"16 pairs in 9 rounds with 15 board sets",
         {"-p16", "-r9", "-b15", "-t2"},
         -1,
         "",
         "not proven optimal"},
        {"14 pairs, pairs 3 and 5 kept, 12 rounds",
         {"-p14", "-k3", "-k5", "-r12", "-t2"},
         -1,
         "",
         "not proven optimal"},
        {"13 pairs, pair 5 kept", {"-p13", "-k5", "-t2"}, -1, "", "not proven optimal"},
        {"no time at all", {"-p20", "-r9", "-t0"}, -1, "", "not proven optimal"},
    };
    for (const search_case& c : cases) {
        SCOPED_TRACE(c.row);
        scratch_directory work;
        program_result result = run_program(movesearch_path(), c.arguments, work.path());
        ASSERT_EQ(result.status, 0) << result.err;
        for (const std::string& line : lines_of(result.err)) {
            EXPECT_TRUE(line.starts_with("movesearch: ")) << line;
        }
        EXPECT_TRUE(last_line(result.err).starts_with(std::string("movesearch: ") + c.ending))
            << result.err;
        first_line line = read_first_line(result.out);
        ASSERT_GE(line.findings, 0) << result.out;
        if (c.findings >= 0) {
            EXPECT_EQ(line.findings, c.findings);
        }
        if (*c.badness != '\0') {
            EXPECT_EQ(line.badness, c.badness);
        }
        expect_movegen_agrees(result.out, line);
    }
}

TEST(movesearch_program, keeps_the_kept_pairs_at_their_tables) {
    scratch_directory work;
    program_result result =
        run_program(movesearch_path(), {"-p14", "-k3", "-k5", "-r12", "-t1"}, work.path());
    ASSERT_EQ(result.status, 0) << result.err;
    // A pair that stays has a pair line: its number and a direction.
    for (const char* kept : {"3", "5"}) {
        EXPECT_TRUE(std::regex_search(result.out,
                                      std::regex(std::string("\n") + kept + " (NS|EW)[ 0-9]*\n")))
            << result.out;
    }
    scratch_directory generated;
    write_file(generated.file("fair07.txt"), result.out);
    ASSERT_EQ(run_program(movegen_path(), {"-p14", "-r12", "-b12"}, generated.path()).status, 0);
    std::string movement = read_file(generated.file("brip0712.fr"));
    ASSERT_EQ(movement.size(), 10u * 7 * 12);
    // Byte 2 of a record is the North-South pair, byte 4 the East-West pair;
    // records go table by table, round by round within a table.
    for (int kept : {3, 5}) {
        SCOPED_TRACE(kept);
        std::vector<int> tables;
        for (int t = 1; t <= 7; ++t) {
            for (int r = 1; r <= 12; ++r) {
                std::size_t at = 10 * static_cast<std::size_t>((t - 1) * 12 + (r - 1));
                if (movement[at + 2] == kept || movement[at + 4] == kept) {
                    tables.push_back(t);
                }
            }
        }
        ASSERT_EQ(tables.size(), 12u);
        EXPECT_EQ(std::count(tables.begin(), tables.end(), tables[0]), 12);
    }
}

TEST(movesearch_program, keeps_the_sit_out_pair_at_table_1_through_the_local_search) {
    // The local search turns tables round and moves pairs between seats; the
    // pairs that stay must stay where they started.
    scratch_directory work;
    program_result result = run_program(movesearch_path(), {"-p13", "-r10", "-t1"}, work.path());
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(std::regex_search(result.out, std::regex("\n1 (14 [0-9]+|[0-9]+ 14) [0-9]+\n")))
        << result.out;
    EXPECT_TRUE(std::regex_search(result.out, std::regex("\n14 (NS|EW)[ 0-9]*\n"))) << result.out;
}

TEST(movesearch_program, writes_the_best_so_far_when_interrupted) {
    if (!have_command("timeout")) {
        GTEST_SKIP() << "timeout is not installed";
    }
    // timeout sends SIGINT after a second to a search that would go on for a
    // minute, and ends with the status of the program it ran. Without
    // --foreground it would send a second one to its process group, and a
    // second SIGINT ends movesearch as a second Ctrl-C does.
    scratch_directory work;
    program_result result = run_program(
        "/usr/bin/timeout",
        {"--foreground", "--preserve-status", "-s", "INT", "1", movesearch_path(), "-p16", "-r9"},
        work.path());
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(last_line(result.err), "movesearch: not proven optimal; interrupted");
    first_line line = read_first_line(result.out);
    ASSERT_GE(line.findings, 0) << result.out;
    expect_movegen_agrees(result.out, line);
}

TEST(movesearch_program, refuses_counts_it_cannot_search_in_one_line) {
    struct refusal {
        std::vector<std::string> arguments;
        const char* err;
    };
    const refusal refusals[] = {
        {{"-p1"}, "movesearch: Bad number of pairs 1, expected 2 to 255\n"},
        {{"-p255"},
         "movesearch: Bad number of pairs 255, expected at most 253 when odd: the sit-out pair "
         "would be pair 256\n"},
        {{"-p14", "-r0"}, "movesearch: Bad number of rounds 0, expected 1 to 255\n"},
        {{"-b256"}, "movesearch: Bad number of board sets 256, expected 0 to 255\n"},
        {{"-t-5"}, "movesearch: Bad time limit -5, expected 0 to 32767 seconds\n"},
        {{"-p14", "-k15"}, "movesearch: Bad kept pair 15, expected 1 to 14\n"},
        {{"-p13", "-k14"}, "movesearch: Bad kept pair 14, expected 1 to 13\n"},
        {{"-p4", "-k1", "-k2", "-k3"},
         "movesearch: Bad kept pairs: 3 kept, expected at most 2, one a table\n"},
    };
    for (const refusal& r : refusals) {
        SCOPED_TRACE(r.err);
        scratch_directory work;
        program_result result = run_program(movesearch_path(), r.arguments, work.path());
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, r.err);
    }
}

TEST(movesearch_program, ignores_what_it_does_not_know_and_takes_the_defaults) {
    // 14 pairs by default, proven at once; unknown switches and names change
    // nothing.
    scratch_directory work;
    program_result plain = run_program(movesearch_path(), {}, work.path());
    program_result other = run_program(movesearch_path(), {"-x", "name", "-s", "+3"}, work.path());
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(other.status, 0);
    EXPECT_EQ(read_first_line(plain.out).switches, (std::vector<std::string>{"-p14", "-b13"}));
    EXPECT_EQ(other.out, plain.out);
    EXPECT_EQ(directory_files(work.path()).size(), 0u) << "movesearch writes no file";
}

TEST(movesearch_program, fails_at_the_end_when_standard_output_fails) {
    for (output_sink sink : {output_sink::closed_pipe, output_sink::full_device}) {
        scratch_directory work;
        run_options options;
        options.standard_output = sink;
        program_result result = run_program(movesearch_path(), {"-p8"}, work.path(), options);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(last_line(result.err), "movesearch: Unable to write to standard output");
    }
}

}  // namespace
