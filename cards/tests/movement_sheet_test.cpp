#include "movement_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card_fixture.h"
#include "movement_fixtures.h"

namespace {

class movement_sheet_test : public card_fixture {
   protected:
    // Every table t of every round r seats pair 2t - 1 North-South against
    // pair 2t, on board set board_set(t, r, rounds): numbers as wide as the
    // movement's pairs and boards, whatever the meetings.
    void seat_every_table(int pairs, int rounds, int (*board_set)(int t, int r, int rounds)) {
        make(pairs, rounds);
        for (int r = 1; r <= rounds; ++r) {
            for (int t = 1; t <= movement.tables; ++t) {
                seat_at_table(movement, r, t, 2 * t - 1, 2 * t,
                              static_cast<std::int16_t>(board_set(t, r, rounds)));
            }
        }
    }

    // The two texts of every cell, round by round and table by table.
    static std::vector<std::string> cell_texts(const movement_sheet& sheet) {
        std::vector<std::string> texts;
        for (int r = 1; r <= sheet.rounds; ++r) {
            for (int t = 1; t <= sheet.columns; ++t) {
                const sheet_cell& cell = sheet_cell_at(sheet, r, t);
                texts.push_back(sheet_pairs_text(cell) + " " + sheet_boards_text(sheet, cell));
            }
        }
        return texts;
    }

    // The two texts of every cell of the grid by pair, pair by pair and round
    // by round.
    static std::vector<std::string> seat_texts(const movement_sheet& sheet) {
        std::vector<std::string> texts;
        for (int p = 1; p <= sheet.pairs; ++p) {
            for (int r = 1; r <= sheet.rounds; ++r) {
                const sheet_seat& seat = sheet_seat_at(sheet, p, r);
                texts.push_back(sheet_table_text(seat) + " " + sheet_direction_text(sheet, seat));
            }
        }
        return texts;
    }

