// The library of movements for club formats, examples/index.md: every row of
// its tables names a movement and gives its figures. A text movement (.asc)
// is read by movetext in a scratch directory and must give the row's counts,
// check findings and averaged badness, carry the row's lower bound and ring
// figure in its comments, move its board sets as movegen moves them, and
// keep at their tables the pairs the row names; the boards to deal are the
// row's board sets at two and three boards a round; and it must be no less
// fair than a ring search of its own counts and board sets run here, bounded
// by its steps so that it repeats. A ring description (.txt) of a round
// robin must have the figures of the ready movements' table in
// docs/reference.md, which
// examples_test checks against movegen. Every club format has a row, and
// every text movement of examples/ is in the index. The README's chooser
// rows are the index's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "readme_examples.h"

namespace {

const std::string index_path = std::string(SOURCE_DIR) + "/examples/index.md";

struct library_row {
    std::string line;
    int pairs = 0;
    int rounds = 0;
    int tables = 0;
    int board_sets = 0;
    int boards_at_two = 0;
    int boards_at_three = 0;
    std::string staying;  // "16 at table 1", several joined by ", ", or "–"
    int findings = 0;
    std::string badness;
    std::string bound;  // "1.30", "none", or "–" for a ring description
    std::string ring;   // "18, 3.32", or "–" for a ring description
    std::string file;
};

// The rows of the index's tables, e.g.
// | 16 | 9 | 8 | 9 | 18 | 27 | – | 4 | 3.53 | 1.30 | 18, 3.32 | `examples/club-16-pairs-09-rounds.asc` |
// A row shows as its file in a test's name and messages.
void PrintTo(const library_row& row, std::ostream* out) {
    *out << row.file;
}

std::vector<library_row> rows_of(const std::string& text) {
    std::istringstream index(text);
    const std::regex row(
        R"(^\| (\d+) \| (\d+) \| (\d+) \| (\d+) \| (\d+) \| (\d+) \| ((?:\d+ at table \d+)(?:, \d+ at table \d+)*|–) \| (\d+) \| (\d+\.\d\d) \| (\d+\.\d\d|none|–) \| (\d+, \d+\.\d\d|–) \| `(examples/[^`]+)` \|$)");
    std::vector<library_row> rows;
    for (std::string line; std::getline(index, line);) {
        std::smatch m;
        if (std::regex_match(line, m, row)) {
            rows.push_back({line, std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]),
                            std::stoi(m[4]), std::stoi(m[5]), std::stoi(m[6]), m[7],
                            std::stoi(m[8]), m[9], m[10], m[11], m[12]});
        }
    }
    return rows;
}

std::vector<library_row> index_rows() {
    return rows_of(read_file(index_path));
}

int round_robin_rounds(int pairs) {
    return pairs % 2 == 1 ? pairs : pairs - 1;
}

std::string two_digits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// The shipped ring description of a round robin: examples/fair07.txt for 14
// pairs, examples/fair07-13-pairs.txt for 13.
std::string ring_description(int pairs) {
    char name[64];
    if (pairs % 2 == 1) {
        std::snprintf(name, sizeof name, "examples/fair%02d-%d-pairs.txt", (pairs + 1) / 2, pairs);
    } else {
        std::snprintf(name, sizeof name, "examples/fair%02d.txt", pairs / 2);
    }
    return name;
}

// Fewer findings, then less badness.
bool fairer(int findings, const std::string& badness, int other_findings,
            const std::string& other_badness) {
    return findings < other_findings ||
           (findings == other_findings && std::stod(badness) < std::stod(other_badness));
}

// The time limit and seed the index's first lines say made the files.
struct made_by {
    int seconds = -1;
    int seed = -1;
};

