/*
 * Draws one part of a table card as PostScript, using the guide card's drawing functions with this
 * card's own headings and row writer. The outline, title and headings come first, then
 * write_round_rows calls back write_table_round_row for the rounds.
 */
#include "postscript_table_card.h"

#include <vector>

#include "postscript_card.h"
#include "table_cards.h"

namespace {

// The column headings and the rules right of their columns.
const std::vector<postscript_heading>& table_headings() {
    static const std::vector<postscript_heading> values = {
        {3, "RUNDE", round_column_right, false},
        {34, "NS", north_south_column_right, true},
        {53, "OW", east_west_column_right, true},
        {74, "2 BOARDS", table_two_boards_column_right, true},
        {114, "3 BOARDS", table_three_boards_column_right, true},
        {149.7, "WEITER AN", 0, false},
    };
    return values;
}

// The column brings separate places for one digit and for more digits, besides its right edge.
void write_number(text_block& out, const card_deck& deck, const row_place& row, int number,
                  const number_column& column) {
    write_row_number_in_face(out, deck, row, number, column.one_digit, column.more_digits,
                             column.right);
}

// Rounds count from 1, hence the index r - 1.
void write_table_round_row(text_block& out, const card_deck& deck, int card, int r) {
    const table_round& game = table_card_of(deck, {card, 1}).rounds[r - 1];
    const row_place row = place_of_round_row(deck, r);
    const int b = game.board_set;
    // Written before the test for an empty table, so a free round still shows its number.
    write_postscript_round_number(out, deck, row, r);
    if (game.empty) {
        write_postscript_centred_word(out, row, pause_middle, "frei");
        return;
    }
    write_number(out, deck, row, game.north_south, table_north_south_numbers);
    write_number(out, deck, row, game.east_west, table_east_west_numbers);
    // Board set b covers consecutive boards: set 4 is boards 7 to 8 at two a round and 10 to 12 at
    // three.
    write_postscript_board_range(out, deck, row, table_two_boards_middle, 2 * b - 1, 2 * b);
    if (shows_three_boards(deck)) {
        write_postscript_board_range(out, deck, row, table_three_boards_middle, 3 * b - 2, 3 * b);
    }
    // Any other value of after leaves the last column blank.
    if (game.after == boards_after::next_table) {
        write_number(out, deck, row, game.next_table, table_next_numbers);
    } else if (game.after == boards_after::stand) {
        const row_place word = place_of_row_word(deck, r, row.scale * stand_word_scale);
        write_row_font(out, word.scale);
        write_postscript_centred_word(out, word, next_table_middle, "Ablage");
        // The font stays in force in PostScript, so the row's own scale is set again after the
        // word.
        write_row_font(out, row.scale);
    }
}

}  // namespace

void write_postscript_table_card_part(text_block& out, const card_deck& deck, card_place card,
                                      int w, int c) {
    write_postscript_outline(out, w, c);
    // The doubled backslash leaves \374 in the output, for the PostScript interpreter to read as
    // an octal escape.
    write_postscript_title(out, deck, card.part, "Tischkarte", "f\\374r Tisch",
                           table_card_of(deck, card).table);
    write_postscript_table_count(out, deck);
    write_postscript_round_rules(out, deck);
    write_postscript_headings(
        out, deck, rule_spans_between_blank_rows(deck, card.pair, card.part, table_is_free),
        table_headings());
    write_round_rows(out, deck, card, write_table_round_row);
    // Drops this card's changes to the graphics state, so that they don't carry over to the next
    // card.
    append_formatted(out, "grestore\n");
}
