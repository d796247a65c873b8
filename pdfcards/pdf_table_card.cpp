/*
 * Draws a table card in two stages. The layout is worked out once from the deck: number, range and
 * word places, all derived from the shared row layout. The writer then emits one part of a card
 * from it: rules, title, headings, then a row for each round of that part. The deck's
 * boards_a_round decides between one board column and two, and headings, inner rules and rows each
 * test it, so the three must change together.
 */
#include "pdf_table_card.h"

#include <vector>

#include "table_cards.h"

namespace {

// The headings and inner rules of the PostScript table card; its other
// places are in card_geometry.h.
std::vector<pdf_heading> table_headings(const card_deck& deck) {
    if (deck.boards_a_round != 0) {
        return {{3, "RUNDE"},
                {34, "NS"},
                {53, "OW"},
                {74, board_column_heading(deck)},
                {149.7, "WEITER AN"}};
    }
    return {{3, "RUNDE"},      {34, "NS"},          {53, "OW"}, {74, "2 BOARDS"},
            {114, "3 BOARDS"}, {149.7, "WEITER AN"}};
}
const std::vector<double>& table_inner_rules(const card_deck& deck) {
    // Built once and returned by reference; the choice between the two lists is made anew on each
    // call.
    static const std::vector<double> values = {north_south_column_right, east_west_column_right,
                                               table_two_boards_column_right,
                                               table_three_boards_column_right};
    // With "-aN" one board column over both.
    static const std::vector<double> one_board_column = {
        north_south_column_right, east_west_column_right, table_three_boards_column_right};
    return deck.boards_a_round != 0 ? one_board_column : values;
}

void write_table_round_row(pdf_document& out, const pdf_table_card_layout& layout,
                           const card_deck& deck, int card, int r) {
    // r counts from 1 through the whole movement, not within the card's part, so it indexes the
    // rounds directly.
    const table_round& game = table_card_of(deck, {card, 1}).rounds[r - 1];
    const pdf_card_layout& rows = layout.card;
    const int b = game.board_set;
    // The band, counted from 0, selects the row's height on the card.
    const int band = band_of_round(deck, r) - 1;
    show_single_number(out, rows, rows.round, band, r);
    if (game.empty) {
        show_in_row(out, on_band(layout.free, band), "frei");
        return;
    }
    show_single_number(out, rows, layout.north_south, band, game.north_south);
    show_single_number(out, rows, layout.east_west, band, game.east_west);
    if (deck.boards_a_round != 0) {
        const int n = deck.boards_a_round;
        // With n = 4, board set 3 gives boards 9 to 12.
        show_board_column(out, rows, band, table_one_board_column_middle, n * (b - 1) + 1, n * b);
    } else {
        // Board set 5 gives boards 9 and 10 here, and 13 to 15 at three boards.
        show_board_range(out, rows, layout.boards[0], band, 2 * b - 1, 2 * b);
        if (shows_three_boards(deck)) {
            show_board_range(out, rows, layout.boards[1], band, 3 * b - 2, 3 * b);
        }
    }
    if (game.after == boards_after::next_table) {
        show_single_number(out, rows, layout.next_table, band, game.next_table);
    } else if (game.after == boards_after::stand) {
        // The rows' face must come back after the word, since the next row selects none itself.
        write_pdf_text(out, layout.stand_face);
        show_in_row(out, on_band(layout.stand, band), "Ablage");
        write_pdf_text(out, rows.face_selections[0]);
    }
}

}  // namespace

pdf_table_card_layout layout_pdf_table_cards(const card_deck& deck) {
    pdf_table_card_layout layout;
    // Must come first: every place below is derived from these rows.
    layout.card = layout_pdf_card_rows(deck, table_headings(deck));
    const pdf_card_layout& rows = layout.card;
    layout.north_south = number_places_of(rows, table_north_south_numbers);
    layout.east_west = number_places_of(rows, table_east_west_numbers);
    layout.next_table = number_places_of(rows, table_next_numbers);
    set_board_ranges(rows, table_two_boards_middle, layout.boards[0]);
    set_board_ranges(rows, table_three_boards_middle, layout.boards[1]);
    layout.free = centred_text_place(rows, rows.scale, pause_middle, "frei");
    // One scale serves both the centring and the face; if they differed, "Ablage" would stand off
    // centre.
    const double stand_scale = rows.scale * stand_word_scale;
    layout.stand = centred_word_place(deck, stand_scale, next_table_middle, "Ablage");
    layout.stand_face = row_face_selection(stand_scale);
    return layout;
}

void write_pdf_table_card_part(pdf_document& out, const card_deck& deck,
                               const pdf_table_card_layout& layout, card_place card, int w, int c) {
    const pdf_card_layout& rows = layout.card;
    // The spans interrupt the inner rules at rows where the table is free, leaving room for
    // "frei".
    begin_pdf_card(out, rows, w, c,
                   rule_spans_between_blank_rows(deck, card.pair, card.part, table_is_free),
                   table_inner_rules(deck));
    write_pdf_card_title(out, deck, card.part, "Tischkarte", "f\\374r Tisch",
                         table_card_of(deck, card).table);
    write_pdf_text(out, rows.header_end);
    write_pdf_text(out, rows.face_selections[0]);
    for (int r = first_round_of_part(deck, card.part); r <= last_round_of_part(deck, card.part);
         ++r) {
        write_table_round_row(out, layout, deck, card.pair, r);
    }
    // "Q" undoes the card's translation, so the next card starts from the page's own coordinates.
    write_pdf_text(out, "ET\nQ\n");
}
