// One LaTeX guide card: a picture of its own, placed at one of the nine
// positions of a page picture. It holds the outline, the title band with the
// pair number, the marks and the number of tables, the column headings and
// one row per round.
//
// Every layout value is a constant in design units, turned into millimetres
// by x_scale across and y_scale up and written with two decimals; the pages
// set the unit length to 1 mm.
#pragma once

#include <vector>

#include "guide_cards.h"

constexpr double x_scale = 0.98 * 25.4 / 72.27;  // 0.3444306074443061
constexpr double y_scale = 0.93 * 25.4 / 72.27;  // 0.3268576172685762
// The card layer's row limit keeps the rows' digits tall enough at this scale.
static_assert(y_scale >= least_y_scale);

// A design value across or up in millimetres of the picture.
inline double across(double design) {
    return design * x_scale;
}
inline double up(double design) {
    return design * y_scale;
}

// Writes part card.part of pair card.pair's card, with the rounds of that
// part, its lower-left corner at (x, y) millimetres of the page picture, as a
// block of lines. Uses the fonts and the \0 macro of the preamble.
void write_latex_card_part(text_block& out, const card_deck& deck, card_place card, double x,
                           double y);

// Writes the preamble lines of the fonts that the deck's cards need beyond
// the standard ones, one \newfont each: \zeile for round rows smaller than
// \Large\sf, \klein for their numbers of three digits, \gross for pair
// numbers of three digits. Nothing up to 17 rounds and two digits.
void write_latex_card_fonts(text_block& out, const card_deck& deck);

// The pieces of a card that the table card (latex_table_card.h) is drawn
// with as well.

// The invisible digit that lines a number below 10 up with two-digit ones,
// or an empty text.
const char* latex_filler(int number);

// The card's placement at (x, y) millimetres, its picture and outline, and
// the rule right of the title.
void write_latex_outline(text_block& out, double x, double y);

// The title ("Karte k/n" instead on a card of several parts, k being part),
// the subject below it, the number large (\gross with three digits, the size
// "-2488" gives) and the foot rules of the header and of the headings.
void write_latex_title(text_block& out, const card_deck& deck, int part, const char* title,
                       const char* subject, int number);

// The number of tables of every card, with "+1" for an extra table, and
// "Tische".
void write_latex_table_count(text_block& out, const card_deck& deck);

// The rules between the round bands.
void write_latex_row_rules(text_block& out, const card_deck& deck);

// A column heading, centred: top over bottom, or top alone on the middle
// line when bottom is null; and the rule at the right of its column, at
// rule_x (0: none, the card's edge), broken off at the blank rows where
// inner_rule is set.
struct latex_heading {
    double top_x;
    const char* top;
    double bottom_x;
    const char* bottom;
    double rule_x;
    bool inner_rule;
};

// The heights of the two heading lines and of a heading of one line.
constexpr double top_heading_line = 228;
constexpr double bottom_heading_line = 219;
constexpr double single_heading_line = (top_heading_line + bottom_heading_line) / 2;

// The headings and their rules, the inner rules in the stretches inner.
void write_latex_headings(text_block& out, const std::vector<rule_span>& inner,
                          const std::vector<latex_heading>& headings);

// The font of a round row's text that holds a number of three digits or
// not: \Large\sf at the standard size, else \zeile at the row's size or
// \klein at the smaller one of three digits.
const char* latex_row_font(const card_deck& deck, bool three_digits);

// The font of a round row's number.
const char* latex_row_font_of(const card_deck& deck, int number);

// The height of round r's row in millimetres: the middle of its band, on
// which the texts are centred.
double latex_row_baseline(const card_deck& deck, int r);

// The round number in the first column.
void write_latex_round_number(text_block& out, const card_deck& deck, double y, int r);

// A word of a round row in font, centred on x design units.
void write_latex_centred_word(text_block& out, double x, double y, const char* font,
                              const char* word);

// A number of a round row centred on x design units, a number below 10 with
// the filler in front, so that its digit stands where the last of two would.
void write_latex_centred_number(text_block& out, const card_deck& deck, double x, double y,
                                int number);

// The boards first to last centred on x millimetres, two hyphens between
// them, which LaTeX sets as an en dash.
void write_latex_board_range(text_block& out, const card_deck& deck, double x, double y, int first,
                             int last);

// The preamble line of \wort, the font of the word for the stand on the
// table cards: stand_word_scale of the round rows' font.
void write_latex_stand_word_font(text_block& out, const card_deck& deck);
