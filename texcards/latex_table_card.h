// One LaTeX table card (table_cards.h): the guide card's picture, outline
// and header with "Tischkarte" and the table number, and below the column
// headings one row per round with the North-South and the East-West pair,
// the boards at two and at three boards a round and where the boards go
// next, or "frei" where the table is empty. It is drawn with the guide
// card's pieces (latex_card.h) at the places of table_cards.h's geometry.
#pragma once

#include "guide_cards.h"

// Writes part card.part of the table card in card place card.pair of the
// deck's table cards, its lower-left corner at (x, y) millimetres of the page
// picture.
void write_latex_table_card_part(text_block& out, const card_deck& deck, card_place card, double x,
                                 double y);

// The preamble lines of the fonts the table cards need beyond the standard
// ones: those of the guide cards (write_latex_card_fonts) and \wort.
void write_latex_table_card_fonts(text_block& out, const card_deck& deck);
