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

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "guide_cards.h"
#include "pdf_document.h"

// A place of the round rows' texts: for every band of a card, from the top,
// the operators that place a text there, "1 0 0 1 x y Tm (", one after the
// other in one text.
struct text_place {
    std::string texts;
    std::vector<std::uint16_t> starts;  // band b's from starts[b] to starts[b + 1]
};

// The operators that place a text of place on band (from 0 at the top).
inline std::string_view on_band(const text_place& place, int band) {
    return std::string_view(place.texts)
        .substr(place.starts[band], place.starts[band + 1] - place.starts[band]);
}

// Where a number of a round row stands: in the standard row face it starts
// at one_digit or more_digits (design units), in any other it ends at right.
struct number_column {
    double one_digit;
    double more_digits;
    double right;
};

// A column's numbers 0 to 999 by their count of characters (1 to 3): the
// scale that count takes against the standard row face, and the place.
struct number_places {
    number_column column;
    double scales[4];
    text_place by_length[4];
};

// A board range in one face: the dash, the first and the last number.
struct range_places {
    double scale;
    text_place dash;
    number_places first;
    text_place last;
};

// What is the same on every card of a deck: the outline and the rules that
// every card has, as path operators, the texts from the number of tables to
// the column headings, and where every text of the round rows stands: the rows' face and the
// smaller one of a number of three digits, each with the operator that selects it, and the places
// of the round, the table, the direction, "Pause", the opponent and the two board ranges.
struct pdf_card_layout {
    std::string rules;
    std::string header_end;
    double scale = 1;  // the rows' face against the standard row face
    double three_digit_scale = 1;
    std::string face_selections[2];      // "/F1 4.00 Tf": the rows' face, the three-digit one
    std::vector<std::string> baselines;  // by band from the top: "y Tm ("
    number_places round;
    number_places table;
    number_places versus;
    text_place direction;
    text_place pause;
    range_places boards[2][2];  // two and three boards; in the rows' face, the three-digit one
};

// Works out the rules and the round rows' places of the deck's cards.
pdf_card_layout layout_pdf_cards(const card_deck& deck);

// Writes part card.part of pair card.pair's card at row w (0 at the top) and
// column c (0 at the left) of the page, between "q" and "Q", with the rounds
// of that part, the rules and places of layout, the deck's. Names the fonts as the page
// resources hold them (F1 and F2).
void write_pdf_card_part(pdf_document& out, const card_deck& deck, const pdf_card_layout& layout,
                         card_place card, int w, int c);