made_by index_command() {
    const std::regex made(
        R"(Made on \d{4}-\d\d-\d\d by `tools/make_library.sh (\d+) (\d+)`: `movesearch -pP -rR -t(\d+) -n(\d+) -j2`)");
    std::smatch m;
    std::string index = read_file(index_path);
    if (!std::regex_search(index, m, made) || m[1] != m[3] || m[2] != m[4]) {
        return {};
    }
    return {std::stoi(m[1]), std::stoi(m[2])};
}

bool is_text_movement(const library_row& row) {
    return row.file.ends_with(".asc");
}

const library_row* row_of(const std::vector<library_row>& rows, const std::string& file) {
    auto row = std::find_if(rows.begin(), rows.end(),
                            [&](const library_row& r) { return r.file == file; });
    return row == rows.end() ? nullptr : &*row;
}

TEST(library, the_index_says_which_command_time_limit_and_seed_made_it) {
    made_by command = index_command();
    EXPECT_GT(command.seconds, 0) << "the index's first lines name the command";
    EXPECT_GE(command.seed, 0);
}

TEST(library, the_readmes_rows_of_the_library_are_the_indexs) {
    std::vector<library_row> readme = rows_of(read_file(README_PATH));
    std::vector<library_row> rows = index_rows();
    EXPECT_FALSE(readme.empty());
    for (const library_row& shown : readme) {
        SCOPED_TRACE(shown.line);
        const library_row* row = row_of(rows, shown.file);
        ASSERT_NE(row, nullptr) << "no row of the index names the file";
        EXPECT_EQ(shown.line, row->line);
    }
}

TEST(library, every_club_format_has_a_row_with_the_searchs_default_board_sets) {
    std::vector<library_row> rows = index_rows();
    int formats = 0;
    for (int pairs = 9; pairs <= 30; ++pairs) {
        for (int rounds : {7, 8, 9, 10, 12, 13}) {
            if (rounds >= round_robin_rounds(pairs)) {
                continue;
            }
            ++formats;
            std::string file = "examples/club-" + two_digits(pairs) + "-pairs-" +
                               two_digits(rounds) + "-rounds.asc";
            SCOPED_TRACE(file);
            const library_row* row = row_of(rows, file);
            ASSERT_NE(row, nullptr) << "no row in the index";
            int tables = (pairs + 1) / 2;
            EXPECT_EQ(row->pairs, pairs);
            EXPECT_EQ(row->tables, tables);
            EXPECT_EQ(row->rounds, rounds);
            EXPECT_EQ(row->board_sets, std::max(rounds, tables));
        }
    }
    EXPECT_EQ(formats, 118);
}

TEST(library, a_movement_with_one_board_set_more_is_fairer_than_its_formats_default) {
    std::vector<library_row> rows = index_rows();
    const std::regex more(R"(^(examples/club-\d\d-pairs-\d\d-rounds)-(\d\d)-sets\.asc$)");
    for (const library_row& row : rows) {
        std::smatch m;
        if (!std::regex_match(row.file, m, more)) {
            continue;
        }
        SCOPED_TRACE(row.line);
        const library_row* base = row_of(rows, std::string(m[1]) + ".asc");
        ASSERT_NE(base, nullptr) << "no row of the same format with the default board sets";
        EXPECT_EQ(std::stoi(m[2]), row.board_sets);
        EXPECT_EQ(row.board_sets, base->board_sets + 1);
        EXPECT_EQ(row.pairs, base->pairs);
        EXPECT_EQ(row.rounds, base->rounds);
        EXPECT_TRUE(fairer(row.findings, row.badness, base->findings, base->badness))
            << "not fairer than " << base->line;
    }
}

TEST(library, every_text_movement_of_the_examples_has_one_row) {
    std::vector<library_row> rows = index_rows();
    int text_movements = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(SOURCE_DIR) + "/examples")) {
        if (entry.path().extension() != ".asc") {
            continue;
        }
        ++text_movements;
        std::string file = "examples/" + entry.path().filename().string();
        SCOPED_TRACE(file);
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                                [&](const library_row& r) { return r.file == file; }),
                  1);
    }
    EXPECT_GE(text_movements, 118);
}

