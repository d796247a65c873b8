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

#include <cstdint>
#include <vector>

#include "card_drawing.h"
#include "pdf_document.h"

// Where a text of a round row stands, "1 0 0 1 x y Tm (": its text in
// pdf_card_file's place_texts, and the width of the text it was made for,
// in thousandths of the size, where that places it.
struct pdf_row_place {
    std::uint32_t offset = 0;
    std::int16_t units = 0;
    std::uint8_t length = 0;
    bool used = false;
};

// A PDF file of cards as its cards go into it: the document, and the places
// of the round rows' texts, each put together once and remembered by its
// column, its piece (a board range's first number, dash and last), its face
// (the row's or another), the class of its text (a word, or a number of one,
// two or three digits) and its band: the million texts of a deck stand at a
// few hundred places.
struct pdf_card_file {
    pdf_document document;
    std::vector<pdf_row_place> places;
    std::vector<char> place_texts;
    // The selections of the round rows' faces, "/F1 4.00 Tf": the rows' own,
    // that of a number of three digits and any other last selected (the
    // stand word's), by their scale (0: none yet).
    struct row_face {
        double scale = 0;
        std::uint8_t length = 0;
        char text[24] = {};
    } row_faces[3];
    // The width of a digit in thousandths of the size, where every digit of
    // the rows' font has the same (0: each number measured).
    int digit_units = -1;
    // A card's round rows as they are spelt, which go into the document in
    // one piece after its last row.
    std::vector<char> rows;
    std::size_t rows_used = 0;
    // What every card of the deck draws alike, spelt once and remembered
    // with what it was spelt from: the rules before the column rules, and
    // the headings in their face.
    std::vector<card_rule> common_rules;
    std::vector<char> common_rules_text;
    std::vector<card_text> headings;
    double headings_size = 0;
    std::vector<char> headings_text;
};

// Appends the card as drawn.
void write_pdf_card(pdf_card_file& out, const card_drawing& drawing);
