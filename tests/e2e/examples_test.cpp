// The ready movements of examples/: each row of the tables of examples in
// docs/reference.md is regenerated with movegen as the row says, and must give the
// check findings and the averaged badness that the row states, and for an
// even number of pairs from 4 to 30 the figures that a round robin can reach
// at best. A round robin's pairs meet each other once, with one stationary
// pair; with an odd number of pairs that is their sit-out pair at table 1,
// and every real pair sits out once. A partial movement's pairs meet each
// other once at most. Without findings no pair plays a board set twice.
// Every example's movement file goes to the text format of other programs
// and back unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "readme_examples.h"

namespace {

std::vector<std::string> words_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

int lines_in(const std::string& text) {
    int lines = 0;
    for (char c : text) {
        lines += c == '\n';
    }
    return lines;
}

TEST(examples, the_table_lists_a_movement_for_every_even_number_of_pairs_from_4_to_30) {
    std::vector<example_row> rows = readme_examples(READY_MOVEMENTS_PATH);
    for (int pairs = 4; pairs <= 30; pairs += 2) {
        SCOPED_TRACE(pairs);
        char file[32];
        std::snprintf(file, sizeof file, "examples/fair%02d.txt", pairs / 2);
        int found = 0;
        for (const example_row& row : rows) {
            found += row.file == file && row.pairs == pairs;
        }
        EXPECT_EQ(found, 1);
    }
}

TEST(examples, the_table_lists_a_movement_for_every_odd_number_of_pairs_from_3_to_29) {
    std::vector<example_row> rows = readme_examples(READY_MOVEMENTS_PATH);
    for (int pairs = 3; pairs <= 29; pairs += 2) {
        SCOPED_TRACE(pairs);
        char file[48];
        std::snprintf(file, sizeof file, "examples/fair%02d-%d-pairs.txt", (pairs + 1) / 2, pairs);
        int found = 0;
        for (const example_row& row : rows) {
            found += row.file == file && row.pairs == pairs;
        }
        EXPECT_EQ(found, 1);
    }
}

// The fairest figures a round robin of pairs - 1 rounds and board sets can
// have: for 4 and 6 pairs every such movement has findings; for 8, 12, 16,
// 20 and 24 the badness is 0; for 10, 14, ..., 30 it is 4 (P - 2) / P, below
// which no round robin in which every pair plays each board set once can go;
// for 28 pairs, 64 / 28, the best one whose stationary pair never switches.
struct fairest_figures {
    int pairs;
    int findings;
    const char* badness;
};
const fairest_figures fairest[] = {
    {4, 6, "0.50"},  {6, 10, "0.33"}, {8, 0, "0.00"},  {10, 0, "3.20"}, {12, 0, "0.00"},
    {14, 0, "3.43"}, {16, 0, "0.00"}, {18, 0, "3.56"}, {20, 0, "0.00"}, {22, 0, "3.64"},
    {24, 0, "0.00"}, {26, 0, "3.69"}, {28, 0, "2.29"}, {30, 0, "3.73"},
};

TEST(examples, the_even_round_robins_reach_the_fairest_figures) {
    std::vector<example_row> rows = readme_examples(READY_MOVEMENTS_PATH);
    for (const fairest_figures& best : fairest) {
        SCOPED_TRACE(best.pairs);
        char file[32];
        std::snprintf(file, sizeof file, "examples/fair%02d.txt", best.pairs / 2);
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const example_row& r) { return r.file == file; });
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(row->findings, best.findings);
        EXPECT_EQ(row->badness, best.badness);
    }
}

// The value of a switch among the words, or fallback.
int switch_value(const std::vector<std::string>& words, const std::string& name, int fallback) {
    int value = fallback;
    for (const std::string& word : words) {
        if (word.starts_with(name)) {
            value = std::stoi(word.substr(name.size()));
        }
    }
    return value;
}

