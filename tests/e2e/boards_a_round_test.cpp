// The guide cards of "-aN" boards a round as pscards and texcards write them,
// read back from their source and compared with movetext's CSV of the same
// movement file at N boards a round: every row of every card shows the
// round, the table, the direction, the opponent and the boards of that round
// in one column, "first-last" or a board alone as its number, or the word
// for a pause where the pair meets the sit-out pair; every card heads that
// column "N BOARDS" (or "1 BOARD") and no card shows the columns of two and
// three boards. pdfcards' cards are read in its own readers' test.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "card_deck.h"
#include "card_file_texts.h"
#include "movement_cases.h"
#include "movement_csv.h"
#include "program_run.h"

namespace {

// The rows every pair's card must show, from the CSV of N boards a round:
// "round table NS|OW opponent first-last" ("first" where the set is one
// board), or "round Pause" where the opponent is the sit-out pair, 0 in the
// CSV, which has no card.
card_rows guide_rows_from_csv(const std::string& csv, const char* east_west,
                              const char* sits_out) {
    card_rows cards;
    for (const csv_row& row : csv_rows(csv)) {
        std::string boards = std::to_string(row.first_board);
        if (row.last_board != row.first_board) {
            boards += '-';  // a piece at a time: see table_cards_test.cpp
            boards += std::to_string(row.last_board);
        }
        const std::string r = std::to_string(row.round) + " ";
        const struct {
            int pair;
            int opponent;
            const char* direction;
        } seats[] = {{row.north_south, row.east_west, "NS"},
                     {row.east_west, row.north_south, east_west}};
        for (const auto& seat : seats) {
            if (seat.pair == 0) {
                continue;
            }
            cards[seat.pair][row.round] =
                seat.opponent == 0 ? r + sits_out
                                   : r + std::to_string(row.table) + " " + seat.direction + " " +
                                         std::to_string(seat.opponent) + " " + boards;
        }
    }
    return cards;
}

// The times a text stands in a file's texts.
int count_of(const std::vector<file_text>& texts, const std::string& text) {
    int count = 0;
    for (const file_text& t : texts) {
        count += t.text == text;
    }
    return count;
}

struct boards_case {
    movement_case movement;
    int boards_a_round;
    bool english;  // "-E", which both programs read
};

// 3 boards a round of 13 sets, beyond the three-board column's 11; 5 with
// pauses in English; 1 over cards of two parts; and 9 of 255 sets, whose
// boards reach four digits on 254 cards.
std::vector<boards_case> boards_cases() {
    return {
        {{"14 pairs, 3 boards", 14, 13, source::example, "fair07.txt", 13, {}}, 3, false},
        {{"13 pairs, 5 boards", 13, 13, source::example, "fair07-13-pairs.txt", 13, {}}, 5, true},
        {{"12 pairs in 40 rounds, 1 board", 12, 40, source::sweep, "", 11, {}}, 1, false},
        {{"254 pairs, 255 sets of 9 boards", 254, 13, source::sweep, "", 255, {}}, 9, false},
    };
}

TEST(boards_a_round, show_one_board_column_on_every_guide_card_as_movetext_gives_it) {
    for (const boards_case& c : boards_cases()) {
        const movement_case& m = c.movement;
        SCOPED_TRACE(m.row);
        scratch_directory work;
        const std::string movement = make_movement(work, m);
        const card_rows expected =
            guide_rows_from_csv(movement_csv(work, m, movement, c.boards_a_round),
                                c.english ? "EW" : "OW", c.english ? "Sit out" : "Pause");
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(m.pairs));

        const std::string boards = std::to_string(c.boards_a_round);
        std::vector<std::string> arguments = counts_of(m);
        arguments.insert(arguments.end(), {"-a" + boards, "-s", movement});
        if (c.english) {
            arguments.push_back("-E");
        }
        const std::string heading =
            c.boards_a_round == 1 ? "1 BOARD" : boards + " BOARDS";
        const int rows = rows_per_card(static_cast<std::int16_t>(m.rounds));
        const int places = m.pairs * ((m.rounds + rows - 1) / rows);
        const std::string stem = two_digits((m.pairs + 1) / 2) + two_digits(m.rounds);
        for (bool latex : {false, true}) {
            SCOPED_TRACE(latex ? "LaTeX" : "PostScript");
            program_result cards =
                run_program(latex ? texcards_path() : pscards_path(), arguments, work.path());
            ASSERT_EQ(cards.status, 0) << cards.err;
            const std::string file = read_file(work.file("brip" + stem + (latex ? ".tex" : ".ps")));
            const std::vector<file_text> texts = latex ? latex_texts(file) : postscript_texts(file);
            EXPECT_EQ(rows_of_cards(texts, rows), expected);
            EXPECT_EQ(count_of(texts, heading), places);
            for (const char* column : {"2 BOARDS", "3 BOARDS", "BOARDS"}) {
                if (heading != column) {
                    EXPECT_EQ(count_of(texts, column), 0) << column;
                }
            }
        }
    }
}

}  // namespace
