// One PostScript guide card: the outline, the header with the pair number,
// the marks and the number of tables, the column headings and one row per
// round, drawn at one of the nine places of a page.
//
// Every layout value is a constant in design units, turned into the page's
// millimetre units by x_scale across and y_scale up, and written with two
// decimals.
#pragma once

#include "guide_cards.h"

constexpr double x_scale = 0.3444306074443061;  // 0.98 x 25.4 / 72.27
constexpr double y_scale = 0.3170518887505189;  // 0.9021 x 25.4 / 72.27
// The card layer's row limit keeps the rows' digits tall enough at this scale.
static_assert(y_scale >= least_y_scale);

// Writes part card.part of pair card.pair's card at row w (0 at the top) and
// column c (0 at the left) of the current page, between "gsave" and
// "grestore", with the rounds of that part. Uses the font procedures of the
// prolog.
void write_postscript_card_part(text_block& out, const card_deck& deck, card_place card, int w,
                                int c);