    movement_sheet sheet_of(const settings& options = {}) const {
        return make_movement_sheet(deck, options);
    }
};

// Page k shows rows first_row to last_row of columns first_column to
// last_column of the grid.
void expect_page(const movement_sheet& sheet, int k, sheet_grid_kind grid, int first_row,
                 int last_row, int first_column, int last_column) {
    SCOPED_TRACE("page " + std::to_string(k));
    sheet_page page = sheet_page_at(sheet, k);
    EXPECT_EQ(page.grid->kind, grid);
    EXPECT_EQ(page.first_row, first_row);
    EXPECT_EQ(page.last_row, last_row);
    EXPECT_EQ(page.first_column, first_column);
    EXPECT_EQ(page.last_column, last_column);
}

constexpr sheet_grid_kind by_table = sheet_grid_kind::by_table;
constexpr sheet_grid_kind by_pair = sheet_grid_kind::by_pair;

int set_of_round(int, int r, int) {
    return r;
}

// 14 pairs, 13 rounds, boards up to 26. By table the widest cell text is
// "13-14", 4 x 0.8 x 2.8 + 0.55 x 2.8 = 10.5 mm, the cell 13.5 mm; by pair
// "OW", 2.6 x 2.3 = 5.98 mm, the cell 8.98 mm. A portrait page, 190 by 263
// mm below the title, holds either grid at its least size (13 and 19
// columns, 25 rows); the grid by table then grows to fill the width,
// 190 / (14 + 7 x 13.5) = 1.751 (the height would allow 263 / (9 + 13 x 10)
// = 1.892), the grid by pair to 190 / (14 + 13 x 8.98) = 1.453. Landscape,
// 277 by 176 mm, they would grow only to 176 / 139 = 1.266 and 176 / 149 =
// 1.181.
TEST_F(movement_sheet_test, fills_a_portrait_page_with_each_grid_of_fourteen_pairs) {
    seat_every_table(14, 13, set_of_round);
    movement_sheet sheet = sheet_of();
    EXPECT_EQ(sheet.pairs, 14);
    EXPECT_EQ(sheet.columns, 7);
    EXPECT_EQ(sheet.rounds, 13);
    EXPECT_FALSE(sheet.landscape);
    EXPECT_DOUBLE_EQ(sheet.page_width, 210);
    EXPECT_DOUBLE_EQ(sheet.page_height, 297);
    EXPECT_DOUBLE_EQ(sheet.by_table.least_cell_width, 13.5);
    EXPECT_DOUBLE_EQ(sheet.by_table.scale, 190 / 108.5);
    EXPECT_DOUBLE_EQ(sheet.by_table.cell_width, 13.5 * 190 / 108.5);
    EXPECT_DOUBLE_EQ(sheet.by_pair.least_cell_width, 8.98);
    EXPECT_DOUBLE_EQ(sheet.by_pair.scale, 190 / (14 + 13 * 8.98));
    EXPECT_EQ(sheet.by_table.pages, 1);
    EXPECT_EQ(sheet.by_pair.pages, 1);
    EXPECT_EQ(sheet.pages, 2);
    expect_page(sheet, 1, by_table, 1, 13, 1, 7);
    expect_page(sheet, 2, by_pair, 1, 14, 1, 13);
    EXPECT_EQ(sheet_counts_text(sheet), "14 Paare, 7 Tische, 13 Runden");
    EXPECT_EQ(sheet_page_label(sheet, 2), "Seite 2/2");
    // The grid's parts grow with it: the row numbers' column, the heading
    // row, the rows and the texts.
    const double s = 190 / 108.5;
    EXPECT_DOUBLE_EQ(sheet_column_left(sheet.by_table, 0), 10 + 14 * s);
    EXPECT_DOUBLE_EQ(sheet_column_left(sheet.by_table, 7), 200);
    EXPECT_DOUBLE_EQ(sheet_grid_top(), 24);
    EXPECT_DOUBLE_EQ(sheet_row_top(sheet.by_table, 0), 24 + 9 * s);
    EXPECT_DOUBLE_EQ(sheet_row_top(sheet.by_table, 13), 24 + 139 * s);
    const std::vector<sheet_font> fonts = sheet_fonts(sheet);
    ASSERT_EQ(fonts.size(), 10u);
    EXPECT_DOUBLE_EQ(fonts[0].digit_height, 4.5);
    EXPECT_DOUBLE_EQ(fonts[1].digit_height, 3);
    EXPECT_EQ(fonts[4].style, sheet_style::pairs);
    EXPECT_DOUBLE_EQ(fonts[4].digit_height, 2.8 * s);
    EXPECT_DOUBLE_EQ(fonts[9].digit_height, 2.3 * sheet.by_pair.scale);
}

// On US Letter, 215.9 by 279.4 mm, the same grid by table fills the height
// first: 245.4 / 139 = 1.765 against 195.9 / 108.5 = 1.806.
TEST_F(movement_sheet_test, fills_a_letter_page_with_the_same_grids) {
    seat_every_table(14, 13, set_of_round);
    settings letter;
    letter.letter = true;
    movement_sheet sheet = sheet_of(letter);
    EXPECT_FALSE(sheet.landscape);
    EXPECT_DOUBLE_EQ(sheet.page_width, 215.9);
    EXPECT_DOUBLE_EQ(sheet.page_height, 279.4);
    EXPECT_DOUBLE_EQ(sheet.by_table.scale, (279.4 - 34) / 139);
    EXPECT_DOUBLE_EQ(sheet.by_pair.scale, 195.9 / (14 + 13 * 8.98));
    EXPECT_EQ(sheet.pages, 2);
}

// 60 pairs, 59 rounds, board set r in round r, boards up to 118. By table the
// widest text is "117-118", 6 x 0.8 x 2.3 + 0.55 x 2.3 = 12.305 mm, the cell
// 15.305 mm: portrait takes 11 of the 30 tables and 25 of the 59 rounds, 3 x
// 3 pages, landscape 17 tables and 16 rounds, 2 x 4 pages. By pair (cell
// 8.98 mm) portrait takes 19 of the 59 rounds and 25 of the 60 pairs, 4 x 3
// pages, landscape 29 and 16, 3 x 4 pages. So landscape, 20 pages against 21.
// The 30 tables go 15 and 15 to a page, the 59 rounds 14, 15, 15 and 15, and
// the grid grows to 176 / (9 + 15 x 10) = 1.107 (the width would allow 277 /
// (14 + 15 x 15.305) = 1.137). By pair the 59 rounds go 19, 20 and 20 across
// and the 60 pairs 15 to a page.
TEST_F(movement_sheet_test, shares_sixty_pairs_evenly_over_twenty_landscape_pages) {
    seat_every_table(60, 59, set_of_round);
    movement_sheet sheet = sheet_of();
    EXPECT_DOUBLE_EQ(sheet.by_table.least_cell_width, 2 * 1.5 + 6 * 0.8 * 2.3 + 0.55 * 2.3);
    EXPECT_TRUE(sheet.landscape);
    EXPECT_DOUBLE_EQ(sheet.page_width, 297);
    EXPECT_DOUBLE_EQ(sheet.page_height, 210);
    EXPECT_EQ(sheet.by_table.column_bands, 2);
    EXPECT_EQ(sheet.by_table.row_bands, 4);
    EXPECT_EQ(sheet.by_table.pages, 8);
    EXPECT_EQ(sheet.by_pair.column_bands, 3);
    EXPECT_EQ(sheet.by_pair.row_bands, 4);
    EXPECT_EQ(sheet.pages, 20);
    EXPECT_DOUBLE_EQ(sheet.by_table.scale, 176.0 / 159);
    EXPECT_DOUBLE_EQ(sheet.by_pair.scale, 176.0 / 159);
    expect_page(sheet, 1, by_table, 1, 14, 1, 15);
    expect_page(sheet, 2, by_table, 1, 14, 16, 30);
    expect_page(sheet, 3, by_table, 15, 29, 1, 15);
    expect_page(sheet, 8, by_table, 45, 59, 16, 30);
    expect_page(sheet, 9, by_pair, 1, 15, 1, 19);
    expect_page(sheet, 10, by_pair, 1, 15, 20, 39);
    expect_page(sheet, 11, by_pair, 1, 15, 40, 59);
    expect_page(sheet, 20, by_pair, 46, 60, 40, 59);
    EXPECT_EQ(sheet_page_label(sheet, 3), "Seite 3/20");
}

int every_set_in_turn(int t, int r, int rounds) {
    return ((t - 1) * rounds + r - 1) % 255 + 1;
}

// 254 pairs, 253 rounds, board sets up to 255. By table the widest text is
// "253-254", 6 x 0.8 x 2.8 + 0.55 x 2.8 = 14.98 mm, the cell 17.98 mm:
// landscape pages take 14 tables and 16 rounds, so the 127 tables go over 10
// pages across, 12 or 13 a page, never one alone, and the 253 rounds over 16
// down, 15 or 16 a page: 160 pages (portrait 15 x 11 = 165). By pair (the
// cell 3 x 0.8 x 2.8 + 3 = 9.72 mm) 10 x 16 = 160 more (portrait 165).
TEST_F(movement_sheet_test, puts_254_pairs_on_320_landscape_pages_shared_evenly) {
    seat_every_table(254, 253, every_set_in_turn);
    movement_sheet sheet = sheet_of();
    EXPECT_DOUBLE_EQ(sheet.by_table.least_cell_width, 2 * 1.5 + 6 * 0.8 * 2.8 + 0.55 * 2.8);
    EXPECT_DOUBLE_EQ(sheet.by_pair.least_cell_width, 3 + 3 * 0.8 * 2.8);
    EXPECT_TRUE(sheet.landscape);
    EXPECT_EQ(sheet.by_table.column_bands, 10);
    EXPECT_EQ(sheet.by_table.row_bands, 16);
    EXPECT_EQ(sheet.by_pair.column_bands, 10);
    EXPECT_EQ(sheet.by_pair.row_bands, 16);
    EXPECT_EQ(sheet.pages, 320);
    // 13 tables and 16 rounds at most: 176 / (9 + 160) against 277 / (14 +
    // 13 x 17.98).
    EXPECT_DOUBLE_EQ(sheet.by_table.scale, 176.0 / 169);
    expect_page(sheet, 1, by_table, 1, 15, 1, 12);
    expect_page(sheet, 2, by_table, 1, 15, 13, 25);
    expect_page(sheet, 10, by_table, 1, 15, 115, 127);
    expect_page(sheet, 11, by_table, 16, 31, 1, 12);
    expect_page(sheet, 160, by_table, 238, 253, 115, 127);
    expect_page(sheet, 161, by_pair, 1, 15, 1, 25);
    expect_page(sheet, 320, by_pair, 239, 254, 228, 253);
    for (int k = 1; k <= sheet.pages; ++k) {
        sheet_page page = sheet_page_at(sheet, k);
        EXPECT_GE(page.last_column - page.first_column, 11) << "page " << k;
    }
    EXPECT_EQ(sheet_cell_at(sheet, 253, 127).board_set, (126 * 253 + 252) % 255 + 1);
    EXPECT_EQ(sheet_counts_text(sheet), "254 Paare, 127 Tische, 253 Runden");
}

// 40 pairs and 39 rounds: 20 tables, which 19 to a portrait page would leave
// table 20 alone on a page of its own; shared, 10 and 10.
TEST_F(movement_sheet_test, never_leaves_one_table_alone_on_a_page) {
    seat_every_table(40, 39, set_of_round);
    movement_sheet sheet = sheet_of();
    ASSERT_EQ(sheet.by_table.column_bands, 2);
    for (int k = 1; k <= sheet.by_table.pages; ++k) {
        sheet_page page = sheet_page_at(sheet, k);
        EXPECT_EQ(page.last_column - page.first_column + 1, 10) << "page " << k;
    }
}

// A tiny movement grows only to three times the least size.
TEST_F(movement_sheet_test, grows_a_grid_to_three_times_its_least_size_at_most) {
    make(2, 1);
    seat_at_table(movement, 1, 1, 1, 2, 1);
    movement_sheet sheet = sheet_of();
    EXPECT_DOUBLE_EQ(sheet.by_table.scale, 3);
    EXPECT_DOUBLE_EQ(sheet.by_pair.scale, 3);
    EXPECT_EQ(sheet_counts_text(sheet), "2 Paare, 1 Tisch, 1 Runde");
    EXPECT_EQ(sheet.pages, 2);
}

// The round robin of movement_fixtures.h, cell by cell: the pairs North-South
// first, and the boards of set k, 2k - 1 to 2k; by pair the table and the
// direction of every round.
TEST_F(movement_sheet_test, holds_every_game_with_its_pairs_and_boards) {
    make(4, 3);
    seat_round_robin(movement);
    movement_sheet sheet = sheet_of();
    EXPECT_EQ(cell_texts(sheet), (std::vector<std::string>{"1-2 1-2", "3-4 3-4", "1-3 3-4",
                                                           "4-2 5-6", "1-4 5-6", "2-3 1-2"}));
    EXPECT_EQ(sheet_cell_at(sheet, 2, 2).kind, sheet_cell_kind::game);
    EXPECT_EQ(sheet_cell_at(sheet, 2, 2).north_south, 4);
    EXPECT_EQ(sheet_cell_at(sheet, 2, 2).east_west, 2);
    EXPECT_EQ(sheet_cell_at(sheet, 2, 2).board_set, 3);
    EXPECT_EQ(seat_texts(sheet),
              (std::vector<std::string>{"1 NS", "1 NS", "1 NS", "1 OW", "2 OW", "2 NS", "2 NS",
                                        "1 OW", "2 OW", "2 OW", "2 NS", "1 OW"}));
    // "1-2" over "5-6" and the table number "2": 2 x 0.8 x 2.8 + 0.55 x 2.8
    // = 6.02 mm, the cell 9.02 mm.
    EXPECT_DOUBLE_EQ(sheet.by_table.least_cell_width, 9.02);
    EXPECT_EQ(sheet_counts_text(sheet), "4 Paare, 2 Tische, 3 Runden");
}

// With "-aN" a cell shows the boards of its set at N boards a round: set k
// is boards (k - 1) x N + 1 to k x N, one board alone as its number. The
// cells are sized for them: at 9, "19-27" is 4 x 0.8 x 2.3 + 0.55 x 2.3 =
// 8.625 mm, the cell 11.625 mm; at 1 the pairs "1-2" stay the widest, 9.02.
TEST_F(movement_sheet_test, numbers_the_boards_of_n_boards_a_round) {
    make(4, 3);
    seat_round_robin(movement);
    const struct {
        int boards_a_round;
        std::vector<std::string> cells;
        double least_cell_width;
    } cases[] = {
        {3, {"1-2 1-3", "3-4 4-6", "1-3 4-6", "4-2 7-9", "1-4 7-9", "2-3 1-3"}, 9.02},
        {1, {"1-2 1", "3-4 2", "1-3 2", "4-2 3", "1-4 3", "2-3 1"}, 9.02},
        {9,
         {"1-2 1-9", "3-4 10-18", "1-3 10-18", "4-2 19-27", "1-4 19-27", "2-3 1-9"},
         2 * 1.5 + 4 * 0.8 * 2.3 + 0.55 * 2.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boards_a_round);
        deck.boards_a_round = static_cast<std::int16_t>(c.boards_a_round);
        movement_sheet sheet = sheet_of();
        EXPECT_EQ(cell_texts(sheet), c.cells);
        EXPECT_DOUBLE_EQ(sheet.by_table.least_cell_width, c.least_cell_width);
    }
}

// Three pairs and their sit-out pair 4 at table 1: there each round the pair
// that sits out stands over "Pause", as wide as 4 x 2.3 = 9.2 mm, and by
// pair "Pause" stands alone in the middle of its row. Only table 2 seats two
// real pairs, so the title counts one table, as the cards do.
TEST_F(movement_sheet_test, shows_the_pair_that_sits_out_over_pause) {
    make(3, 3);
    seat_three_pairs_and_sit_out(movement);
    movement_sheet sheet = sheet_of();
    EXPECT_EQ(sheet.pairs, 3);
    EXPECT_EQ(sheet.columns, 2);
    EXPECT_EQ(cell_texts(sheet), (std::vector<std::string>{"1 Pause", "2-3 3-4", "2 Pause",
                                                           "3-1 5-6", "3 Pause", "1-2 1-2"}));
    EXPECT_EQ(seat_texts(sheet), (std::vector<std::string>{" Pause", "2 OW", "2 NS", "2 NS",
                                                           " Pause", "2 OW", "2 OW", "2 NS",
                                                           " Pause"}));
    EXPECT_EQ(sheet_cell_at(sheet, 1, 1).kind, sheet_cell_kind::pause);
    EXPECT_DOUBLE_EQ(sheet.by_table.least_cell_width, 12.2);
    EXPECT_DOUBLE_EQ(sheet.by_pair.least_cell_width, 12.2);
    EXPECT_EQ(sheet_counts_text(sheet), "3 Paare, 1 Tisch, 3 Runden");
    const double s = sheet.by_pair.scale;
    int pauses = 0;
    for (const sheet_text& text : sheet_page_texts(sheet, 2)) {
        if (text.text == "Pause") {
            ++pauses;
            EXPECT_NEAR(text.middle - sheet_row_top(sheet.by_pair, pauses - 1), 5 * s, 1e-9);
        }
    }
    EXPECT_EQ(pauses, 3);
}

// With "-e" every word is English, and "Sit out" takes 4.5 x 2.3 = 10.35 mm.
TEST_F(movement_sheet_test, writes_every_word_in_english_with_e) {
    make(3, 3);
    seat_three_pairs_and_sit_out(movement);
    settings english;
    english.english = true;
    movement_sheet sheet = sheet_of(english);
    EXPECT_EQ(cell_texts(sheet)[0], "1 Sit out");
    EXPECT_EQ(seat_texts(sheet)[0], " Sit out");
    EXPECT_EQ(seat_texts(sheet)[1], "2 EW");
    EXPECT_DOUBLE_EQ(sheet.by_pair.least_cell_width, 13.35);
    EXPECT_EQ(sheet_counts_text(sheet), "3 pairs, 1 table, 3 rounds");
    EXPECT_EQ(sheet_page_label(sheet, 2), "Page 2/2");
    std::vector<std::string> words;
    for (int page = 1; page <= 2; ++page) {
        for (const sheet_text& text : sheet_page_texts(sheet, page)) {
            if (text.text.find_first_of("0123456789") == std::string::npos) {
                words.push_back(text.text);
            }
        }
    }
    EXPECT_EQ(words, (std::vector<std::string>{"Movement", "Table", "Round", "Sit out", "Sit out",
                                               "Sit out", "Movement", "Round", "Pair", "Sit out",
                                               "EW", "NS", "NS", "Sit out", "EW", "EW", "NS",
                                               "Sit out"}));
    make(2, 1);
    seat_at_table(movement, 1, 1, 1, 2, 1);
    EXPECT_EQ(sheet_counts_text(sheet_of(english)), "2 pairs, 1 table, 1 round");
}

// With "+2" the games of pair 2 stand at table 3, the extra table, and their
// own tables stay blank in those rounds, as the guide cards show them; by
// pair its games and its opponents' show table 3.
TEST_F(movement_sheet_test, moves_the_games_of_the_extra_table_pair_to_the_extra_table) {
    make(4, 3);
    seat_round_robin(movement);
    deck.extra_pair = 2;
    movement_sheet sheet = sheet_of();
    EXPECT_EQ(sheet.columns, 3);
    EXPECT_EQ(cell_texts(sheet),
              (std::vector<std::string>{" ", "3-4 3-4", "1-2 1-2", "1-3 3-4", " ", "4-2 5-6",
                                        "1-4 5-6", " ", "2-3 1-2"}));
    EXPECT_EQ(seat_texts(sheet),
              (std::vector<std::string>{"3 NS", "1 NS", "1 NS", "3 OW", "3 OW", "3 NS", "2 NS",
                                        "1 OW", "3 OW", "2 OW", "3 NS", "1 OW"}));
    EXPECT_EQ(sheet_cell_at(sheet, 1, 1).kind, sheet_cell_kind::empty);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(sheet_cell_at(sheet, r, 3).kind, sheet_cell_kind::game);
    }
    EXPECT_EQ(sheet_counts_text(sheet), "4 Paare, 2 Tische, 3 Runden");
}

}  // namespace
