// The PDF renderer of the cards: spells a drawn card (card_drawing.h), a
// guide card or a table card, in a PDF page's content stream, between "q"
// and "Q" at its place of the page: the outline and every rule as one path,
// then the texts.
//
// The card looks as the PostScript card does, from the same layout: the page
// is in the same millimetre units (the page's content stream scales by
// 2.8346 first), every position is the same design value times
// print_x_scale across and print_y_scale up, written with two decimals, and
// the texts take the same fonts and sizes. A text that PostScript
// right-aligns or centres with stringwidth is placed by its width in the
// font's metrics, with four decimals, which keep it where PostScript has it.
// The fonts are named as the page resources hold them (F1 and F2).
#pragma once

#include "card_drawing.h"
#include "pdf_document.h"

// Appends the card as drawn.
void write_pdf_card(pdf_document& out, const card_drawing& drawing);