TEST(library, every_round_robin_has_a_ring_description_with_the_tables_figures) {
    std::vector<library_row> rows = index_rows();
    std::vector<example_row> readme = readme_examples(READY_MOVEMENTS_PATH);
    for (int pairs = 3; pairs <= 30; ++pairs) {
        SCOPED_TRACE(pairs);
        int tables = (pairs + 1) / 2;
        std::string file = ring_description(pairs);
        const library_row* row = row_of(rows, file);
        ASSERT_NE(row, nullptr) << file;
        auto shipped = std::find_if(readme.begin(), readme.end(),
                                    [&](const example_row& r) { return r.file == file; });
        ASSERT_NE(shipped, readme.end()) << file;
        EXPECT_EQ(row->pairs, pairs);
        EXPECT_EQ(row->tables, tables);
        EXPECT_EQ(row->rounds, round_robin_rounds(pairs));
        EXPECT_EQ(shipped->rounds, row->rounds);
        EXPECT_EQ(row->board_sets, row->rounds);
        EXPECT_NE(shipped->switches.find("-b" + std::to_string(row->board_sets)),
                  std::string::npos);
        EXPECT_EQ(row->findings, shipped->findings);
        EXPECT_EQ(row->badness, shipped->badness);
        EXPECT_EQ(row->bound, "–");
        EXPECT_EQ(row->ring, "–");
        // The highest pair stays at table 1; with an odd number it is the
        // sit-out pair, and every pair that plays moves.
        EXPECT_EQ(row->boards_at_two, 2 * row->board_sets);
        EXPECT_EQ(row->boards_at_three, 3 * row->board_sets);
        EXPECT_EQ(row->staying, pairs % 2 == 1 ? "–" : std::to_string(pairs) + " at table 1");
    }
}

TEST(library, a_round_robin_the_search_found_is_fairer_than_the_ring_description) {
    std::vector<library_row> rows = index_rows();
    std::vector<example_row> readme = readme_examples(READY_MOVEMENTS_PATH);
    const std::regex round_robin(R"(^examples/round-robin-(\d\d)-pairs\.asc$)");
    for (const library_row& row : rows) {
        std::smatch m;
        if (!std::regex_match(row.file, m, round_robin)) {
            continue;
        }
        SCOPED_TRACE(row.line);
        int pairs = std::stoi(m[1]);
        EXPECT_EQ(row.pairs, pairs);
        EXPECT_EQ(row.rounds, round_robin_rounds(pairs));
        std::string ring = ring_description(pairs);
        auto shipped = std::find_if(readme.begin(), readme.end(),
                                    [&](const example_row& r) { return r.file == ring; });
        ASSERT_NE(shipped, readme.end()) << ring;
        EXPECT_TRUE(fairer(row.findings, row.badness, shipped->findings, shipped->badness));
    }
}

// The board set of every table in every round of a movement file: 10-byte
// records, table by table, round by round, byte 1 the board set.
std::vector<std::vector<int>> board_sets_of(const std::string& movement, int tables, int rounds) {
    std::vector<std::vector<int>> sets(tables + 1, std::vector<int>(rounds + 1, 0));
    for (int t = 1; t <= tables; ++t) {
        for (int r = 1; r <= rounds; ++r) {
            std::size_t at = static_cast<std::size_t>(10 * ((t - 1) * rounds + (r - 1)));
            sets[t][r] = static_cast<unsigned char>(movement[at + 1]);
        }
    }
    return sets;
}

// How often every two seated pairs meet in a movement file, bytes 2 and 4 of
// a record the North-South and East-West pair.
std::vector<std::vector<int>> meetings_of(const std::string& movement, int tables, int rounds,
                                          int seated) {
    std::vector<std::vector<int>> meetings(seated + 1, std::vector<int>(seated + 1, 0));
    for (std::size_t at = 0; at + 10 <= static_cast<std::size_t>(10 * tables * rounds); at += 10) {
        int north_south = static_cast<unsigned char>(movement[at + 2]);
        int east_west = static_cast<unsigned char>(movement[at + 4]);
        if (north_south >= 1 && north_south <= seated && east_west >= 1 && east_west <= seated) {
            ++meetings[north_south][east_west];
            ++meetings[east_west][north_south];
        }
    }
    return meetings;
}

