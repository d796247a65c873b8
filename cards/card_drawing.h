// The drawing of a card: every text a guide card or a table card shows, with
// its role, its place, its size and its alignment, and every rule, all in the
// card's design units (card_geometry.h). A card is drawn once, by
// draw_guide_card or draw_table_card from a layout; each format only spells
// the drawing in its own bytes, one renderer a format.
//
// A layout is a table of where the texts stand: one that the PostScript and
// the PDF cards share, as they draw the same card, and one of the LaTeX
// cards, whose positions and headings are their own. Another print of the
// same cards (other words, other columns, another size of the rows) is
// another layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "card_deck.h"
#include "guide_cards.h"
#include "table_cards.h"

// The millimetres of a design unit across and up: on the PostScript and the
// PDF cards, and on the LaTeX cards. The card layer's row limit keeps the
// rows' digits tall enough at each.
constexpr double print_x_scale = 0.3444306074443061;   // 0.98 x 25.4 / 72.27
constexpr double print_y_scale = 0.3170518887505189;   // 0.9021 x 25.4 / 72.27
constexpr double latex_x_scale = 0.98 * 25.4 / 72.27;  // 0.3444306074443061
constexpr double latex_y_scale = 0.93 * 25.4 / 72.27;  // 0.3268576172685762
static_assert(print_y_scale >= least_y_scale && latex_y_scale >= least_y_scale);

// The faces of the PostScript and the PDF cards, Helvetica and
// Helvetica-Bold, in millimetres of the page: the round rows' (owfont), the
// card number's (bigfont), the table count's (normbfont) and the title's
// (isofont); the height of Helvetica's digits against its size, and the
// depth of its descenders (of g, p, q and y).
constexpr double print_row_size = 4;
constexpr double print_card_number_size = 12;
constexpr double print_table_count_size = 6;
constexpr double print_title_size = 5;
constexpr double helvetica_digit_height = 0.72;
constexpr double helvetica_descender_depth = 0.22;

// The baseline of a round row's texts on the PostScript and the PDF cards,
// in millimetres above the card's foot, for the middle of the row's band in
// design units and the rows' face: 1.5 mm below the middle in the standard
// face, the digits halfway up the band in a smaller one. A word with a
// descender in a face of scale stands halfway up the band from the foot of
// the descender to the top of the capitals.
double print_row_baseline(double middle, double row_scale);
double print_word_baseline(double middle, double scale);

// The face of a number of three digits against the one it would have: two
// LaTeX size steps smaller, 2488 / 3583, the size that "-2488" gives the pair
// number.
constexpr double three_digit_scale = 2488.0 / 3583.0;

// The size of a round row's text against the format's standard size for it,
// whose digits are standard_digit_height design units tall: the standard
// size (1) up to 17 bands; beyond, the size whose digits fill row_digit_fill
// (7/10) of a band, never larger than the standard. A text that holds a
// number of three digits takes three_digit_scale where that is smaller.
double row_text_scale(const card_deck& deck, double standard_digit_height,
                      bool three_digits = false);

// The size of the one board column's range ("-aN") against the format's
// standard row size: the size whose digits fill row_digit_fill of a band,
// at most most_board_column_scale, never smaller than the rows' own
// (row_text_scale); larger than the rows' up to 17 bands.
double board_column_scale(const card_deck& deck, double standard_digit_height);

// What a text of a card is: a renderer spells each role in its own way.
enum class card_role : std::int8_t {
    // The header.
    title,        // the word, or "Karte number/last" on a card of several parts
    subject,      // the word below the title: whose card it is
    card_number,  // the pair's or the table's number, large
    mark,         // one of the header's marks
    table_count,  // the tables every card counts, with "+" (plus) for an extra table
    tables_word,  // the word below the count
    heading,      // a line of a column heading
    // A round row.
    round,        // the round's number
    table,        // the table a guide card's pair plays at
    direction,    // the word of the pair's direction
    opponent,     // the guide card's opponent
    blank,        // the word across a row where the pair sits out, or the table is empty
    north_south,  // the table card's pairs
    east_west,
    boards,      // the boards number to last
    next_table,  // where the table card's boards go next
    stand,       // the word of the stand, where the boards go next to none
    // The one board column's boards number to last ("-aN"), number alone
    // where last is number, centred in a face of its own whose digits stand
    // in the middle of the band.
    board_column,
};

