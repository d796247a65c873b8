// The ready movements of examples/: each row of the README's table of
// examples is regenerated with movegen as the row says, and must give a
// round robin with a balanced stationary pair, and the check findings and
// the averaged badness that the row states. With an odd number of pairs the
// one stationary pair is their sit-out pair at table 1, the real pairs meet
// each other once and every real pair sits out once. Every example's
// movement file goes to the text format of other programs and back
// unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

struct example_row {
    std::string line;
    int pairs = 0;
    int tables = 0;
    int rounds = 0;
    std::string switches;
    int findings = 0;
    std::string badness;
    std::string file;
};

// The rows of the README's examples table, e.g.
// | 14 | 7 | 13 | `-p14 -b13` | 0 | 2.93 | `examples/fair07.txt` |
std::vector<example_row> readme_examples() {
    std::istringstream readme(read_file(README_PATH));
    const std::regex row(
        R"(^\| (\d+)[^|]*\| (\d+) \| (\d+) \| `([^`]+)` \| (\d+) \| ([0-9.]+) \| `(examples/[^`]+)` \|$)");
    std::vector<example_row> rows;
    for (std::string line; std::getline(readme, line);) {
        std::smatch m;
        if (std::regex_match(line, m, row)) {
            rows.push_back({line, std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), m[4],
                            std::stoi(m[5]), m[6], m[7]});
        }
    }
    return rows;
}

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

TEST(examples, the_readme_lists_a_movement_for_every_even_number_of_pairs_from_4_to_16) {
    std::vector<example_row> rows = readme_examples();
    for (int pairs = 4; pairs <= 16; pairs += 2) {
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

TEST(examples, the_readme_lists_a_movement_for_every_odd_number_of_pairs_from_3_to_15) {
    std::vector<example_row> rows = readme_examples();
    for (int pairs = 3; pairs <= 15; pairs += 2) {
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

TEST(examples, every_example_gives_the_figures_the_readme_states) {
    std::vector<example_row> rows = readme_examples();
    ASSERT_GE(rows.size(), 14u);
    for (const example_row& row : rows) {
        SCOPED_TRACE(row.line);
        scratch_directory work;
        // Under the name movegen looks for by default.
        int movement_pairs = std::stoi(row.switches.substr(row.switches.find("-p") + 2));
        bool odd = movement_pairs % 2 == 1;
        // An odd count seats one pair more, the sit-out pair.
        int seated = movement_pairs + (odd ? 1 : 0);
        int tables = (movement_pairs + 1) / 2;
        int rounds = seated - 1;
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

        program_result result = run_program(movegen_path(), words_of(row.switches), work.path());
        ASSERT_EQ(result.status, 0);
        EXPECT_EQ(lines_in(result.err), row.findings) << result.err;
        char badness_line[128];
        std::snprintf(badness_line, sizeof badness_line,
                      "For %02d pairs and %02d rounds the averaged badness is %9.2f\n",
                      movement_pairs, rounds, std::stod(row.badness));
        EXPECT_NE(result.out.find(badness_line), std::string::npos) << result.out;

        // The movement file: who sits North-South and East-West at every
        // table in every round.
        char movement_name[32];
        std::snprintf(movement_name, sizeof movement_name, "brip%02d%02d.fr", tables, rounds);
        std::string movement = read_file(work.file(movement_name));
        ASSERT_EQ(movement.size(), static_cast<std::size_t>(10 * tables * rounds));
        std::vector<std::vector<int>> meetings(seated + 1, std::vector<int>(seated + 1, 0));
        std::vector<int> north_south(seated + 1, 0);
        std::vector<int> first_table(seated + 1, 0);
        std::vector<bool> stays(seated + 1, true);
        for (int t = 1; t <= tables; ++t) {
            for (int r = 1; r <= rounds; ++r) {
                std::size_t at = static_cast<std::size_t>(10 * ((t - 1) * rounds + (r - 1)));
                int n = static_cast<unsigned char>(movement[at + 2]);
                int e = static_cast<unsigned char>(movement[at + 4]);
                ASSERT_TRUE(n >= 1 && n <= seated && e >= 1 && e <= seated);
                ++meetings[n][e];
                ++meetings[e][n];
                ++north_south[n];
                for (int p : {n, e}) {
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
                EXPECT_EQ(meetings[p][q], p == q ? 0 : 1) << "pairs " << p << " and " << q;
            }
            if (odd) {
                EXPECT_EQ(meetings[p][seated], 1) << "pair " << p << " sits out so often";
            }
            if (stays[p]) {
                ++stationary;
                EXPECT_LE(std::abs(2 * north_south[p] - rounds), 1)
                    << "stationary pair " << p << " plays North-South " << north_south[p]
                    << " times";
            }
        }
        if (odd) {
            // The sit-out pair keeps table 1 empty, and it is the only pair
            // that stays; its direction does not matter.
            EXPECT_TRUE(stays[seated]);
            EXPECT_EQ(first_table[seated], 1);
            EXPECT_EQ(stationary, 0);
        } else {
            EXPECT_EQ(stationary, 1);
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

        program_result text =
            run_program(movetext_path(), {"-p" + pairs, "-r" + rounds, movement_name}, made.path());
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(text.err, "");

        scratch_directory back;
        write_file(back.file("example.asc"), text.out);
        program_result converted = run_program(movetext_path(), {"example.asc"}, back.path());
        ASSERT_EQ(converted.status, 0) << converted.err;
        EXPECT_EQ(converted.err, "");
        EXPECT_TRUE(read_file(back.file(movement_name)) == movement)
            << movement_name << " differs after the way through the text format";
        // The same report, badness and board-set usage included.
        EXPECT_EQ(analysis_report_of(converted.out), analysis_report_of(generated.out));
        EXPECT_NE(analysis_report_of(converted.out), "");
    }
}

}  // namespace