TEST(examples, every_example_gives_the_figures_the_table_states) {
    std::vector<example_row> rows = readme_examples(READY_MOVEMENTS_PATH);
    ASSERT_GE(rows.size(), 30u);
    for (const example_row& row : rows) {
        SCOPED_TRACE(row.line);
        scratch_directory work;
        // Under the name movegen looks for by default.
        std::vector<std::string> switches = words_of(row.switches);
        int movement_pairs = switch_value(switches, "-p", 0);
        bool odd = movement_pairs % 2 == 1;
        // An odd count seats one pair more, the sit-out pair.
        int seated = movement_pairs + (odd ? 1 : 0);
        int tables = (movement_pairs + 1) / 2;
        int round_robin = seated - 1;
        int rounds = switch_value(switches, "-r", round_robin);
        int board_sets = switch_value(switches, "-b", 0);
        bool complete = rounds == round_robin;
        EXPECT_EQ(row.pairs, movement_pairs);
        EXPECT_EQ(row.tables, tables);
        EXPECT_EQ(row.rounds, rounds);
        char name[32];
        std::snprintf(name, sizeof name, "fair%02d.txt", tables);
        std::string description = read_file(std::string(SOURCE_DIR) + "/" + row.file);
        ASSERT_FALSE(description.empty());
        EXPECT_TRUE(
            description.substr(0, description.find('\n')).ends_with(": movegen " + row.switches))
            << "the description's first line says how to run it";
        write_file(work.file(name), description);

        program_result result = run_program(movegen_path(), switches, work.path());
        ASSERT_EQ(result.status, 0);
        EXPECT_EQ(lines_in(result.err), row.findings) << result.err;
        char badness_line[128];
        std::snprintf(badness_line, sizeof badness_line,
                      "For %02d pairs and %02d rounds the averaged badness is %9.2f\n",
                      movement_pairs, rounds, std::stod(row.badness));
        EXPECT_NE(result.out.find(badness_line), std::string::npos) << result.out;

        // The movement file: who sits North-South and East-West at every
        // table in every round, and with which board set.
        char movement_name[32];
        std::snprintf(movement_name, sizeof movement_name, "brip%02d%02d.fr", tables, rounds);
        std::string movement = read_file(work.file(movement_name));
        ASSERT_EQ(movement.size(), static_cast<std::size_t>(10 * tables * rounds));
        std::vector<std::vector<int>> meetings(seated + 1, std::vector<int>(seated + 1, 0));
        std::vector<std::vector<int>> plays(seated + 1, std::vector<int>(board_sets + 2, 0));
        std::vector<int> first_table(seated + 1, 0);
        std::vector<bool> stays(seated + 1, true);
        for (int t = 1; t <= tables; ++t) {
            for (int r = 1; r <= rounds; ++r) {
                std::size_t at = static_cast<std::size_t>(10 * ((t - 1) * rounds + (r - 1)));
                int b = static_cast<unsigned char>(movement[at + 1]);
                int n = static_cast<unsigned char>(movement[at + 2]);
                int e = static_cast<unsigned char>(movement[at + 4]);
                ASSERT_TRUE(n >= 1 && n <= seated && e >= 1 && e <= seated);
                ASSERT_TRUE(b >= 1 && b <= board_sets) << "board set " << b;
                ++meetings[n][e];
                ++meetings[e][n];
                for (int p : {n, e}) {
                    ++plays[p][b];
                    if (r == 1) {
                        first_table[p] = t;
                    } else if (first_table[p] != t) {
                        stays[p] = false;
                    }
                }
            }
        }
        int stationary = 0;
        for (int p = 1; p <= movement_pairs; ++p) {
            for (int q = 1; q <= movement_pairs; ++q) {
                if (complete) {
                    EXPECT_EQ(meetings[p][q], p == q ? 0 : 1) << "pairs " << p << " and " << q;
                } else {
                    EXPECT_LE(meetings[p][q], p == q ? 0 : 1) << "pairs " << p << " and " << q;
                }
            }
            if (odd && complete) {
                EXPECT_EQ(meetings[p][seated], 1) << "pair " << p << " sits out so often";
            }
            if (row.findings == 0) {
                for (int b = 1; b <= board_sets; ++b) {
                    EXPECT_LE(plays[p][b], 1) << "pair " << p << " plays board set " << b;
                }
            }
            stationary += stays[p];
        }
        if (odd) {
            // The sit-out pair keeps table 1 empty; its direction does not
            // matter.
            EXPECT_TRUE(stays[seated]);
            EXPECT_EQ(first_table[seated], 1);
        }
        if (complete) {
            EXPECT_EQ(stationary, odd ? 0 : 1);
        }
    }
}

