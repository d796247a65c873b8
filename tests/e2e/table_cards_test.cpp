// Every row of every table card read back from all three card programs and
// compared with movetext's CSV of the same movement file: the round, the
// North-South and the East-West pair, the boards at two (and, up to 11 board
// sets, at three) boards a round, or in the one column of "-aN" as the CSV
// of N boards a round gives them, where the boards come from, worked out
// from the CSV's round before (the lowest table that played the same board
// set then, or "Ablage" when none did) and where they go after the round,
// from the CSV's next round likewise; "frei" where no two real pairs play
// ("Stand" and "free" in English); pdfcards' on A4 and on US Letter, every
// page of them naming the movement under its frames. Then every row of the
// PostScript and the LaTeX guide cards, in German and in English, against
// the same CSV. The PostScript and the LaTeX are read from their source, the
// PDF with pdftotext -bbox.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "card_file_texts.h"
#include "card_geometry.h"
#include "card_sweep.h"
#include "guide_cards.h"
#include "hand_written_movements.h"
#include "movement_cases.h"
#include "movement_csv.h"
#include "pdf_words.h"
#include "program_run.h"

namespace {

using table_rows = card_rows;  // by table, then round

// Where pdfcards' frames stand on a paper: two a page, 8 mm from its top and
// 10 mm apart, the lower one's foot 8 mm above the paper's foot less the one
// note line, whose baseline stands 5.5 mm below the foot and whose
// descenders 0.22 of its 2.2 / 0.72 mm size below that, 6.17 mm in all; the
// grid's rows 33 mm below a frame's top, 6.8 mm each, or 14 rows in the
// frame less 2.5 mm where that is less.
struct frame_paper {
    const char* name;
    const char* switch_name;  // empty for A4
    double frame_height;
    double row_height;
    double top(int i) const { return 8 + i * (frame_height + 10); }
};

constexpr double notes_depth = 5.5 + 0.22 * 2.2 / 0.72;
// A4: (297 - 16 - 10 - 6.17) / 2 = 132.41 mm frames from 8 and 150.41 mm.
const frame_paper a4_frames = {"A4", "", (297 - 16 - 10 - notes_depth) / 2, 6.8};
// Letter: (279.4 - 16 - 10 - 6.17) / 2 = 123.61 mm frames from 8 and 141.61
// mm, rows of (123.61 - 33 - 2.5) / 14 = 6.29 mm.
const frame_paper letter_frames = {"Letter", "-l", (279.4 - 16 - 10 - notes_depth) / 2,
                                   ((279.4 - 16 - 10 - notes_depth) / 2 - 35.5) / 14};

// The rows of pdfcards' table cards, two frames to a page where the paper
// has them: a frame's table is the number after "Tisch" in its title band,
// its rounds' rows a row's height each from 33 mm below its top, a row's
// round the number it starts with; a card over several frames goes on in
// the next.
table_rows rows_of_frames(const std::vector<std::vector<pdf_word>>& pages,
                          const frame_paper& paper = a4_frames) {
    const double mm = 25.4 / 72;
    table_rows cards;
    for (const std::vector<pdf_word>& page : pages) {
        for (double top : {paper.top(0), paper.top(1)}) {
            int table = 0;
            std::map<int, std::vector<file_text>> rows;
            for (std::size_t i = 0; i < page.size(); ++i) {
                const pdf_word& word = page[i];
                const double x = (word.x_min + word.x_max) / 2 * mm;
                const double down = (word.y_min + word.y_max) / 2 * mm - top;
                if (down < 0 || down > paper.frame_height) {
                    continue;
                }
                if (down < 14 && (word.text == "Tisch" || word.text == "Table") &&
                    i + 1 < page.size() &&
                    std::isdigit(static_cast<unsigned char>(page[i + 1].text[0]))) {
                    table = std::stoi(page[i + 1].text);
                } else if (down > 33) {
                    rows[static_cast<int>((down - 33) / paper.row_height)].push_back(
                        {0, x, 0, word.text});
                }
            }
            if (table == 0) {
                EXPECT_TRUE(rows.empty()) << "rows, but no table";
                continue;
            }
            for (const auto& [index, in_row] : rows) {
                std::string row = row_text(in_row);
                cards[table][std::stoi(row)] = row;
            }
        }
    }
    return cards;
}

// The note line of every page: its words below the lower frame, left to
// right.
std::vector<std::string> notes_of_frames(const std::vector<std::vector<pdf_word>>& pages,
                                         const frame_paper& paper) {
    const double mm = 25.4 / 72;
    std::vector<std::string> notes;
    for (const std::vector<pdf_word>& page : pages) {
        std::vector<pdf_word> below;
        for (const pdf_word& word : page) {
            if (word.y_min * mm > paper.top(1) + paper.frame_height) {
                below.push_back(word);
            }
        }
        std::sort(below.begin(), below.end(),
                  [](const pdf_word& a, const pdf_word& b) { return a.x_min < b.x_min; });
        std::string note;
        for (const pdf_word& word : below) {
            note += (note.empty() ? "" : " ") + word.text;
        }
        notes.push_back(note);
    }
    return notes;
}

// A game of the CSV at the table the cards show it at: one above the last
// with the extra pair in it.
struct game {
    int table;
    const csv_row* two;    // with two boards a round
    const csv_row* three;  // with three
};

// The rows the table cards must show, from movetext's CSV with two and with
// three boards a round. A row of the sit-out pair (0 in the CSV) is no game;
// a table with no game in a round is "frei" then, and one with none at all
// gets no card. With one_board_column (the cards of "-aN", both CSVs of N
// boards a round) the boards stand in one column, a board alone as its
// number. With sources (pdfcards' cards) where the boards come from stands
// before where they go, from round 2 on: the lowest table that played the
// same set in the round before, or "Ablage" when none did.
table_rows rows_from_csv(const std::string& two_boards, const std::string& three_boards, int tables,
                         int extra_pair, bool one_board_column = false, bool sources = false,
                         const char* free_word = "frei", const char* stand_word = "Ablage") {
    const std::vector<csv_row> two = csv_rows(two_boards);
    const std::vector<csv_row> three = csv_rows(three_boards);
    EXPECT_EQ(two.size(), three.size());
    int rounds = 0;
    int board_sets = 0;
    std::map<int, std::map<int, game>> games;  // by round, then shown table
    for (std::size_t i = 0; i < two.size() && i < three.size(); ++i) {
        const csv_row& row = two[i];
        rounds = std::max(rounds, row.round);
        board_sets = std::max(board_sets, row.board_set);
        if (row.north_south == 0 || row.east_west == 0) {
            continue;
        }
        bool extra =
            extra_pair != 0 && (row.north_south == extra_pair || row.east_west == extra_pair);
        int table = extra ? tables + 1 : row.table;
        games[row.round][table] = {table, &row, &three[i]};
    }
    table_rows cards;
    for (int t = 1; t <= tables + 1; ++t) {
        std::map<int, std::string> rows;
        bool played = false;
        for (int r = 1; r <= rounds; ++r) {
            auto at = games[r].find(t);
            if (at == games[r].end()) {
                rows[r] = std::to_string(r) + " " + free_word;
                continue;
            }
            played = true;
            const csv_row& g = *at->second.two;
            const csv_row& g3 = *at->second.three;
            std::string row = std::to_string(r);
            row += ' ';
            row += std::to_string(g.north_south) + " " + std::to_string(g.east_west) + " " +
                   std::to_string(g.first_board);
            if (!one_board_column || g.first_board != g.last_board) {
                row += '-';
                row += std::to_string(g.last_board);
            }
            if (board_sets <= 11 && !one_board_column) {
                row += ' ';
                row += std::to_string(g3.first_board) + "-" + std::to_string(g3.last_board);
            }
            if (sources && r > 1) {
                std::string from = stand_word;
                for (const auto& [table, earlier] : games[r - 1]) {
                    if (earlier.two->board_set == g.board_set) {
                        from = std::to_string(table);
                        break;
                    }
                }
                row += " " + from;
            }
            if (r < rounds) {
                // The games of the next round by table, the lowest first.
                std::string next = stand_word;
                for (const auto& [table, later] : games[r + 1]) {
                    if (later.two->board_set == g.board_set) {
                        next = std::to_string(table);
                        break;
                    }
                }
                row += " " + next;
            }
            rows[r] = row;
        }
        if (played) {
            cards[t] = rows;
        }
    }
    return cards;
}

std::vector<movement_case> movement_cases() {
    return {
        {"14 pairs", 14, 13, source::example, "fair07.txt", 13, {}},
        {"14 pairs, pair 5 at an extra table", 14, 13, source::example, "fair07.txt", 13, {"+5"}},
        {"13 pairs", 13, 13, source::example, "fair07-13-pairs.txt", 13, {}},
        // The sit-out pair moves: each North-South table is free once.
        {"13 pairs of a Mitchell", 13, 7, source::hand_written, "mitchell-13-pairs.asc", 0, {}},
        {"12 pairs in 40 rounds, 11 board sets", 12, 40, source::sweep, "", 11, {}},
    };
}

// Runs the three card programs with arguments in work and reads every row
// of their table cards back: each must be expected.
void expect_rows_in_every_format(const scratch_directory& work, const movement_case& c,
                                 const std::vector<std::string>& arguments,
                                 const table_rows& expected, bool have_pdftotext,
                                 const frame_paper& paper, const std::string& note) {
    for (const std::string& program : {pscards_path(), texcards_path(), pdfcards_path()}) {
        program_result cards = run_program(program, arguments, work.path());
        ASSERT_EQ(cards.status, 0) << program << ": " << cards.err;
    }
    const std::string stem = two_digits((c.pairs + 1) / 2) + two_digits(c.rounds);
    const int rows = rows_per_card(static_cast<std::int16_t>(c.rounds));
    {
        SCOPED_TRACE("PostScript");
        EXPECT_EQ(
            rows_of_cards(postscript_texts(read_file(work.file("brtp" + stem + ".ps"))), rows),
            expected);
    }
    {
        SCOPED_TRACE("LaTeX");
        EXPECT_EQ(rows_of_cards(latex_texts(read_file(work.file("brtp" + stem + ".tex"))), rows),
                  expected);
    }
    if (have_pdftotext) {
        SCOPED_TRACE("PDF");
        program_result words = run_program(
            "/bin/sh", {"-c", "exec pdftotext -bbox brt" + stem + ".pdf words.html"}, work.path());
        ASSERT_EQ(words.status, 0) << words.err;
        const std::vector<std::vector<pdf_word>> pages =
            pdf_words_of_pages(read_file(work.file("words.html")));
        EXPECT_EQ(rows_of_frames(pages, paper), expected);
        std::size_t frames = 0;
        for (const auto& [table, rows] : expected) {
            frames += (rows.size() + 13) / 14;
        }
        ASSERT_EQ(pages.size(), (frames + 1) / 2);
        if (!note.empty()) {
            EXPECT_EQ(notes_of_frames(pages, paper), std::vector<std::string>(pages.size(), note));
        }
    }
}

// The table cards with one board column ("-aN") show its boards as the CSV
// of N boards a round gives them, in every format: 3 boards a round of 13
// sets, 1 of 11 over cards of two parts in English, and 9 of 255 sets, whose
// board numbers reach four digits, at 127 tables.
TEST(table_cards, show_the_one_board_column_as_movetext_gives_the_boards_in_every_format) {
    const bool have_pdftotext = have_command("pdftotext");
    if (!have_pdftotext && real_clients_required()) {
        FAIL() << "REQUIRE_REAL_CLIENTS=1, but pdftotext is missing";
    }
    const struct {
        movement_case movement;
        int boards_a_round;
        bool english;
    } cases[] = {
        {{"14 pairs", 14, 13, source::example, "fair07.txt", 13, {}}, 3, false},
        {{"12 pairs in 40 rounds", 12, 40, source::sweep, "", 11, {"+5"}}, 1, true},
        {{"254 pairs, 255 board sets", 254, 13, source::sweep, "", 255, {}}, 9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.movement.row);
        const movement_case& m = c.movement;
        scratch_directory work;
        const std::string movement = make_movement(work, m);
        const std::vector<std::string> counts = counts_of(m);
        const std::string boards = std::to_string(c.boards_a_round);
        const std::string text = movement_csv(work, m, movement, c.boards_a_round);
        int extra_pair = m.switches.empty() ? 0 : std::stoi(m.switches.front().substr(1));
        std::vector<std::string> arguments = counts;
        arguments.insert(arguments.end(), m.switches.begin(), m.switches.end());
        arguments.insert(arguments.end(), {"-a" + boards, "-t", "-s", movement});
        if (c.english) {
            arguments.push_back("-E");
        }
        const table_rows expected =
            rows_from_csv(text, text, (m.pairs + 1) / 2, extra_pair, true, true,
                          c.english ? "free" : "frei", c.english ? "Stand" : "Ablage");
        ASSERT_EQ(expected.size(), static_cast<std::size_t>((m.pairs + 1) / 2 + (extra_pair != 0)));
        expect_rows_in_every_format(work, m, arguments, expected, have_pdftotext, a4_frames, "");
    }
}

TEST(table_cards, show_every_row_as_movetext_gives_the_movement_in_every_format) {
    const bool have_pdftotext = have_command("pdftotext");
    if (!have_pdftotext && real_clients_required()) {
        FAIL() << "REQUIRE_REAL_CLIENTS=1, but pdftotext is missing";
    }
    for (const movement_case& c : movement_cases()) {
        SCOPED_TRACE(c.row);
        scratch_directory work;
        const std::string movement = make_movement(work, c);
        const std::vector<std::string> counts = counts_of(c);
        const std::string two = movement_csv(work, c, movement, 2);
        const std::string three = movement_csv(work, c, movement, 3);
        int extra_pair = c.switches.empty() ? 0 : std::stoi(c.switches.front().substr(1));
        // In German, and in English with -E, which all three programs read,
        // on A4 and on Letter, which only pdfcards' table cards take.
        const struct {
            bool english;
            const frame_paper* paper;
        } variants[] = {{false, &a4_frames}, {true, &a4_frames}, {false, &letter_frames}};
        for (const auto& [english, paper] : variants) {
            SCOPED_TRACE(std::string(english ? "English" : "German") + " on " + paper->name);
            const char* free_word = english ? "free" : "frei";
            const char* stand_word = english ? "Stand" : "Ablage";
            const table_rows expected = rows_from_csv(two, three, (c.pairs + 1) / 2, extra_pair,
                                                      false, true, free_word, stand_word);
            ASSERT_FALSE(expected.empty());
            std::vector<std::string> arguments = counts;
            arguments.insert(arguments.end(), c.switches.begin(), c.switches.end());
            arguments.insert(arguments.end(), {"-t", "-s", movement});
            if (english) {
                arguments.push_back("-E");
            }
            if (*paper->switch_name != '\0') {
                arguments.push_back(paper->switch_name);
            }
            expect_rows_in_every_format(work, c, arguments, expected, have_pdftotext, *paper,
                                        movement_note(c, movement, english));
        }
    }
}

// The rows every pair's guide card must show, from movetext's CSV with two
// and with three boards a round: "round table NS|OW opponent first-last",
// the three-board range after it up to 11 board sets; "round Pause" where
// the opponent is the sit-out pair, 0 in the CSV, whose own rows show on no
// card.
table_rows guide_rows_from_csv(const std::string& two_boards, const std::string& three_boards,
                               const char* east_west, const char* sits_out) {
    const std::vector<csv_row> two = csv_rows(two_boards);
    const std::vector<csv_row> three = csv_rows(three_boards);
    EXPECT_EQ(two.size(), three.size());
    int board_sets = 0;
    for (const csv_row& row : two) {
        board_sets = std::max(board_sets, row.board_set);
    }
    table_rows cards;
    for (std::size_t i = 0; i < two.size() && i < three.size(); ++i) {
        const csv_row& g = two[i];
        std::string boards = std::to_string(g.first_board) + "-" + std::to_string(g.last_board);
        if (board_sets <= 11) {
            // Appended a piece at a time: g++ 12 at -O3 warns falsely of an
            // overlapping copy in " " + std::to_string(...).
            boards += ' ';
            boards += std::to_string(three[i].first_board);
            boards += '-';
            boards += std::to_string(three[i].last_board);
        }
        const std::string round = std::to_string(g.round) + " ";
        for (auto [pair, opponent, direction] :
             {std::tuple{g.north_south, g.east_west, "NS"},
              std::tuple{g.east_west, g.north_south, east_west}}) {
            if (pair == 0) {
                continue;
            }
            cards[pair][g.round] = opponent == 0
                                       ? round + sits_out
                                       : round + std::to_string(g.table) + " " + direction + " " +
                                             std::to_string(opponent) + " " + boards;
        }
    }
    return cards;
}

// Every row of every PostScript and LaTeX guide card, in German and in
// English ("-E"), as movetext's CSV gives the movement: a card for every real
// pair, the sit-out pair's rounds as "Pause" ("Sit out").
TEST(guide_cards, show_every_row_as_movetext_gives_the_movement_in_both_languages) {
    for (const movement_case& c : movement_cases()) {
        if (!c.switches.empty()) {
            continue;  // the extra table is not the movement's
        }
        SCOPED_TRACE(c.row);
        scratch_directory work;
        const std::string movement = make_movement(work, c);
        const std::vector<std::string> counts = counts_of(c);
        const std::string two = movement_csv(work, c, movement, 2);
        const std::string three = movement_csv(work, c, movement, 3);
        const std::string stem = two_digits((c.pairs + 1) / 2) + two_digits(c.rounds);
        const int rows = rows_per_card(static_cast<std::int16_t>(c.rounds));
        for (bool english : {false, true}) {
            SCOPED_TRACE(english ? "English" : "German");
            table_rows expected = guide_rows_from_csv(two, three, english ? "EW" : "OW",
                                                      english ? "Sit out" : "Pause");
            expected.erase(c.pairs + 1);  // the sit-out pair has no card
            ASSERT_EQ(expected.size(), static_cast<std::size_t>(c.pairs));
            std::vector<std::string> arguments = counts;
            arguments.insert(arguments.end(), {"-s", movement});
            if (english) {
                arguments.push_back("-E");
            }
            for (const std::string& program : {pscards_path(), texcards_path()}) {
                program_result cards = run_program(program, arguments, work.path());
                ASSERT_EQ(cards.status, 0) << program << ": " << cards.err;
            }
            {
                SCOPED_TRACE("PostScript");
                EXPECT_EQ(rows_of_cards(
                              postscript_texts(read_file(work.file("brip" + stem + ".ps"))), rows),
                          expected);
            }
            {
                SCOPED_TRACE("LaTeX");
                EXPECT_EQ(
                    rows_of_cards(latex_texts(read_file(work.file("brip" + stem + ".tex"))), rows),
                    expected);
            }
        }
    }
}

}  // namespace