// The pairs of 1 to pairs that keep one table in every round of a movement
// file, as the index writes them: "8 at table 3, 9 at table 1", or "–".
std::string staying_pairs(const std::string& movement, int tables, int rounds, int pairs) {
    std::vector<int> table_of(pairs + 1, 0);
    std::vector<bool> stays(pairs + 1, true);
    for (int t = 1; t <= tables; ++t) {
        for (int r = 1; r <= rounds; ++r) {
            std::size_t at = static_cast<std::size_t>(10 * ((t - 1) * rounds + (r - 1)));
            for (std::size_t seat : {at + 2, at + 4}) {
                int p = static_cast<unsigned char>(movement[seat]);
                if (p < 1 || p > pairs) {
                    continue;
                }
                if (table_of[p] == 0) {
                    table_of[p] = t;
                } else if (table_of[p] != t) {
                    stays[p] = false;
                }
            }
        }
    }
    std::string shown;
    for (int p = 1; p <= pairs; ++p) {
        if (stays[p] && table_of[p] != 0) {
            shown += (shown.empty() ? "" : ", ") + std::to_string(p) + " at table " +
                     std::to_string(table_of[p]);
        }
    }
    return shown.empty() ? "–" : shown;
}

TEST(library, every_text_movement_gives_its_rows_figures_and_moves_its_boards_as_movegen) {
    std::vector<library_row> rows = index_rows();
    made_by command = index_command();
    ASSERT_GE(rows.size(), 118u + 28u);
    const std::regex count_line(
        R"((?:^|\n)movetext: (\d+) pairs with (\d+) rounds (\d+) tables\n)");
    const std::regex bound(
        R"(Lower bound for a movement without findings: averaged badness (\d+\.\d\d))");
    // "The fairest ring movement that movegen makes of these counts found:
    // check findings 18, averaged badness 3.32 (movesearch -d)", or as the
    // search words it later, "The ring search of movesearch -d ... found the
    // fairest ring movement movegen makes of these counts at check findings
    // 16, averaged badness 3.22."
    const std::regex ring(
        R"(ring movement[^.]* check findings (\d+), averaged badness (\d+\.\d\d))");
    const std::regex how_long(
        R"(Not proven optimal: the best found in (\d+) s on 2 threads with seed (\d+)\.)");
    int checked = 0;
    for (const library_row& row : rows) {
        if (!is_text_movement(row)) {
            continue;
        }
        SCOPED_TRACE(row.line);
        ++checked;
        std::string text = read_file(std::string(SOURCE_DIR) + "/" + row.file);
        ASSERT_FALSE(text.empty());
        scratch_directory work;
        write_file(work.file("movement.asc"), text);
        program_result result = run_program(movetext_path(), {"movement.asc"}, work.path());
        ASSERT_EQ(result.status, 0) << result.err;

        std::smatch counts;
        ASSERT_TRUE(std::regex_search(result.out, counts, count_line)) << result.out;
        EXPECT_EQ(std::stoi(counts[1]), row.pairs);
        EXPECT_EQ(std::stoi(counts[2]), row.rounds);
        EXPECT_EQ(std::stoi(counts[3]), row.tables);
        EXPECT_EQ(static_cast<int>(lines_of(result.err).size()), row.findings) << result.err;
        char badness_line[128];
        std::snprintf(badness_line, sizeof badness_line,
                      "For %02d pairs and %02d rounds the averaged badness is %9.2f\n", row.pairs,
                      row.rounds, std::stod(row.badness));
        EXPECT_NE(result.out.find(badness_line), std::string::npos) << result.out;

        // The header: pairs, tables, rounds, board groups, 0.
        std::istringstream header(text.substr(0, text.find('\n')));
        int header_pairs = 0, header_tables = 0, header_rounds = 0, header_sets = 0;
        header >> header_pairs >> header_tables >> header_rounds >> header_sets;
        EXPECT_EQ(header_sets, row.board_sets);

        // What the search's comments say: the lower bound, the ring
        // movement's figures, and how long it searched.
        std::string comments = comments_of(text);
        std::smatch m;
        if (row.bound == "none") {
            EXPECT_NE(comments.find("none is proven where findings are forced"), std::string::npos)
                << comments;
        } else {
            ASSERT_TRUE(std::regex_search(comments, m, bound)) << comments;
            EXPECT_EQ(m[1], row.bound);
        }
        ASSERT_TRUE(std::regex_search(comments, m, ring)) << comments;
        EXPECT_EQ(std::string(m[1]) + ", " + std::string(m[2]), row.ring);
        if (std::regex_search(comments, m, how_long)) {
            int seconds = row.file.find("round-robin") == std::string::npos ? command.seconds
                                                                            : 2 * command.seconds;
            EXPECT_EQ(std::stoi(m[1]), seconds);
            EXPECT_EQ(std::stoi(m[2]), command.seed);
        } else {
            EXPECT_NE(comments.find("Proven optimal"), std::string::npos) << comments;
        }

        // The board sets move as movegen moves them: in round r table t plays
        // set ((s - 1) + (r - 1)) mod B + 1, s its set of round 1, and with
        // at least as many sets as tables no two tables start on one set.
        std::string movement =
            read_file(work.file("brip" + two_digits(row.tables) + two_digits(row.rounds) + ".fr"));
        ASSERT_EQ(movement.size(), static_cast<std::size_t>(10 * row.tables * row.rounds));
        // The boards to deal, and the pairs that never change table.
        EXPECT_EQ(row.boards_at_two, 2 * row.board_sets);
        EXPECT_EQ(row.boards_at_three, 3 * row.board_sets);
        EXPECT_EQ(row.staying, staying_pairs(movement, row.tables, row.rounds, row.pairs));
        std::vector<std::vector<int>> sets = board_sets_of(movement, row.tables, row.rounds);
        std::set<int> starts;
        for (int t = 1; t <= row.tables; ++t) {
            int start = sets[t][1];
            ASSERT_TRUE(start >= 1 && start <= row.board_sets) << "table " << t;
            starts.insert(start);
            for (int r = 1; r <= row.rounds; ++r) {
                EXPECT_EQ(sets[t][r], (start - 1 + r - 1) % row.board_sets + 1)
                    << "table " << t << " round " << r;
            }
        }
        if (row.board_sets >= row.tables) {
            EXPECT_EQ(starts.size(), static_cast<std::size_t>(row.tables));
        }

        // A round robin: every pair meets every other once, and with an odd
        // number the sit-out pair once.
        if (row.rounds == round_robin_rounds(row.pairs)) {
            int seated = 2 * row.tables;
            std::vector<std::vector<int>> meetings =
                meetings_of(movement, row.tables, row.rounds, seated);
            for (int p = 1; p <= seated; ++p) {
                for (int q = 1; q <= seated; ++q) {
                    EXPECT_EQ(meetings[p][q], p == q ? 0 : 1) << "pairs " << p << " and " << q;
                }
            }
        }
    }
    EXPECT_GE(checked, 118);
}

