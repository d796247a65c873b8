// movesearch run as a tournament director runs it, and movegen running what
// it printed: the description must give movegen's figures as its first line
// states them, and where the search proves its result, the figures that can
// be reached.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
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
        std::vector<std::string> arguments = c.arguments;
        arguments.push_back("-d");
        program_result result = run_program(movesearch_path(), arguments, work.path());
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
        run_program(movesearch_path(), {"-d", "-p14", "-k3", "-k5", "-r12", "-t1"}, work.path());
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
    program_result result =
        run_program(movesearch_path(), {"-d", "-p13", "-r10", "-t1"}, work.path());
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(std::regex_search(result.out, std::regex("\n1 (14 [0-9]+|[0-9]+ 14) [0-9]+\n")))
        << result.out;
    EXPECT_TRUE(std::regex_search(result.out, std::regex("\n14 (NS|EW)[ 0-9]*\n"))) << result.out;
}

// Runs movesearch with the arguments, interrupted after a second. timeout
// sends SIGINT to a search that would go on for a minute, and ends with the
// status of the program it ran. Without --foreground it would send a second
// one to its process group, and a second SIGINT ends movesearch as a second
// Ctrl-C does.
program_result interrupted_run(const std::vector<std::string>& arguments) {
    scratch_directory work;
    std::vector<std::string> timed = {"--foreground",   "--preserve-status", "-s", "INT", "1",
                                      movesearch_path()};
    timed.insert(timed.end(), arguments.begin(), arguments.end());
    program_result result = run_program("/usr/bin/timeout", timed, work.path());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(last_line(result.err), "movesearch: not proven optimal; interrupted");
    return result;
}

TEST(movesearch_program, writes_the_best_so_far_when_interrupted) {
    if (!have_command("timeout")) {
        GTEST_SKIP() << "timeout is not installed";
    }
    program_result result = interrupted_run({"-d", "-p16", "-r9"});
    first_line line = read_first_line(result.out);
    ASSERT_GE(line.findings, 0) << result.out;
    expect_movegen_agrees(result.out, line);
}

struct refusal {
    std::vector<std::string> arguments;
    const char* err;
};

// Each set of arguments ends movesearch with status 1, nothing on standard
// output and the one line on the error stream.
void expect_refused(const std::vector<refusal>& refusals) {
    for (const refusal& r : refusals) {
        SCOPED_TRACE(r.err);
        scratch_directory work;
        program_result result = run_program(movesearch_path(), r.arguments, work.path());
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, r.err);
    }
}

TEST(movesearch_program, refuses_counts_it_cannot_search_in_one_line) {
    expect_refused({
        {{"-p1"}, "movesearch: Bad number of pairs 1, expected 2 to 255\n"},
        {{"-p255"},
         "movesearch: Bad number of pairs 255, expected at most 253 when odd: the sit-out pair "
         "would be pair 256\n"},
        {{"-p14", "-r0"}, "movesearch: Bad number of rounds 0, expected 1 to 255\n"},
        {{"-b256"}, "movesearch: Bad number of board sets 256, expected 0 to 255\n"},
        {{"-t-5"}, "movesearch: Bad time limit -5, expected 0 to 32767 seconds\n"},
        {{"-p14", "-k15"}, "movesearch: Bad kept pair 15, expected 1 to 14\n"},
        {{"-p13", "-k14"}, "movesearch: Bad kept pair 14, expected 1 to 13\n"},
        {{"-p14", "-k4294967297"}, "movesearch: Bad kept pair 4294967297, expected 1 to 14\n"},
        {{"-p4", "-k1", "-k2", "-k3"},
         "movesearch: Bad kept pairs: 3 kept, expected at most 2, one a table\n"},
    });
}

TEST(movesearch_program, ignores_what_it_does_not_know_and_takes_the_defaults) {
    // 14 pairs by default, proven at once; unknown switches and names change
    // nothing.
    scratch_directory work;
    program_result plain = run_program(movesearch_path(), {"-d"}, work.path());
    program_result other =
        run_program(movesearch_path(), {"-x", "name", "-d", "-s", "+3"}, work.path());
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(other.status, 0);
    EXPECT_EQ(read_first_line(plain.out).switches, (std::vector<std::string>{"-p14", "-b13"}));
    EXPECT_EQ(other.out, plain.out);
    EXPECT_EQ(directory_files(work.path()).size(), 0u) << "movesearch writes no file";
}

