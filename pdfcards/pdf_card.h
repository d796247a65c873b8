// One guide card in a PDF page's content stream: the outline and every rule
// as one path, then the header with the pair number, the marks and the number
// of tables, the column headings and one row per round as texts, drawn at one
// of the nine places of a page.
//
// The card looks as the PostScript card does: the page is in the same
// millimetre units (the page's content stream scales by 2.8346 first), every
// position is the same design value times x_scale across and y_scale up,
// written with two decimals, and the texts take the same fonts and sizes. A
// text that PostScript right-aligns or centres with stringwidth is placed by
// its width in the font's metrics.
#pragma once

#include <cstdio>

#include "guide_cards.h"

// Writes part card.part of pair card.pair's card at row w (0 at the top) and
// column c (0 at the left) of the page, between "q" and "Q", with the rounds
// of that part. Names the fonts as the page resources hold them (F1 and F2);
// write errors are left to the file's close.
void write_pdf_card_part(std::FILE* out, const card_deck& deck, card_place card, int w, int c);
