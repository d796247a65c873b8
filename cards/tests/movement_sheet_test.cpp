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
                texts.push_back(sheet_pairs_text(cell) + " " + sheet_boards_text(cell));
            }
        }
        return texts;
    }
};

// Page k shows rounds first_round to last_round of tables first_table to
// last_table.
void expect_page(const movement_sheet& sheet, int k, int first_round, int last_round,
                 int first_table, int last_table) {
    SCOPED_TRACE("page " + std::to_string(k));
    sheet_page page = sheet_page_at(sheet, k);
    EXPECT_EQ(page.first_round, first_round);
    EXPECT_EQ(page.last_round, last_round);
    EXPECT_EQ(page.first_table, first_table);
    EXPECT_EQ(page.last_table, last_table);
}

int set_of_round(int, int r, int) {
    return r;
}

// 14 pairs, 13 rounds, boards up to 26: the widest cell text is "13-14",
// 4 x 0.8 x 2.8 + 0.55 x 2.8 = 10.5 mm, and the cell 13.5 mm. A portrait
// page takes (210 - 2 x 10 - 14) / 13.5 = 13.04, so 13 tables, and
// (297 - 2 x 10 - 14 - 9) / 10 = 25.4, so 25 rounds: all of it on one page.
TEST_F(movement_sheet_test, puts_fourteen_pairs_on_one_portrait_page) {
    seat_every_table(14, 13, set_of_round);
    movement_sheet sheet = make_movement_sheet(deck);
    EXPECT_EQ(sheet.pairs, 14);
    EXPECT_EQ(sheet.columns, 7);
    EXPECT_EQ(sheet.rounds, 13);
    EXPECT_DOUBLE_EQ(sheet.cell_width, 13.5);
    EXPECT_FALSE(sheet.landscape);
    EXPECT_DOUBLE_EQ(sheet.page_width, 210);
    EXPECT_DOUBLE_EQ(sheet.page_height, 297);
    EXPECT_EQ(sheet.tables_per_page, 7);
    EXPECT_EQ(sheet.rounds_per_page, 13);
    EXPECT_EQ(sheet.pages, 1);
    expect_page(sheet, 1, 1, 13, 1, 7);
    EXPECT_EQ(sheet_counts_text(sheet), "14 Paare, 7 Tische, 13 Runden");
    EXPECT_EQ(sheet_page_label(sheet, 1), "");
}

// 60 pairs, 59 rounds, board set r in round r, boards up to 118: the widest
// text is "117-118", 6 x 0.8 x 2.3 + 0.55 x 2.3 = 12.305 mm, the cell
// 15.305 mm. Portrait takes 176 / 15.305 = 11.5 of the 30 tables, so the
// pages are landscape: (297 - 20 - 14) / 15.305 = 17.2, 17 tables, and
// (210 - 20 - 14 - 9) / 10 = 16.7, 16 rounds, a page. Tables 1-17 and 18-30
// over rounds 1-16, 17-32, 33-48 and 49-59: 8 pages.
TEST_F(movement_sheet_test, puts_sixty_pairs_on_eight_landscape_pages) {
    seat_every_table(60, 59, set_of_round);
    movement_sheet sheet = make_movement_sheet(deck);
    EXPECT_DOUBLE_EQ(sheet.cell_width, 2 * 1.5 + 6 * 0.8 * 2.3 + 0.55 * 2.3);
    EXPECT_TRUE(sheet.landscape);
    EXPECT_DOUBLE_EQ(sheet.page_width, 297);
    EXPECT_DOUBLE_EQ(sheet.page_height, 210);
    EXPECT_EQ(sheet.tables_per_page, 17);
    EXPECT_EQ(sheet.rounds_per_page, 16);
    EXPECT_EQ(sheet.table_bands, 2);
    EXPECT_EQ(sheet.round_bands, 4);
    EXPECT_EQ(sheet.pages, 8);
    const struct {
        int page, first_round, last_round, first_table, last_table;
    } pages[] = {{1, 1, 16, 1, 17},   {2, 1, 16, 18, 30}, {3, 17, 32, 1, 17},
                 {6, 33, 48, 18, 30}, {7, 49, 59, 1, 17}, {8, 49, 59, 18, 30}};
    for (const auto& expected : pages) {
        SCOPED_TRACE("page " + std::to_string(expected.page));
        sheet_page page = sheet_page_at(sheet, expected.page);
        EXPECT_EQ(page.first_round, expected.first_round);
        EXPECT_EQ(page.last_round, expected.last_round);
        EXPECT_EQ(page.first_table, expected.first_table);
        EXPECT_EQ(page.last_table, expected.last_table);
    }
    EXPECT_EQ(sheet_page_label(sheet, 3), "Seite 3/8");
    // The grid's columns one cell apart right of the round column.
    EXPECT_DOUBLE_EQ(sheet_column_left(sheet, 0), 24);
    EXPECT_DOUBLE_EQ(sheet_column_left(sheet, 2), 24 + 2 * sheet.cell_width);
    EXPECT_DOUBLE_EQ(sheet_grid_top(), 24);
    EXPECT_DOUBLE_EQ(sheet_row_top(0), 33);
    EXPECT_DOUBLE_EQ(sheet_row_top(15), 183);
}

int every_set_in_turn(int t, int r, int rounds) {
    return ((t - 1) * rounds + r - 1) % 255 + 1;
}