TEST(movesearch_program, fails_at_the_end_when_standard_output_fails) {
    // A log that stands at the file-size limit already, the limit's signal
    // keeping its default action.
    run_options at_file_size_limit;
    at_file_size_limit.standard_output = output_sink::file_at_size_limit;
    at_file_size_limit.file_size_limit = 1 << 20;
    at_file_size_limit.default_file_size_signal = true;
    run_options closed_pipe;
    closed_pipe.standard_output = output_sink::closed_pipe;
    run_options full_device;
    full_device.standard_output = output_sink::full_device;
    for (const run_options& options : {closed_pipe, full_device, at_file_size_limit}) {
        scratch_directory work;
        program_result result =
            run_program(movesearch_path(), {"-p8", "-t2", "-j2"}, work.path(), options);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(last_line(result.err), "movesearch: Unable to write to standard output");
    }
}

// With no room for another thread of its user ("ulimit -u 1") not one search
// thread can start: one line and status 1.
TEST(movesearch_program, refuses_in_one_line_when_no_search_thread_can_start) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "LeakSanitizer starts a thread of its own at the end, which the limit forbids";
#endif
    scratch_directory work;
    chmod(work.path().c_str(), 0755);  // for nobody to enter
    run_options options;
    options.process_limit = 1;
    options.unprivileged = true;
    program_result result =
        run_program(movesearch_path(), {"-p14", "-i1", "-j2"}, work.path(), options);
    if (!program_ran(result)) {
        return;
    }
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "movesearch: Unable to start a search thread\n");
}

// What the comments of a movement in the text format say: "# 8 pairs at 4
// tables in 5 rounds with 5 board sets: check findings 0, averaged badness
// 1.07."
struct stated_figures {
    int board_sets = -1;
    int findings = -1;
    std::string badness;
};

stated_figures read_stated_figures(const std::string& text) {
    const std::regex pattern(
        R"(\n# \d+ pairs? at \d+ tables? in \d+ rounds? with (\d+) board sets?: check findings )"
        R"((\d+), )"
        R"(averaged badness ([0-9.]+)\.\n)");
    stated_figures stated;
    std::smatch m;
    if (std::regex_search(text, m, pattern)) {
        stated.board_sets = std::stoi(m[1]);
        stated.findings = std::stoi(m[2]);
        stated.badness = m[3];
    }
    return stated;
}

// The rounds of a movement in the text format: the numbers of every line
// that is no comment, after the header.
struct text_movement {
    int pairs = 0, tables = 0, rounds = 0, groups = 0;
    // seats[r - 1][t - 1]: North-South pair, East-West pair, board group.
    std::vector<std::vector<std::vector<int>>> seats;
};

text_movement read_text_movement(const std::string& text) {
    text_movement movement;
    std::vector<std::vector<int>> lines;
    for (const std::string& line : lines_of(text)) {
        std::string numbers = line.substr(0, line.find('#'));
        std::vector<int> fields;
        std::string field;
        for (char c : numbers + " ") {
            if (c == ' ' || c == '-') {
                if (!field.empty()) {
                    fields.push_back(field[0] >= 'A' && field[0] <= 'Z' ? field[0] - 'A' + 1
                                                                        : std::stoi(field));
                }
                field.clear();
            } else {
                field += c;
            }
        }
        if (!fields.empty()) {
            lines.push_back(fields);
        }
    }
    if (lines.empty() || lines[0].size() != 5) {
        return movement;
    }
    movement.pairs = lines[0][0];
    movement.tables = lines[0][1];
    movement.rounds = lines[0][2];
    movement.groups = lines[0][3];
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::vector<int>> round;
        for (std::size_t at = 0; at + 2 < lines[i].size(); at += 3) {
            round.push_back({lines[i][at], lines[i][at + 1], lines[i][at + 2]});
        }
        movement.seats.push_back(round);
    }
    return movement;
}