// How a text stands at its x: starting there, centred on it, or ending
// there; centre_on_baseline centres it across and stands it on its y.
enum class card_align : std::int8_t { left, centre, right, centre_on_baseline };

// A text of a card. Its y is in the header its height as the layout gives
// it (a baseline, or the middle of a box), in a round row the middle of the
// row's band, on which each format sets its baseline by its own font's
// digits. Its scale is its size against the standard size of its role.
struct card_text {
    card_role role;
    card_align align;
    card_mark mark = card_mark::director;  // mark
    bool small_face = false;               // mark: the extra-table mark's small face
    bool plus = false;                     // table_count: an extra table
    // A board range laid out in pieces: where the dash and the last number
    // start; the first number stands at x by align. Without pieces the range
    // is one text at x.
    bool in_pieces = false;
    int number = 0;
    int last = 0;     // boards: the last board; title: the parts (0: one part)
    int column = -1;  // heading, round row: its column
    int band = -1;    // round row: its band, from 0 at the top
    double x;
    double y;
    double scale = 1;
    double dash_x = 0;
    double last_x = 0;
    const char* word = nullptr;  // a word as the layout spells it; title: "Karte" of a part
};

// A rule of the card, from (x0, y0) to (x1, y1): the outline (the card's
// whole edge, from its corner (0, 0) to the opposite one), the rule right of
// the title, a foot of the title band or of the headings, a rule between two
// round bands, or a stretch of the rule at the right of column `column`.
enum class card_rule_role : std::int8_t { outline, title_rule, band_foot, round_rule, column_rule };

struct card_rule {
    card_rule_role role;
    double x0;
    double y0;
    double x1;
    double y1;
    int column = -1;
};

// Where a text stands: its alignment and x, and its y. A number in the
// standard face starts at one_digit or, with more digits, at more_digits
// instead where those are given (not 0).
struct text_spot {
    card_align align;
    double x;
    double y;
    double one_digit = 0;
    double more_digits = 0;
};

// A column heading of one line or two, and the rule at the right of its
// column: at rule_x (0: none, the card's edge), whole from the foot to
// heading_top, or broken off at the blank rows where broken_rule is set.
struct column_heading {
    text_spot top_spot;
    const char* top;
    text_spot bottom_spot;
    const char* bottom = nullptr;
    double rule_x = 0;
    bool broken_rule = false;
};

// What a round row shows in a column.
enum class row_content : std::int8_t {
    round,
    table,
    direction,
    opponent,
    two_boards,
    three_boards,
    north_south,
    east_west,
    next_table,
    one_board_column,  // the boards of "-aN" boards a round
};

// A column of the round rows: what it shows, where (its y is unused: the
// band's middle), and for a board range its pieces: the dash starts
// dash_gap x the text's scale left of the middle x, the first number stands
// by first (from the middle, its end first_end x the scale), the last starts
// last_gap x the scale right of the middle. A range without pieces is one
// text centred on x.
struct row_column {
    row_content content;
    text_spot spot;
    bool in_pieces = false;
    double dash_gap = 0;
    text_spot first = {card_align::right, 0, 0};
    double first_end = 0;
    double last_gap = 0;
};

// The most columns and headings a card of a layout has.
constexpr int most_card_columns = 8;

// What one kind of card shows in a layout: its words, its headings and the
// columns of its round rows, which start with the round's.
struct card_kind_layout {
    const char* title;
    const char* subject;
    column_heading headings[most_card_columns];
    int heading_count;
    row_column columns[most_card_columns];
    int column_count;
};

// A layout of the cards: where every text stands, in design units, and the
// words it spells. A mark's spot is its own place; the extra-table mark has
// two, for its standard and its small face.
struct card_layout {
    double page_left_margin;  // the left edge of the first column of card places
    // The design height of the digits of the standard round row face.
    double row_digit_height;
    // The size of the headings' face in millimetres, where the format takes
    // it from the layout (the PDF cards; PostScript's prolog names its own).
    double heading_size = 2;
    text_spot title;
    text_spot part_title;  // "Karte k/n"
    text_spot subject;
    text_spot card_number;
    text_spot director_mark;
    text_spot stationary_mark;
    text_spot last_opponent_mark;
    text_spot extra_table_mark;
    text_spot small_extra_table_mark;
    text_spot table_count;
    text_spot table_count_with_extra;
    text_spot adapted_table_count_with_extra;  // beyond the standard layout
    text_spot tables_word;
    const char* tables;         // the word below the count
    const char* directions[2];  // north-south, east-west
    const char* sits_out;       // across a guide card's row in which the pair sits out
    const char* free_table;     // across a table card's row in which the table is empty
    const char* stand;          // where a table card's boards wait
    const char* part;           // "Karte" of "Karte k/n" on a card of several parts
    double blank_x;             // the middle of the blank word
    double stand_x;             // the middle of the stand word
    card_kind_layout guide;
    card_kind_layout table;
    // The guide card's one board column of "-aN", which follows its columns
    // up to the opponent's and runs to the card's edge: its heading (a null
    // word, board_column_heading's) and its range.
    column_heading board_column_heading = {};
    row_column board_column = {};
};

