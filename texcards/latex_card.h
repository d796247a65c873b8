// The LaTeX renderer of the cards: spells a drawn card (card_drawing.h), a
// guide card or a table card, as a picture of its own placed at its place of
// the page picture. It uses the fonts and the \0 macro of the preamble.
//
// Every design value is turned into millimetres by x_scale across and
// y_scale up and written with two decimals; the pages set the unit length
// to 1 mm.
#pragma once

#include "card_drawing.h"
#include "text_block.h"

constexpr double x_scale = latex_x_scale;
constexpr double y_scale = latex_y_scale;

// A design value across or up in millimetres of the picture.
inline double across(double design) {
    return design * x_scale;
}
inline double up(double design) {
    return design * y_scale;
}

// Appends the card as drawn.
void write_latex_card(text_block& out, const card_drawing& drawing);

// Writes the preamble lines of the fonts that the deck's cards need beyond
// the standard ones, one \newfont each: \zeile for round rows smaller than
// \Large\sf, \klein for their numbers of three digits, \gross for pair
// numbers of three digits. Nothing up to 17 rounds and two digits.
void write_latex_card_fonts(text_block& out, const card_deck& deck);

// The same for the table cards, and \wort, the font of the word for the
// stand: latex_stand_word_scale of the round rows' font; and \brett, the
// face of the board ranges (table_board_scale) where it is neither
// \Large\sf nor the rows' own.
void write_latex_table_card_fonts(text_block& out, const card_deck& deck);