// The movement file that movetext writes of a row's text movement.
std::string movement_file_of(const library_row& row) {
    scratch_directory work;
    write_file(work.file("movement.asc"), read_file(std::string(SOURCE_DIR) + "/" + row.file));
    program_result result = run_program(movetext_path(), {"movement.asc"}, work.path());
    EXPECT_EQ(result.status, 0) << result.err;
    return read_file(
        work.file("brip" + two_digits(row.tables) + two_digits(row.rounds) + ".fr"));
}

// The table a seated pair sits at in every round of a movement file, or 0
// when it moves or misses a round.
int table_kept_by(const std::string& movement, int tables, int rounds, int pair) {
    int kept_at = 0;
    for (int r = 1; r <= rounds; ++r) {
        int at = 0;
        for (int t = 1; t <= tables; ++t) {
            std::size_t record = static_cast<std::size_t>(10 * ((t - 1) * rounds + (r - 1)));
            if (record + 10 <= movement.size() &&
                (static_cast<unsigned char>(movement[record + 2]) == pair ||
                 static_cast<unsigned char>(movement[record + 4]) == pair)) {
                at = t;
            }
        }
        if (at == 0 || (kept_at != 0 && at != kept_at)) {
            return 0;
        }
        kept_at = at;
    }
    return kept_at;
}