// The layout that the PostScript and the PDF cards share, and the LaTeX
// cards', in German; and the same in English, their words English at the
// same places ("-e", texcards "-E").
extern const card_layout print_card_layout;
extern const card_layout latex_card_layout;
extern const card_layout print_english_card_layout;
extern const card_layout latex_english_card_layout;

// The PDF cards' own layouts, in German and in English: the print layout
// with headings of two lines centred on their columns, in a face whose
// capitals stand pdf_heading_digit_height tall, which print's one line of
// 1.44 mm would not hold across the columns.
constexpr double pdf_heading_digit_height = 2.1;
extern const card_layout pdf_card_layout;
extern const card_layout pdf_english_card_layout;

// A card as the renderers spell it: the place it stands at, its rules and
// its texts in drawing order (the header, the headings, the round rows
// round by round), and what is the same on every card of the deck, worked
// out once.
struct card_drawing {
    const card_layout* layout = nullptr;
    card_kind kind = card_kind::guide;
    // The same on every card of the deck.
    double row_scale = 1;              // the round rows' face against the standard
    double three_digit_row_scale = 1;  // the face of a row's number of three digits
    double stand_scale = 1;            // the face of the stand word
    bool standard_layout = true;       // keeps_standard_layout
    bool three_boards = true;          // shows_three_boards
    std::int16_t tables_in_play = 0;
    // With "-aN": the boards a round, the one board column's heading and the
    // face of its ranges (0 without).
    int boards_a_round = 0;
    const char* board_heading = nullptr;
    double board_column_scale = 0;
    card_kind_layout one_board_guide = {};  // the guide card's columns with it
    int rows = 0;     // the round bands of every card
    int columns = 0;  // the columns of the round rows
    // The card at hand.
    card_place place = {0, 0};
    int place_row = 0;  // row w and column c of the page's places
    int place_column = 0;
    double left = 0;  // the card place's lower-left corner on the page
    double foot = 0;
    std::vector<card_rule> rules;
    std::vector<card_text> texts;
};

// Where a renderer stands in a drawing's texts: at a text of a round row,
// at the first line of the headings, at the last line of column's heading,
// at the last line of the headings.
bool is_row_text(card_role role);
bool is_first_heading(const card_drawing& drawing, std::size_t i);
bool ends_column_heading(const card_drawing& drawing, std::size_t i);
bool is_last_heading(const card_drawing& drawing, std::size_t i);

// The rules of a drawing handed out in their order, as a renderer that
// interleaves them with the texts reaches each: the next rule when it has
// the role (and, for a column rule, the column), else none.
struct rule_cursor {
    const std::vector<card_rule>& rules;
    std::size_t next = 0;
    const card_rule* take(card_rule_role role, int column = -1) {
        if (next < rules.size() && rules[next].role == role &&
            (role != card_rule_role::column_rule || rules[next].column == column)) {
            return &rules[next++];
        }
        return nullptr;
    }
};

// A drawing for the deck's cards of the kind in the layout, with what every
// card of the deck has in common; no card drawn yet.
card_drawing start_card_drawing(const card_deck& deck, const card_layout& layout, card_kind kind);

// Draws part place.part of pair place.card's guide card, or of the deck's
// place.card-th table card, in card place row w (0 at the top) and column c
// (0 at the left) into the drawing, replacing the card drawn before.
void draw_guide_card(card_drawing& drawing, const card_deck& deck, card_place place, int w, int c);
void draw_table_card(card_drawing& drawing, const card_deck& deck, card_place place, int w, int c);

// The one of the two that the drawing's kind names.
void draw_card(card_drawing& drawing, const card_deck& deck, card_place place, int w, int c);