// 254 pairs, 253 rounds, board sets up to 255: the widest text is "253-254",
// 6 x 0.8 x 2.8 + 0.55 x 2.8 = 14.98 mm, the cell 17.98 mm. Landscape pages
// take 263 / 17.98 = 14.6, 14 tables, and 16 rounds: the 127 tables in 10
// bands, the last holding table 127 alone, and the 253 rounds in 16, the last
// holding rounds 241 to 253: 160 pages.
TEST_F(movement_sheet_test, puts_254_pairs_on_160_landscape_pages) {
    seat_every_table(254, 253, every_set_in_turn);
    movement_sheet sheet = make_movement_sheet(deck);
    EXPECT_DOUBLE_EQ(sheet.cell_width, 2 * 1.5 + 6 * 0.8 * 2.8 + 0.55 * 2.8);
    EXPECT_TRUE(sheet.landscape);
    EXPECT_EQ(sheet.tables_per_page, 14);
    EXPECT_EQ(sheet.rounds_per_page, 16);
    EXPECT_EQ(sheet.table_bands, 10);
    EXPECT_EQ(sheet.round_bands, 16);
    EXPECT_EQ(sheet.pages, 160);
    expect_page(sheet, 1, 1, 16, 1, 14);
    expect_page(sheet, 10, 1, 16, 127, 127);
    expect_page(sheet, 11, 17, 32, 1, 14);
    expect_page(sheet, 160, 241, 253, 127, 127);
    EXPECT_EQ(sheet_cell_at(sheet, 253, 127).board_set, (126 * 253 + 252) % 255 + 1);
    EXPECT_EQ(sheet_counts_text(sheet), "254 Paare, 127 Tische, 253 Runden");
}

// The round robin of movement_fixtures.h, cell by cell: the pairs North-South
// first, and the boards of set k, 2k - 1 to 2k.
TEST_F(movement_sheet_test, holds_every_game_with_its_pairs_and_boards) {
    make(4, 3);
    seat_round_robin(movement);
    movement_sheet sheet = make_movement_sheet(deck);
    EXPECT_EQ(cell_texts(sheet), (std::vector<std::string>{"1-2 1-2", "3-4 3-4", "1-3 3-4",
                                                           "4-2 5-6", "1-4 5-6", "2-3 1-2"}));
    EXPECT_EQ(sheet_cell_at(sheet, 2, 2).kind, sheet_cell_kind::game);
    EXPECT_EQ(sheet_cell_at(sheet, 2, 2).north_south, 4);
    EXPECT_EQ(sheet_cell_at(sheet, 2, 2).east_west, 2);
    EXPECT_EQ(sheet_cell_at(sheet, 2, 2).board_set, 3);
    // "1-2" over "5-6" and the table number "2": 2 x 0.8 x 2.8 + 0.55 x 2.8
    // = 6.02 mm, the cell 9.02 mm.
    EXPECT_DOUBLE_EQ(sheet.cell_width, 9.02);
    EXPECT_EQ(sheet_counts_text(sheet), "4 Paare, 2 Tische, 3 Runden");
}

// Three pairs and their sit-out pair 4 at table 1: there each round the pair
// that sits out stands over "Pause", as wide as 4 x 2.3 = 9.2 mm.
TEST_F(movement_sheet_test, shows_the_pair_that_sits_out_over_pause) {
    make(3, 3);
    seat_three_pairs_and_sit_out(movement);
    movement_sheet sheet = make_movement_sheet(deck);
    EXPECT_EQ(sheet.pairs, 3);
    EXPECT_EQ(sheet.columns, 2);
    EXPECT_EQ(cell_texts(sheet), (std::vector<std::string>{"1 Pause", "2-3 3-4", "2 Pause",
                                                           "3-1 5-6", "3 Pause", "1-2 1-2"}));
    EXPECT_EQ(sheet_cell_at(sheet, 1, 1).kind, sheet_cell_kind::pause);
    EXPECT_DOUBLE_EQ(sheet.cell_width, 12.2);
    EXPECT_EQ(sheet_counts_text(sheet), "3 Paare, 2 Tische, 3 Runden");
}

// With "+2" the games of pair 2 stand at table 3, the extra table, and their
// own tables stay blank in those rounds, as the guide cards show them.
TEST_F(movement_sheet_test, moves_the_games_of_the_extra_table_pair_to_the_extra_table) {
    make(4, 3);
    seat_round_robin(movement);
    deck.extra_pair = 2;
    movement_sheet sheet = make_movement_sheet(deck);
    EXPECT_EQ(sheet.columns, 3);
    EXPECT_EQ(cell_texts(sheet),
              (std::vector<std::string>{" ", "3-4 3-4", "1-2 1-2", "1-3 3-4", " ", "4-2 5-6",
                                        "1-4 5-6", " ", "2-3 1-2"}));
    EXPECT_EQ(sheet_cell_at(sheet, 1, 1).kind, sheet_cell_kind::empty);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(sheet_cell_at(sheet, r, 3).kind, sheet_cell_kind::game);
    }
    EXPECT_EQ(sheet_counts_text(sheet), "4 Paare, 3 Tische, 3 Runden");
}

TEST_F(movement_sheet_test, counts_one_of_a_kind_in_the_singular) {
    make(2, 1);
    seat_at_table(movement, 1, 1, 1, 2, 1);
    movement_sheet sheet = make_movement_sheet(deck);
    EXPECT_EQ(sheet_counts_text(sheet), "2 Paare, 1 Tisch, 1 Runde");
    EXPECT_EQ(sheet.pages, 1);
}

}  // namespace
