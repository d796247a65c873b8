// The PostScript renderer of the cards: spells a drawn card (card_drawing.h),
// a guide card or a table card, between "gsave" and "grestore" at its place
// of the page, in the font procedures of the prolog.
//
// Every design value is turned into the page's millimetre units by x_scale
// across and y_scale up and written with two decimals. A text that ends at
// its x or is centred on it is moved back by its width, which PostScript's
// stringwidth gives.
#pragma once

#include "card_drawing.h"
#include "text_block.h"

constexpr double x_scale = print_x_scale;
constexpr double y_scale = print_y_scale;

// A design value across or up in the page's output units.
inline double x_of(double design) {
    return design * x_scale;
}
inline double y_of(double design) {
    return design * y_scale;
}

// Appends the card as drawn.
void write_postscript_card(text_block& out, const card_drawing& drawing);
