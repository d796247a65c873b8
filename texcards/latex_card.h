// One LaTeX guide card: a picture of its own, placed at one of the nine
// positions of a page picture. It holds the outline, the title band with the
// pair number, the marks and the number of tables, the column headings and
// one row per round.
//
// Every layout value is a constant in design units, turned into millimetres
// by x_scale across and y_scale up and written with two decimals; the pages
// set the unit length to 1 mm.
#pragma once

#include <cstdio>

#include "guide_cards.h"

constexpr double x_scale = 0.98 * 25.4 / 72.27;  // 0.3444306074443061
constexpr double y_scale = 0.93 * 25.4 / 72.27;  // 0.3268576172685762

// Writes the card of pair p with its lower-left corner at (x, y) millimetres
// of the page picture, as a block of lines. Uses the fonts and the \0 macro of
// the preamble; write errors are left to the file's close.
void write_latex_card(std::FILE* out, const card_deck& deck, int p, double x, double y);