// The lines movegen's checks would write for the movement, counted from the
// rules: m meetings of two pairs give 2m(m - 1), c plays of a set by one pair
// c(c - 1), m tables on one set in a round 4m(m - 1). The sit-out pair, 0 in
// the text, is a pair like the others.
int findings_of(const text_movement& movement) {
    const int seated = movement.pairs + movement.pairs % 2;
    auto number = [&](int p) { return p == 0 ? seated : p; };
    std::map<std::pair<int, int>, int> meetings;
    std::map<std::pair<int, int>, int> plays;
    int lines = 0;
    for (const auto& round : movement.seats) {
        std::map<int, int> tables_on;
        for (const auto& table : round) {
            int a = number(table[0]);
            int b = number(table[1]);
            ++meetings[{std::min(a, b), std::max(a, b)}];
            ++plays[{a, table[2]}];
            ++plays[{b, table[2]}];
            ++tables_on[table[2]];
        }
        for (const auto& [set, m] : tables_on) {
            lines += 4 * m * (m - 1);
        }
    }
    for (const auto& [pair, m] : meetings) {
        lines += 2 * m * (m - 1);
    }
    for (const auto& [pair, c] : plays) {
        lines += c * (c - 1);
    }
    return lines;
}

// True when every table t plays its round-1 set s_t and then the next set
// every round, set 1 after board_sets, the start sets all different where
// there are at least as many sets as tables and ((t - 1) mod board_sets) + 1
// where there are fewer.
bool boards_move_as_movegen_moves_them(const text_movement& movement, int board_sets) {
    std::vector<int> starts;
    for (int t = 1; t <= movement.tables; ++t) {
        int start = movement.seats[0][t - 1][2];
        starts.push_back(start);
        if (board_sets < movement.tables && start != (t - 1) % board_sets + 1) {
            return false;
        }
        for (int r = 1; r <= movement.rounds; ++r) {
            if (movement.seats[r - 1][t - 1][2] != (start - 1 + r - 1) % board_sets + 1) {
                return false;
            }
        }
    }
    std::sort(starts.begin(), starts.end());
    return board_sets < movement.tables ||
           std::adjacent_find(starts.begin(), starts.end()) == starts.end();
}

// Runs movetext on the movement in a directory of its own and gives the
// badness its report prints.
std::string badness_by_movetext(const std::string& text) {
    scratch_directory work;
    write_file(work.file("movement.asc"), text);
    program_result result = run_program(movetext_path(), {"movement.asc"}, work.path());
    EXPECT_EQ(result.status, 0) << result.err;
    std::smatch m;
    std::regex badness_line(R"(the averaged badness is +([0-9.]+)\n)");
    return std::regex_search(result.out, m, badness_line) ? std::string(m[1]) : "";
}

struct movement_case {
    const char* row;
    std::vector<std::string> arguments;
    const char* forced;  // a text the comments must hold
};

// Searches bounded by moves, as short as a test wants them: whatever they
// reach, movetext must read it and report the badness the comments state,
// the findings counted from the rounds must be those stated, and the boards
// must move as movegen moves them. The 14-pair round robin is proven
// optimal at once: the ring's movement reaches the bound.
TEST(movesearch_program, prints_a_movement_that_movetext_reads_to_the_figures_it_states) {
    const movement_case cases[] = {
        {"8 pairs in 5 rounds", {"-p8", "-r5", "-i30", "-j2"}, "\n# Lower bound for a movement"},
        {"13 pairs in 8 rounds, a sit-out",
         {"-p13", "-r8", "-i20", "-j2"},
         "\n# A pair facing pair 0"},
        {"10 pairs on 3 board sets", {"-p10", "-r4", "-b3", "-i20", "-j2"}, "-b5 avoids them"},
        {"8 pairs in 8 rounds", {"-p8", "-r8", "-i20", "-j2"}, "more games than there are other"},
        {"14 pairs, a round robin", {"-p14", "-t3", "-j2"}, "\n# Proven optimal"},
    };
    for (const movement_case& c : cases) {
        SCOPED_TRACE(c.row);
        scratch_directory work;
        program_result result = run_program(movesearch_path(), c.arguments, work.path());
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_NE(result.out.find(c.forced), std::string::npos) << result.out;
        stated_figures stated = read_stated_figures(result.out);
        ASSERT_GE(stated.findings, 0) << result.out;
        EXPECT_EQ(badness_by_movetext(result.out), stated.badness);
        text_movement movement = read_text_movement(result.out);
        ASSERT_EQ(static_cast<int>(movement.seats.size()), movement.rounds) << result.out;
        EXPECT_EQ(findings_of(movement), stated.findings);
        EXPECT_TRUE(boards_move_as_movegen_moves_them(movement, stated.board_sets)) << result.out;
    }
}