std::string format_file(int pairs, int rounds) {
    return "examples/club-" + two_digits(pairs) + "-pairs-" + two_digits(rounds) + "-rounds";
}

TEST(library, every_club_format_has_a_movement_whose_pair_1_stays_at_table_1) {
    std::vector<library_row> rows = index_rows();
    for (int pairs = 9; pairs <= 30; ++pairs) {
        for (int rounds : {7, 8, 9, 10, 12, 13}) {
            if (rounds >= round_robin_rounds(pairs)) {
                continue;
            }
            std::string file = format_file(pairs, rounds) + "-stationary.asc";
            SCOPED_TRACE(file);
            const library_row* row = row_of(rows, file);
            ASSERT_NE(row, nullptr) << "no row in the index";
            EXPECT_EQ(table_kept_by(movement_file_of(*row), row->tables, row->rounds, 1), 1);
            EXPECT_NE(comments_of(read_file(std::string(SOURCE_DIR) + "/" + file))
                          .find("Pair 1 stays at table 1 in every round."),
                      std::string::npos);
        }
    }
}

// In the default files of an odd field (with one board set more too) the
// sit-out pair, one above the real pairs, sits at the last table in every
// round; a file whose empty table moves is kept only where it is fairer by
// more than 0.10.
TEST(library, an_odd_fields_empty_table_is_the_last_unless_moving_it_is_fairer) {
    const std::regex odd_default(R"(^examples/club-\d\d-pairs-\d\d-rounds(-\d\d-sets)?\.asc$)");
    const std::regex moving(R"(^(examples/club-\d\d-pairs-\d\d-rounds)-moving-empty-table\.asc$)");
    std::vector<library_row> rows = index_rows();
    int fixed = 0;
    for (const library_row& row : rows) {
        if (row.pairs % 2 == 0) {
            continue;
        }
        SCOPED_TRACE(row.line);
        std::smatch m;
        if (std::regex_match(row.file, odd_default) ||
            row.file.ends_with("-stationary.asc")) {
            ++fixed;
            EXPECT_EQ(
                table_kept_by(movement_file_of(row), row.tables, row.rounds, row.pairs + 1),
                row.tables);
        } else if (std::regex_match(row.file, m, moving)) {
            const library_row* base = row_of(rows, std::string(m[1]) + ".asc");
            ASSERT_NE(base, nullptr);
            EXPECT_TRUE(row.findings < base->findings ||
                        (row.findings == base->findings &&
                         std::stod(row.badness) + 0.10 < std::stod(base->badness)))
                << "not fairer by more than 0.10 than " << base->line;
        }
    }
    EXPECT_GE(fixed, 2 * 59);
}

