// One PostScript guide card: the outline, the header with the pair number,
// the marks and the number of tables, the column headings and one row per
// round, drawn at one of the nine places of a page.
//
// Every layout value is a constant in design units, turned into the page's
// millimetre units by x_scale across and y_scale up, and written with two
// decimals.
#pragma once

#include <vector>

#include "guide_cards.h"

constexpr double x_scale = 0.3444306074443061;  // 0.98 x 25.4 / 72.27
constexpr double y_scale = 0.3170518887505189;  // 0.9021 x 25.4 / 72.27
// The card layer's row limit keeps the rows' digits tall enough at this scale.
static_assert(y_scale >= least_y_scale);

// A design value across or up in the page's output units.
inline double x_of(double design) {
    return design * x_scale;
}
inline double y_of(double design) {
    return design * y_scale;
}

// Writes part card.part of pair card.pair's card at row w (0 at the top) and
// column c (0 at the left) of the current page, between "gsave" and
// "grestore", with the rounds of that part. Uses the font procedures of the
// prolog.
void write_postscript_card_part(text_block& out, const card_deck& deck, card_place card, int w,
                                int c);

// The pieces of a card that the table card (postscript_table_card.h) is
// drawn with as well.

// "gsave", the move to the card place at row w and column c, and the outline.
void write_postscript_outline(text_block& out, int w, int c);

// The header's title part: the rule right of it, the title ("Karte k/n"
// instead on a card of several parts, k being part), the subject below it
// (both in ISO Latin-1 with octal escapes) and the number, large; then the
// foot rules of the header and of the column headings.
void write_postscript_title(text_block& out, const card_deck& deck, int part, const char* title,
                            const char* subject, int number);

// The number of tables of every card, with "+" for an extra table, and
// "Tische".
void write_postscript_table_count(text_block& out, const card_deck& deck);

// The rules between the round bands.
void write_postscript_round_rules(text_block& out, const card_deck& deck);

// A column heading, left-aligned at x, and the rule at the right of its
// column: at rule_x (0: none, the card's edge), from the foot to
// heading_top, or broken off at the blank rows where inner_rule is set.
struct postscript_heading {
    double x;
    const char* text;
    double rule_x;
    bool inner_rule;
};

// The baseline of the column headings.
constexpr double postscript_heading_baseline = 220;

// The headings and their rules in normsfont, the inner rules in the
// stretches inner, then the font of the round rows.
void write_postscript_headings(text_block& out, const card_deck& deck,
                               const std::vector<rule_span>& inner,
                               const std::vector<postscript_heading>& headings);

// Selects the round rows' font at scale against owfont.
void write_row_font(text_block& out, double scale);

// Where the texts of a round row stand: the baseline in output units, and
// the row's text size against owfont.
struct row_place {
    double y;
    double scale;
};

// The place of round r's row on its card part.
row_place place_of_round_row(const card_deck& deck, int r);

// The place of a word with a descender in round r's row, in the face at
// scale against owfont: halfway up its band from the foot of the descender
// to the top of the capitals.
row_place place_of_row_word(const card_deck& deck, int r, double scale);

// A text of a round row at x output units across and y up, shown by the
// PostScript shown.
void write_row_text(text_block& out, double x, double y, const char* shown);

// A word of a round row centred on x design units, by the width it has in
// the row's font.
void write_postscript_centred_word(text_block& out, const row_place& row, double x,
                                   const char* word);

// A number of a round row in the face it takes, a smaller one with three
// digits: in owfont it starts at one_digit or, with more digits, at
// more_digits (design units), in a smaller face it ends at right.
void write_row_number_in_face(text_block& out, const card_deck& deck, const row_place& row,
                              int number, double one_digit, double more_digits, double right);

// The round number in the first column.
void write_postscript_round_number(text_block& out, const card_deck& deck, const row_place& row,
                                   int r);

// The boards first to last around middle (design units): the dash, the
// first number ending short of it and the last starting after it, all
// closer together in a smaller face.
void write_postscript_board_range(text_block& out, const card_deck& deck, const row_place& row,
                                  double middle, int first, int last);