// The tables a pair sits at, round by round; 0 for the sit-out pair, which
// the text shows as the pair facing 0.
std::vector<int> tables_of_pair(const text_movement& movement, int pair) {
    std::vector<int> tables;
    for (const auto& round : movement.seats) {
        for (std::size_t t = 0; t < round.size(); ++t) {
            if (round[t][0] == pair || round[t][1] == pair) {
                tables.push_back(static_cast<int>(t) + 1);
            }
        }
    }
    return tables;
}

// The kept pairs stay at tables 1, 2, ... in the order given, and with -f
// the empty table of an odd field is the last in every round; a ring
// movement that joins the search is seated so too.
TEST(movesearch_program, keeps_the_kept_pairs_and_the_empty_table_at_their_tables) {
    struct staying_case {
        std::vector<std::string> arguments;
        std::vector<std::pair<int, int>> pair_at_table;  // pair 0: the empty table
    };
    const staying_case cases[] = {
        {{"-p14", "-r8", "-k3", "-k5", "-i20", "-j2"}, {{3, 1}, {5, 2}}},
        {{"-p16", "-r9", "-k1", "-i20", "-j2"}, {{1, 1}}},
        {{"-p13", "-r7", "-f", "-i20", "-j2"}, {{0, 7}}},
        {{"-p13", "-r7", "-k1", "-f", "-i20", "-j2"}, {{1, 1}, {0, 7}}},
        {{"-p15", "-r9", "-k4", "-f", "-i20", "-j2"}, {{4, 1}, {0, 8}}},
    };
    for (const staying_case& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments) {
            shown += " " + argument;
        }
        SCOPED_TRACE(shown);
        scratch_directory work;
        program_result result = run_program(movesearch_path(), c.arguments, work.path());
        ASSERT_EQ(result.status, 0) << result.err;
        text_movement movement = read_text_movement(result.out);
        ASSERT_EQ(static_cast<int>(movement.seats.size()), movement.rounds) << result.out;
        for (auto [pair, table] : c.pair_at_table) {
            SCOPED_TRACE(pair);
            EXPECT_EQ(tables_of_pair(movement, pair), std::vector<int>(movement.rounds, table))
                << result.out;
            if (pair != 0) {
                EXPECT_NE(result.out.find("\n# Pair " + std::to_string(pair) + " stays at table " +
                                          std::to_string(table) + " in every round.\n"),
                          std::string::npos)
                    << result.out;
            } else {
                EXPECT_NE(result.out.find("\n# The empty table is table " + std::to_string(table) +
                                          " in every round: the room sets up tables 1 to " +
                                          std::to_string(table - 1) + ".\n"),
                          std::string::npos)
                    << result.out;
            }
        }
    }
}

TEST(movesearch_program, repeats_a_search_bounded_by_moves) {
    scratch_directory work;
    const std::vector<std::string> arguments = {"-p10", "-r6", "-i20", "-j3", "-n5"};
    program_result first = run_program(movesearch_path(), arguments, work.path());
    program_result second = run_program(movesearch_path(), arguments, work.path());
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(last_line(first.err), "movesearch: not proven optimal; ended after its moves");
}

// A round robin the ring search proves optimal ends there, within its 60
// seconds by far, and says that it did not look at one board set more.
TEST(movesearch_program, ends_a_proven_round_robin_at_once_without_one_set_more) {
    scratch_directory work;
    run_options options;
    options.time_limit = 30;
    program_result result = run_program(movesearch_path(), {"-p14", "-j2"}, work.path(), options);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("\n# Proven optimal"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\n# One board set more was not looked at: movesearch -o adds a "
                              "full search with -b14.\n"),
              std::string::npos)
        << result.out;
}

