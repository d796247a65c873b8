// movegen on descriptions as text editors write them: tabs, CR LF line ends,
// a byte-order mark, and lines of any length. Each says what the plain
// description says, and movegen makes the same movement of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fourteen_pairs.h"
#include "program_run.h"

namespace {

// The lines joined, each ended by line_end, with every space replaced by
// blank.
std::string joined(const std::vector<std::string>& lines, const std::string& blank,
                   const std::string& line_end) {
    std::string text;
    for (const std::string& line : lines) {
        for (char c : line) {
            text += c == ' ' ? blank : std::string(1, c);
        }
        text += line_end;
    }
    return text;
}

// Checks in the movement file that pair stays at table 1 in every one of
// rounds, sitting East-West exactly in the rounds that east_west says.
template <typename East_west>
void expect_stationary_at_table_1(const std::string& file, int rounds, int pair,
                                  East_west east_west) {
    ASSERT_GE(file.size(), static_cast<std::size_t>(10 * rounds));
    for (int r = 1; r <= rounds; ++r) {
        SCOPED_TRACE("round " + std::to_string(r));
        std::size_t at = 10 * static_cast<std::size_t>(r - 1);
        int north_south = static_cast<unsigned char>(file[at + 2]);
        int east = static_cast<unsigned char>(file[at + 4]);
        if (east_west(r)) {
            EXPECT_EQ(east, pair);
            EXPECT_NE(north_south, pair);
        } else {
            EXPECT_EQ(north_south, pair);
            EXPECT_NE(east, pair);
        }
    }
}

// The 14-pair round robin written in other ways: pair 14 stays at table 1 and
// sits East-West in the odd rounds from 3 on; with -b91 the checks find
// nothing.
TEST(description_lines, makes_the_same_movement_of_a_description_as_an_editor_writes_it) {
    const std::vector<std::string> table_and_pair_lines =
        lines_of(fourteen_pairs_91_sets_description);
    const std::string plain = joined(table_and_pair_lines, " ", "\n");
    // Comments of 209 and 130 characters, before and among the table lines.
    std::vector<std::string> lines_with_comments = table_and_pair_lines;
    lines_with_comments.insert(lines_with_comments.begin() + 3, "#" + std::string(129, '-'));
    lines_with_comments.insert(lines_with_comments.begin(), "# 1 2 3 " + std::string(201, '='));
    struct variant {
        const char* row;
        std::string text;
    };
    const variant variants[] = {
        {"the plain description", plain},
        {"tabs between the fields", joined(table_and_pair_lines, "\t", "\n")},
        {"CR LF line ends and a blank line before the pair line",
         joined({table_and_pair_lines.begin(), table_and_pair_lines.end() - 1}, " ", "\r\n") +
             "\r\n" + table_and_pair_lines.back() + "\r\n"},
        {"a UTF-8 byte-order mark", "\xEF\xBB\xBF" + plain},
        {"comments of 130 and 209 characters", joined(lines_with_comments, " ", "\n")},
        {"all of these at once",
         "\xEF\xBB\xBF" + joined(lines_with_comments, " \t", "\r\n") + "\t\r\n"},
    };
    ASSERT_EQ(lines_with_comments[0].size(), 209u);
    ASSERT_EQ(lines_with_comments[4].size(), 130u);

    ASSERT_EQ(plain, fourteen_pairs_91_sets_description);
    scratch_directory plain_work;
    write_file(plain_work.file("fair07.txt"), plain);
    program_result plain_run = run_program(movegen_path(), {"-b91"}, plain_work.path());
    std::string plain_file = read_file(plain_work.file("brip0713.fr"));
    for (const variant& v : variants) {
        SCOPED_TRACE(v.row);
        scratch_directory work;
        write_file(work.file("fair07.txt"), v.text);
        program_result result = run_program(movegen_path(), {"-b91"}, work.path());
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, plain_run.out);
        std::string file = read_file(work.file("brip0713.fr"));
        EXPECT_EQ(file.size(), 910u);
        expect_stationary_at_table_1(file, 13, 14, [](int r) { return r >= 3 && r % 2 == 1; });
        EXPECT_EQ(file, plain_file);
    }
}

// 100 pairs at 50 tables in 99 rounds: pair 100 stays at table 1 and sits
// East-West in the even rounds 2 to 86, listed on a pair line of 131
// characters.
TEST(description_lines, keeps_every_round_of_a_pair_line_longer_than_128_characters) {
    std::string description = "1 100 1 1\n";
    for (int t = 2; t <= 50; ++t) {
        description += std::to_string(t) + " " + std::to_string(t) + " " + std::to_string(101 - t) +
                       " " + std::to_string(t) + "\n";
    }
    std::string pair_line = "100 NS";
    for (int r = 2; r <= 86; r += 2) {
        pair_line += ' ';
        pair_line += std::to_string(r);
    }
    ASSERT_EQ(pair_line.size(), 131u);
    scratch_directory work;
    write_file(work.file("fair50.txt"), description + pair_line + "\n");
    program_result result = run_program(movegen_path(), {"-p100", "-b99"}, work.path());
    EXPECT_EQ(result.status, 0);
    std::string file = read_file(work.file("brip5099.fr"));
    EXPECT_EQ(file.size(), 10u * 50 * 99);
    expect_stationary_at_table_1(file, 99, 100, [](int r) { return r % 2 == 0 && r <= 86; });
}

}  // namespace
