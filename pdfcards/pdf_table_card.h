// One table card (table_cards.h) in a PDF page's content stream, drawn as
// the PostScript table card is, with the guide card's pieces (pdf_card.h):
// the outline and header with "Tischkarte" and the table number, and below
// the column headings one row per round with the North-South and the
// East-West pair, the boards at two and at three boards a round and where
// the boards go next, or "frei" where the table is empty.
#pragma once

#include <string>

#include "guide_cards.h"
#include "pdf_card.h"
#include "pdf_document.h"

// What is the same on every table card of a deck: the guide card's rules,
// faces and round numbers with the table card's headings, and where the
// texts of its other columns stand.
struct pdf_table_card_layout {
    pdf_card_layout card;
    number_places north_south;
    number_places east_west;
    number_places next_table;
    range_places boards[2][2];  // two and three boards; in the rows' face, the three-digit one
    text_place free;            // "frei"
    text_place stand;           // "Ablage", in stand_face
    std::string stand_face;
};

// Works out the rules and the round rows' places of the deck's table cards.
pdf_table_card_layout layout_pdf_table_cards(const card_deck& deck);

// Writes part card.part of the table card in card place card.pair of the
// deck's table cards at row w (0 at the top) and column c (0 at the left)
// of the page, between "q" and "Q".
void write_pdf_table_card_part(pdf_document& out, const card_deck& deck,
                               const pdf_table_card_layout& layout, card_place card, int w, int c);
