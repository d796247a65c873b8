// One LaTeX guide card: a picture of its own, placed at one of the nine
// positions of a page picture. It holds the outline, the title band with the
// pair number, the marks and the number of tables, the column headings and
// one row per round.
//
// Every layout value is a constant in design units, turned into millimetres
// by x_scale across and y_scale up and written with two decimals; the pages
// set the unit length to 1 mm.
#pragma once

#include "guide_cards.h"

constexpr double x_scale = 0.98 * 25.4 / 72.27;  // 0.3444306074443061
constexpr double y_scale = 0.93 * 25.4 / 72.27;  // 0.3268576172685762
// The card layer's row limit keeps the rows' digits tall enough at this scale.
static_assert(y_scale >= least_y_scale);

// Writes part card.part of pair card.pair's card, with the rounds of that
// part, its lower-left corner at (x, y) millimetres of the page picture, as a
// block of lines. Uses the fonts and the \0 macro of the preamble.
void write_latex_card_part(text_block& out, const card_deck& deck, card_place card, double x,
                           double y);

// Writes the preamble lines of the fonts that the deck's cards need beyond
// the standard ones, one \newfont each: \zeile for round rows smaller than
// \Large\sf, \klein for their numbers of three digits, \gross for pair
// numbers of three digits. Nothing up to 17 rounds and two digits.
void write_latex_card_fonts(text_block& out, const card_deck& deck);
