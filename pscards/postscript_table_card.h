// One PostScript table card (table_cards.h): the guide card's outline and
// header with "Tischkarte" and the table number, and below the column
// headings one row per round with the North-South and the East-West pair,
// the boards at two and at three boards a round and where the boards go
// next, or "frei" where the table is empty. It is drawn with the guide
// card's pieces (postscript_card.h) at the places of table_cards.h's
// geometry.
#pragma once

#include "guide_cards.h"

// Writes part card.part of the table card in card place card.pair of the
// deck's table cards at row w (0 at the top) and column c (0 at the left)
// of the current page, between "gsave" and "grestore".
void write_postscript_table_card_part(text_block& out, const card_deck& deck, card_place card,
                                      int w, int c);