// With -o the second search is a full one: bounded by moves, its figures
// are those of the same search run alone with one board set more.
TEST(movesearch_program, reports_the_full_search_of_one_set_more_with_o) {
    scratch_directory work;
    program_result both =
        run_program(movesearch_path(), {"-p10", "-r6", "-i10", "-j2", "-o"}, work.path());
    program_result alone =
        run_program(movesearch_path(), {"-p10", "-r6", "-b7", "-i10", "-j2"}, work.path());
    ASSERT_EQ(both.status, 0) << both.err;
    ASSERT_EQ(alone.status, 0) << alone.err;
    stated_figures wider = read_stated_figures(alone.out);
    ASSERT_EQ(wider.board_sets, 7) << alone.out;
    std::string comments = comments_of(both.out);
    const std::regex more(
        R"(One board set more is (?:fairer|not found fairer): a full search with -b7 found )"
        R"(check findings (\d+), averaged badness (\d+\.\d\d))");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(comments, m, more)) << both.out;
    EXPECT_EQ(std::stoi(m[1]), wider.findings);
    EXPECT_EQ(m[2], wider.badness);
    EXPECT_EQ(read_stated_figures(both.out).board_sets, 6);
}

// Bounded by moves, the ring search beside the annealing is movesearch -d
// with the same steps: its figures are those of -d run alone, and the
// movement found is no less fair.
TEST(movesearch_program, is_no_less_fair_than_the_ring_search_alone_with_its_steps) {
    const std::vector<std::vector<std::string>> cases = {
        {"-p10", "-r6", "-b6"}, {"-p13", "-r8", "-b8"}, {"-p16", "-r9", "-b12"}};
    for (const std::vector<std::string>& counts : cases) {
        SCOPED_TRACE(counts[0] + counts[1] + counts[2]);
        std::vector<std::string> both = counts;
        both.insert(both.end(), {"-i4", "-j2", "-n3"});
        std::vector<std::string> alone = {"-d"};
        alone.insert(alone.end(), both.begin(), both.end());
        scratch_directory work;
        program_result movement = run_program(movesearch_path(), both, work.path());
        program_result ring = run_program(movesearch_path(), alone, work.path());
        ASSERT_EQ(movement.status, 0) << movement.err;
        ASSERT_EQ(ring.status, 0) << ring.err;
        first_line ring_figures = read_first_line(ring.out);
        ASSERT_GE(ring_figures.findings, 0) << ring.out;
        EXPECT_EQ(last_line(ring.err), "movesearch: not proven optimal; ended after its steps");
        std::string comments = comments_of(movement.out);
        const std::regex told(
            R"(The ring search of movesearch -d -i4, run beside this search for all its steps, )"
            R"(found the fairest ring movement movegen makes of these counts at check findings )"
            R"((\d+), averaged badness (\d+\.\d\d)\.)");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(comments, m, told)) << movement.out;
        EXPECT_EQ(std::stoi(m[1]), ring_figures.findings);
        EXPECT_EQ(m[2], ring_figures.badness);
        stated_figures stated = read_stated_figures(movement.out);
        ASSERT_GE(stated.findings, 0) << movement.out;
        EXPECT_TRUE(stated.findings < ring_figures.findings ||
                    (stated.findings == ring_figures.findings &&
                     std::stod(stated.badness) <= std::stod(ring_figures.badness)))
            << movement.out;
    }
}

TEST(movesearch_program, writes_the_best_movement_so_far_when_interrupted) {
    if (!have_command("timeout")) {
        GTEST_SKIP() << "timeout is not installed";
    }
    program_result result = interrupted_run({"-p16", "-r9", "-j2"});
    stated_figures stated = read_stated_figures(result.out);
    ASSERT_GE(stated.findings, 0) << result.out;
    EXPECT_EQ(badness_by_movetext(result.out), stated.badness);
}

TEST(movesearch_program, refuses_what_the_movement_search_cannot_do_in_one_line) {
    expect_refused({
        {{"-p8", "-b0"},
         "movesearch: Bad number of board sets 0, expected 1 to 255: the tables pass their board "
         "sets on (movegen's -b0, one set everywhere, takes -d)\n"},
        {{"-p8", "-j0"}, "movesearch: Bad number of threads 0, expected 1 to 64\n"},
        {{"-p8", "-j65"}, "movesearch: Bad number of threads 65, expected 1 to 64\n"},
        {{"-p8", "-j99999999999"},
         "movesearch: Bad number of threads 99999999999, expected 1 to 64\n"},
        {{"-p8", "-i-4294967297"},
         "movesearch: Bad number of iterations -4294967297, expected 0 to 32767 thousand "
         "moves\n"},
        {{"-p8", "-i-1"},
         "movesearch: Bad number of iterations -1, expected 0 to 32767 thousand "
         "moves\n"},
    });
}

}  // namespace