// The stationary table: a row for every stationary file, with the free
// file's and its own figures as the index's rows give them, and the cost the
// difference of their badness.
TEST(library, the_stationary_table_gives_the_cost_against_the_free_movement) {
    std::istringstream index(read_file(index_path));
    const std::regex row(
        R"(^\| (\d+) \| (\d+) \| (\d+), (\d+) \| (\d+\.\d\d), (\d+\.\d\d) \| (-?\d+\.\d\d) \| `(examples/[^`]+-stationary\.asc)` \|$)");
    std::vector<library_row> rows = index_rows();
    int checked = 0;
    for (std::string line; std::getline(index, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, row)) {
            continue;
        }
        SCOPED_TRACE(line);
        ++checked;
        const library_row* stationary = row_of(rows, m[8]);
        std::string free_file = std::string(m[8]);
        free_file = free_file.substr(0, free_file.size() - std::string("-stationary.asc").size());
        const library_row* free = row_of(rows, free_file + ".asc");
        ASSERT_NE(stationary, nullptr);
        ASSERT_NE(free, nullptr);
        EXPECT_EQ(std::stoi(m[1]), free->pairs);
        EXPECT_EQ(std::stoi(m[2]), free->rounds);
        EXPECT_EQ(std::stoi(m[3]), free->findings);
        EXPECT_EQ(std::stoi(m[4]), stationary->findings);
        EXPECT_EQ(m[5], free->badness);
        EXPECT_EQ(m[6], stationary->badness);
        EXPECT_NEAR(std::stod(m[7]), std::stod(stationary->badness) - std::stod(free->badness),
                    0.005);
    }
    EXPECT_EQ(checked, 118);
}

std::vector<library_row> text_movement_rows() {
    std::vector<library_row> rows;
    for (const library_row& row : index_rows()) {
        if (is_text_movement(row)) {
            rows.push_back(row);
        }
    }
    return rows;
}

// "club_16_pairs_09_rounds" of examples/club-16-pairs-09-rounds.asc.
std::string test_name_of(const ::testing::TestParamInfo<library_row>& info) {
    std::string name = info.param.file.substr(std::string("examples/").size());
    name = name.substr(0, name.rfind('.'));
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

class library_entry : public ::testing::TestWithParam<library_row> {};

// movesearch -d with the entry's counts and board sets and the pairs its
// comments keep, bounded by RING_ITERATIONS thousand moves' worth of steps:
// the ring search the entry's own search ran beside it for as long or
// longer, so the entry is at least as fair.
TEST_P(library_entry, is_no_less_fair_than_a_bounded_ring_search_of_its_counts) {
    const library_row& row = GetParam();
    std::vector<std::string> arguments = {
        "-d", "-p" + std::to_string(row.pairs), "-r" + std::to_string(row.rounds),
        "-b" + std::to_string(row.board_sets), "-i" + std::to_string(RING_ITERATIONS)};
    std::string comments = comments_of(read_file(std::string(SOURCE_DIR) + "/" + row.file));
    const std::regex kept(R"(Pair (\d+) stays at table 1 in every round)");
    for (auto k = std::sregex_iterator(comments.begin(), comments.end(), kept);
         k != std::sregex_iterator(); ++k) {
        arguments.push_back("-k" + std::string((*k)[1]));
    }
    scratch_directory work;
    program_result result = run_program(movesearch_path(), arguments, work.path());
    ASSERT_EQ(result.status, 0) << result.err;
    const std::regex first_line(R"(^# .*; check findings (\d+), averaged badness (\d+\.\d\d): )");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(result.out, m, first_line)) << result.out;
    std::string command = "movesearch";
    for (const std::string& argument : arguments) {
        command += " " + argument;
    }
    EXPECT_FALSE(fairer(std::stoi(m[1]), m[2], row.findings, row.badness))
        << command << " finds check findings " << m[1] << ", averaged badness " << m[2];
}

// Only where the build holds the library against the ring (MOVEMENTS_DATA_TESTS).
INSTANTIATE_TEST_SUITE_P(every_text_movement, library_entry,
                         ::testing::ValuesIn(LIBRARY_RING_CHECKS ? text_movement_rows()
                                                                 : std::vector<library_row>{}),
                         test_name_of);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(library_entry);

}  // namespace