// The switches after "movegen" on a description's first line that movegen
// takes from it: -pN, -rN and -bN, in their order.
std::vector<std::string> movegen_switches(const std::string& description) {
    std::vector<std::string> words = words_of(description.substr(0, description.find('\n')));
    auto after = std::find(words.begin(), words.end(), "movegen:");
    after = after == words.end() ? std::find(words.begin(), words.end(), "movegen") : after;
    std::vector<std::string> switches;
    for (auto word = after; word != words.end(); ++word) {
        if (word->starts_with("-p") || word->starts_with("-r") || word->starts_with("-b")) {
            switches.push_back(*word);
        }
    }
    return switches;
}

TEST(examples, every_example_goes_to_the_text_format_and_back_unchanged) {
    std::vector<std::string> examples;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(SOURCE_DIR) + "/examples")) {
        if (entry.path().extension() == ".txt") {
            examples.push_back(entry.path().string());
        }
    }
    std::sort(examples.begin(), examples.end());
    ASSERT_GE(examples.size(), 8u);
    const std::regex count_line(R"(^movegen: (\d+) pairs with (\d+) rounds (\d+) tables\n)");
    for (const std::string& example : examples) {
        SCOPED_TRACE(example);
        std::string description = read_file(example);
        std::vector<std::string> switches = movegen_switches(description);
        ASSERT_FALSE(switches.empty()) << "the first line says how to run movegen";
        scratch_directory made;
        write_file(made.file("example.txt"), description);
        switches.push_back("example.txt");
        program_result generated = run_program(movegen_path(), switches, made.path());
        ASSERT_EQ(generated.status, 0) << generated.err;
        std::smatch counts;
        ASSERT_TRUE(std::regex_search(generated.out, counts, count_line)) << generated.out;
        std::string pairs = counts[1];
        std::string rounds = counts[2];
        char movement_name[32];
        std::snprintf(movement_name, sizeof movement_name, "brip%02d%02d.fr", std::stoi(counts[3]),
                      std::stoi(rounds));
        std::string movement = read_file(made.file(movement_name));
        ASSERT_FALSE(movement.empty());

        // movetext checks what it reads, the movement file and the text, as
        // movegen checks what it makes.
        std::string findings = generated.err;
        for (std::size_t at = 0; (at = findings.find("movegen: ", at)) != std::string::npos;
             at += 10) {
            findings.replace(at, 9, "movetext: ");
        }
        program_result text =
            run_program(movetext_path(), {"-p" + pairs, "-r" + rounds, movement_name}, made.path());
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(text.err, findings);

        scratch_directory back;
        write_file(back.file("example.asc"), text.out);
        program_result converted = run_program(movetext_path(), {"example.asc"}, back.path());
        ASSERT_EQ(converted.status, 0) << converted.err;
        EXPECT_EQ(converted.err, findings);
        EXPECT_TRUE(read_file(back.file(movement_name)) == movement)
            << movement_name << " differs after the way through the text format";
        // The same report, badness and board-set usage included.
        EXPECT_EQ(analysis_report_of(converted.out), analysis_report_of(generated.out));
        EXPECT_NE(analysis_report_of(converted.out), "");
    }
}

}  // namespace
