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
    // With "-aN": the one board column's face ("/F1 5.10 Tf"), its size in
    // page units and its baselines by band from the top ("y Tm (").
    std::string board_column_face;
    double board_column_size = 0;
    std::vector<std::string> board_column_baselines;
};

// Works out the rules and the round rows' places of the deck's cards.
pdf_card_layout layout_pdf_cards(const card_deck& deck);

// Writes part card.part of pair card.pair's card at row w (0 at the top) and
// column c (0 at the left) of the page, between "q" and "Q", with the rounds
// of that part, the rules and places of layout, the deck's. Names the fonts as the page
// resources hold them (F1 and F2).
void write_pdf_card_part(pdf_document& out, const card_deck& deck, const pdf_card_layout& layout,
                         card_place card, int w, int c);

// The pieces of a card that the table card (pdf_table_card.h) is drawn with
// as well.

// A column heading, left-aligned at x design units.
struct pdf_heading {
    double x;
    const char* text;
};

// What every card of the deck has in common, the number of tables and the
// headings at its head, and the places of the round numbers: a layout
// without the places of the guide card's other columns.
pdf_card_layout layout_pdf_card_rows(const card_deck& deck,
                                     const std::vector<pdf_heading>& headings);

// The places of a column's numbers, and of a text starting at x design
// units, on every band of the layout.
number_places number_places_of(const pdf_card_layout& layout, const number_column& column);
text_place text_place_at(const pdf_card_layout& layout, double x);

// The places of word centred on x design units in the row face at scale,
// by its width in the font's metrics.
text_place centred_text_place(const pdf_card_layout& layout, double scale, double x,
                              const char* word);

// The places of a word with a descender centred on x design units in the
// row face at scale, by its width, and halfway up each band from the foot of
// the descender to the top of the capitals.
text_place centred_word_place(const card_deck& deck, double scale, double x, const char* word);

// The operator that selects the row face at scale: "/F1 4.00 Tf".
std::string row_face_selection(double scale);

// The places of a board range around middle (design units) in the rows'
// face and in the smaller one of three digits.
void set_board_ranges(const pdf_card_layout& layout, double middle, range_places (&ranges)[2]);

// Starts a card at row w and column c: "q", the move to the card place, the
// common rules, the inner column rules at inner_rules in the stretches
// inner, the stroke and "BT".
void begin_pdf_card(pdf_document& out, const pdf_card_layout& layout, int w, int c,
                    const std::vector<rule_span>& inner, const std::vector<double>& inner_rules);

// The title ("Karte k/n" instead on a card of several parts, k being part),
// the subject below it, both in WinAnsiEncoding with octal escapes, and the
// number large.
void write_pdf_card_title(pdf_document& out, const card_deck& deck, int part, const char* title,
                          const char* subject, int number);

// A text of a round row at place, as it is.
void show_in_row(pdf_document& out, std::string_view place, std::string_view shown);

// A number of a round row at the places of its column, in the face its
// characters take.
void show_single_number(pdf_document& out, const pdf_card_layout& layout,
                        const number_places& places, int band, int number);

// The boards first to last of the one board column ("-aN"), "7-9" or "7"
// alone, centred on middle design units in the column's face, which is then
// left for the rows' face again.
void show_board_column(pdf_document& out, const pdf_card_layout& layout, int band, double middle,
                       int first, int last);

// A board range from first to last at the places of ranges.
void show_board_range(pdf_document& out, const pdf_card_layout& layout,
                      const range_places (&ranges)[2], int band, int first, int last);
