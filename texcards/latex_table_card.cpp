/*
 * Builds one LaTeX table card as text appended to a block: outline, title with the table number,
 * count of tables, row rules, headings, then the rows, and last the line that closes the picture.
 * The rows come through a callback: write_round_rows is handed write_table_round_row, which looks
 * up its round in the deck's table card and places each cell at the middle of its column. The font
 * function stands apart because its lines belong in the preamble, ahead of the cards.
 */
#include "latex_table_card.h"

#include <vector>

#include "latex_card.h"
#include "table_cards.h"

namespace {

// The column headings, each centred on its column, and the rules right of
// the columns.
const std::vector<latex_heading>& table_headings() {
    // A null second text, with 0 for its place, makes a heading of one line.
    static const std::vector<latex_heading> values = {
        {14, "RUN-", 14, "DE", round_column_right, false},
        {38, "NS", 0, nullptr, north_south_column_right, true},
        {58, "OW", 0, nullptr, east_west_column_right, true},
        {88, "BEI~~2", 88, "BOARDS", table_two_boards_column_right, true},
        {128, "BEI~~3", 128, "BOARDS", table_three_boards_column_right, true},
        {next_table_middle, "WEITER", next_table_middle, "AN", 0, false},
    };
    return values;
}

// The middles of the columns of the pairs and of the board ranges.
constexpr double north_south_middle = (round_column_right + north_south_column_right) / 2;
constexpr double east_west_middle = (north_south_column_right + east_west_column_right) / 2;
constexpr double two_boards_middle = (east_west_column_right + table_two_boards_column_right) / 2;
constexpr double three_boards_middle =
    (table_two_boards_column_right + table_three_boards_column_right) / 2;

void write_table_round_row(text_block& out, const card_deck& deck, int card, int r) {
    const table_round& game = table_card_of(deck, {card, 1}).rounds[r - 1];
    const double y = latex_row_baseline(deck, r);
    // Board sets count from 1: set 4 gives boards 7 to 8 at two a round and 10 to 12 at three.
    const int k = game.board_set;
    write_latex_round_number(out, deck, y, r);
    // A free table has no pairs or boards to show, so the row ends after the one word.
    if (game.empty) {
        write_latex_centred_word(out, pause_middle, y, latex_row_font(deck, false), "frei");
        return;
    }
    write_latex_centred_number(out, deck, north_south_middle, y, game.north_south);
    write_latex_centred_number(out, deck, east_west_middle, y, game.east_west);
    write_latex_board_range(out, deck, across(two_boards_middle), y, 2 * k - 1, 2 * k);
    if (shows_three_boards(deck)) {
        write_latex_board_range(out, deck, across(three_boards_middle), y, 3 * k - 2, 3 * k);
    }
    // Any other value of after leaves the last column blank.
    if (game.after == boards_after::next_table) {
        write_latex_centred_number(out, deck, next_table_middle, y, game.next_table);
    } else if (game.after == boards_after::stand) {
        write_latex_centred_word(out, next_table_middle, y, "\\wort", "Ablage");
    }
}

}  // namespace

void write_latex_table_card_part(text_block& out, const card_deck& deck, card_place card, double x,
                                 double y) {
    write_latex_outline(out, x, y);
    write_latex_title(out, deck, card.part, "Tischkarte", "f\\\"ur Tisch",
                      table_card_of(deck, card).table);
    write_latex_table_count(out, deck);
    write_latex_row_rules(out, deck);
    write_latex_headings(out,
                         rule_spans_between_blank_rows(deck, card.pair, card.part, table_is_free),
                         table_headings());
    write_round_rows(out, deck, card, write_table_round_row);
    // Ends the picture and closes the two braces around it.
    append_formatted(out, "\\end{picture}}}\n");
}

void write_latex_table_card_fonts(text_block& out, const card_deck& deck) {
    write_latex_card_fonts(out, deck);
    write_latex_stand_word_font(out, deck);
}
