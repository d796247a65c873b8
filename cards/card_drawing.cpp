/*
 * Turns one card of the deck into a card_drawing, a list of rules and texts in design units that
 * does not depend on an output format, and holds the layouts that steer it for PostScript, LaTeX
 * and PDF in German and English. start_card_drawing first fixes what is the same for the whole
 * deck; draw_card then refills the rules and texts for each card. Both kinds of card turn a round
 * into a row_game, and add_round_row walks the columns of the chosen layout to place it. The
 * drawing keeps a pointer to its layout, so the layout must outlive it.
 */
#include "card_drawing.h"

#include <algorithm>

#include "boards.h"

// Starts from the full size and only ever shrinks: rows beyond most_standard_rows cut the digits
// to the share row_digit_fill of a band, and three digits are capped at three_digit_scale besides.
// With few rows a two-digit number gets exactly 1, and other functions test for that value.
double row_text_scale(const card_deck& deck, double standard_digit_height, bool three_digits) {
    double scale = 1;
    if (deck.rows_per_card > most_standard_rows) {
        scale = std::min(scale, row_digit_fill * band_height(deck) / standard_digit_height);
    }
    return three_digits ? std::min(scale, three_digit_scale) : scale;
}

// Unlike row_text_scale, this may exceed 1: the digits grow with the band until
// most_board_column_scale stops them. The outer max keeps the column at least as large as the
// other row text, even where the fill of the band comes to less.
double board_column_scale(const card_deck& deck, double standard_digit_height) {
    const double fill = row_digit_fill * band_height(deck) / standard_digit_height;
    return std::max(row_text_scale(deck, standard_digit_height),
                    std::min(fill, most_board_column_scale));
}

// The test for exactly 1 works because row_text_scale hands back the literal 1 when nothing
// shrinks the text. That size stands a fixed 1.5 below the middle; any other size drops by half
// its own digit height, so that shrunken digits stay centred in their band.
double print_row_baseline(double middle, double row_scale) {
    return row_scale == 1
               ? middle * print_y_scale - 1.5
               : middle * print_y_scale - print_row_size * row_scale * helvetica_digit_height / 2;
}

// A word reaches from the descender depth below its baseline to the digit height above it, so its
// middle lies half the difference above the baseline. Taking that off the band's middle centres
// the word with its descenders counted in, which is why it sits higher than a number of the same
// scale.
double print_word_baseline(double middle, double scale) {
    return middle * print_y_scale -
           print_row_size * scale * (helvetica_digit_height - helvetica_descender_depth) / 2;
}

namespace {

// The size of a header number (pair number, table count) against the
// format's standard for it: three_digit_scale when it has three digits.
double header_number_scale(int number) {
    return has_three_digits(number) ? three_digit_scale : 1;
}

// The title of a card part, "Karte k/n", against the size of "Laufkarte":
// one LaTeX size step smaller (\Large against \LARGE, 14.4 / 17.28) once the
// parts run to two digits (more than 9 x most_rows_per_card rounds), so that
// "Karte 10/12" keeps clear of the card's number; else 1.
constexpr double smaller_title_scale = 14.4 / 17.28;
double part_title_scale(const card_deck& deck) {
    return deck.card_parts >= 10 ? smaller_title_scale : 1;
}

using enum card_align;

// A board range in pieces around middle x, as the PostScript card draws it.
constexpr row_column board_pieces(row_content content, double x) {
    // The figures after the spot are offsets from x, not places on the card. add_board_range adds
    // them: around x = 126 at full size a first board 7 starts at 126 - 10 = 116, and 13 at 126 -
    // 16 = 110.
    return {content, {centre, x, 0}, true, 2, {right, 0, 0, -10, -16}, 3.1, 2};
}

// The heading of a print card: one line, left-aligned on the heading
// baseline.
constexpr double print_heading_baseline = 220;
// A null text stands for the drawing's own board heading, which add_headings puts in its place. A
// rule_x of 0 means that the column has no rule at its right.
constexpr column_heading print_heading(double x, const char* text, double rule_x,
                                       bool broken_rule) {
    return {{left, x, print_heading_baseline}, text, {left, 0, 0}, nullptr, rule_x, broken_rule};
}

// The heading of a LaTeX card: centred, top over bottom, or one line on the
// middle of the two.
constexpr double top_heading_line = 228;
constexpr double bottom_heading_line = 219;
// Comes to 223.5, so a one-line heading sits level with the middle of its two-line neighbours.
constexpr double single_heading_line = (top_heading_line + bottom_heading_line) / 2;
// The two lines have an x each because they need not share a middle: on the guide card \"AM
// TISCH\" stands at 52 over the table number, and \"ALS\" at 60 nearer the direction.
constexpr column_heading latex_heading(double top_x, const char* top, double bottom_x,
                                       const char* bottom, double rule_x, bool broken_rule) {
    return {{centre, top_x, top_heading_line},
            top,
            {centre, bottom_x, bottom_heading_line},
            bottom,
            rule_x,
            broken_rule};
}
// The null bottom is what makes add_headings write one line only; the bottom spot is then not
// read.
constexpr column_heading latex_heading(double x, const char* text, double rule_x,
                                       bool broken_rule) {
    return {{centre, x, single_heading_line}, text, {centre, 0, 0}, nullptr, rule_x, broken_rule};
}

constexpr row_column column(row_content content, text_spot spot) {
    return {content, spot};
}

// The PostScript table card's headings: centred on x, top over bottom, or
// one line halfway between.
constexpr double print_top_heading_line = 225.5;
constexpr double print_bottom_heading_line = 218;
constexpr double print_single_heading_line =
    (print_top_heading_line + print_bottom_heading_line) / 2;
constexpr column_heading print_table_heading(double x, const char* top, const char* bottom,
                                             double rule_x, bool broken_rule) {
    // bottom alone decides between one line and two. When top is null as well, as in the one board
    // column of \"-aN\", this gives a single line at 221.75 whose words add_headings takes from
    // the drawing.
    if (bottom == nullptr) {
        return {{centre, x, print_single_heading_line},
                top,
                {centre, 0, 0},
                nullptr,
                rule_x,
                broken_rule};
    }
    return {{centre, x, print_top_heading_line},
            top,
            {centre, x, print_bottom_heading_line},
            bottom,
            rule_x,
            broken_rule};
}

// A table card's board column half_width wide on either side of its middle.
constexpr row_column board_column(row_column column, double half_width) {
    // table_board_scale measures the longest range against this width, so a column that goes
    // without it would have no proper limit for its digits.
    column.half_width = half_width;
    return column;
}

// A table card's column of where the boards come from or go: its numbers,
// and the stand word in its middle.
constexpr row_column table_column(row_content content, text_spot spot, double middle) {
    // The word needs an x of its own because the spot may be the right end of the numbers: a
    // centred word placed there would stick out over the column's rule.
    row_column column = {content, spot};
    column.word_x = middle;
    return column;
}

// The table card of "-aN" from the table card's kind: its columns and
// headings but the two board columns, which the one board column of
// column and heading replaces.
constexpr int two_boards_index = 3;
// Relies on headings and columns both holding the two-board entry at index 3 and the three-board
// entry at 4. Index 3 is replaced, 4 is dropped and the rest move up: seven entries become six,
// and the previous table goes from index 5 to 4. A new column put in before the boards must move
// two_boards_index with it.
constexpr card_kind_layout table_with_one_board_column(const card_kind_layout& table,
                                                       const column_heading& heading,
                                                       const row_column& column) {
    card_kind_layout one = table;
    // Only the counts start again; the copied entries stay until they are written over. What is
    // left behind the new count is not part of the layout, so loops must run to the counts and not
    // to the array's size.
    one.heading_count = 0;
    one.column_count = 0;
    for (int i = 0; i < table.heading_count; ++i) {
        if (i == two_boards_index) {
            one.headings[one.heading_count++] = heading;
        } else if (i != two_boards_index + 1) {
            one.headings[one.heading_count++] = table.headings[i];
        }
    }
    for (int i = 0; i < table.column_count; ++i) {
        if (i == two_boards_index) {
            one.columns[one.column_count++] = column;
        } else if (i != two_boards_index + 1) {
            one.columns[one.column_count++] = table.columns[i];
        }
    }
    return one;
}

// The middles of the table card's columns from the round's to the next
// table's.
constexpr double table_round_middle = table_round_column_right / 2;
constexpr double north_south_middle = (table_round_column_right + north_south_column_right) / 2;
constexpr double east_west_middle = (north_south_column_right + east_west_column_right) / 2;
constexpr double two_boards_middle = (east_west_column_right + table_two_boards_column_right) / 2;
constexpr double three_boards_middle =
    (table_two_boards_column_right + table_three_boards_column_right) / 2;
// The distance from the column's left rule to its middle. It is given to the three-board column
// too, but table_board_scale reads only the entry at two_boards_index.
constexpr double two_boards_half_width = two_boards_middle - east_west_column_right;
// Measured from the same left rule as the two-board column, but to the middle of the one column
// that ends at the three-board column's rule, so the range has more room.
constexpr double one_board_half_width = table_one_board_middle - east_west_column_right;

// A number that ends at right, or in the standard face starts at one_digit
// or more_digits.
constexpr text_spot number_at(double right_x, double one_digit, double more_digits) {
    // The y of 0 is only a filler: in_row sets the height to the middle of the round's band. A
    // one_digit of 0 would mean that the spot has no places for the standard face, and the number
    // would then end at right_x at every size.
    return {right, right_x, 0, one_digit, more_digits};
}
constexpr text_spot number_at(const number_column& places) {
    return number_at(places.right, places.one_digit, places.more_digits);
}

// The PostScript table card: its headings centred on their columns, in two
// lines where one would not fit.
constexpr card_kind_layout print_table_kind = {
    .title = "Tischkarte",
    .subject = "f\\374r Tisch",
    .headings = {print_table_heading(table_round_middle, "RUN-", "DE", table_round_column_right,
                                     false),
                 print_table_heading(north_south_middle, "NS", nullptr, north_south_column_right,
                                     true),
                 print_table_heading(east_west_middle, "OW", nullptr, east_west_column_right, true),
                 print_table_heading(two_boards_middle, "2 BOARDS", nullptr,
                                     table_two_boards_column_right, true),
                 print_table_heading(three_boards_middle, "3 BOARDS", nullptr,
                                     table_three_boards_column_right, true),
                 print_table_heading(previous_table_middle, "VON", "TISCH",
                                     previous_table_column_right, true),
                 print_table_heading(next_table_middle, "AN", "TISCH", 0, false)},
    .heading_count = 7,
    .columns = {column(row_content::round, number_at(table_round_numbers)),
                column(row_content::north_south, number_at(table_north_south_numbers)),
                column(row_content::east_west, number_at(table_east_west_numbers)),
                board_column(board_pieces(row_content::two_boards, table_two_boards_middle),
                             two_boards_half_width),
                board_column(board_pieces(row_content::three_boards, table_three_boards_middle),
                             two_boards_half_width),
                table_column(row_content::previous_table, number_at(table_previous_numbers),
                             previous_table_middle),
                table_column(row_content::next_table, number_at(table_next_numbers),
                             next_table_middle)},
    .column_count = 7};

}  // namespace

// The other PostScript and PDF layouts are derived from this one, so a place changed here moves in
// all four, and it has to be defined before them. The card number shows how a spot with five
// values works: pair 7 starts at 110 and pair 42 at 90, while a three-digit number, which is no
// longer at scale 1, starts at 88. The doubled backslash in the subjects leaves one in the string,
// for PostScript to read as an octal character escape.
const card_layout print_card_layout = {
    .page_left_margin = 11,
    .row_digit_height = print_row_size * helvetica_digit_height / print_y_scale,
    .title = {left, 9, 251},
    .part_title = {left, 9, 251},
    .subject = {left, 9, 235},
    // Three digits end about where two digits of the big face end.
    .card_number = {left, 88, 237, 110, 90},
    .director_mark = {left, 129, 260},
    .stationary_mark = {left, 129, 258},
    .last_opponent_mark = {left, 128, 252},
    .extra_table_mark = {left, 127, 258},
    .small_extra_table_mark = {left, 129, 258},
    .table_count = {left, 150, 253, 155, 150},
    .table_count_with_extra = {left, 147, 253, 152, 147},
    .adapted_table_count_with_extra = {left, 147, 253, 152, 147},
    .tables_word = {left, 138, 237},
    .tables = "Tische",
    .directions = {"NS", "OW"},
    .sits_out = "Pause",
    .free_table = "frei",
    .stand = "Ablage",
    .part = "Karte",
    .blank_x = pause_middle,
    // Helvetica's digits are 0.556 of its size wide, the dash's gap 3.1.
    .digit_width = print_row_size * 0.556 / print_x_scale,
    .range_middle_room = 3.1,
    .guide = {.title = "Laufkarte",
              .subject = "f\\374r Paar",
              .headings = {print_heading(3, "RUNDE", round_column_right, false),
                           print_heading(32, "AM TISCH ALS", seat_column_right, true),
                           print_heading(77.5, "GEGNER", opponent_column_right, true),
                           print_heading(110, "2 BOARDS", two_boards_column_right, true),
                           print_heading(150, "3 BOARDS", 0, false)},
              .heading_count = 5,
              .columns = {column(row_content::round, number_at(22, 15, 9)),
                          column(row_content::table, number_at(48, 41, 35)),
                          column(row_content::direction, {left, 52, 0}),
                          column(row_content::opponent, number_at(97, 90, 84)),
                          board_pieces(row_content::two_boards, 126),
                          board_pieces(row_content::three_boards, 166)},
              .column_count = 6},
    .table = print_table_kind,
    .table_one_board = table_with_one_board_column(
        print_table_kind,
        print_table_heading(table_one_board_middle, nullptr, nullptr,
                            table_three_boards_column_right, true),
        board_column(board_pieces(row_content::one_board_column, table_one_board_middle),
                     one_board_half_width)),
    .board_column_heading = print_heading(110, nullptr, 0, false),
    .board_column = column(row_content::one_board_column, {centre, one_board_column_middle, 0}),
};

namespace {

// The digits of \Large\sf, the rows' standard font: cmss at 14.4 pt, whose
// digits are 0.6944 of that tall; a millimetre is 72.27 / 25.4 points.
constexpr double latex_row_points = 14.4;
constexpr double cmss_digit_height = 0.6944;

// The LaTeX table card: its numbers centred on their columns, the round's
// ending at 19.
constexpr card_kind_layout latex_table_kind = {
    .title = "Tischkarte",
    .subject = "f\\\"ur Tisch",
    .headings = {latex_heading(table_round_middle, "RUN-", table_round_middle, "DE",
                               table_round_column_right, false),
                 latex_heading(north_south_middle, "NS", north_south_column_right, true),
                 latex_heading(east_west_middle, "OW", east_west_column_right, true),
                 latex_heading(two_boards_middle, "BEI~~2", two_boards_middle, "BOARDS",
                               table_two_boards_column_right, true),
                 latex_heading(three_boards_middle, "BEI~~3", three_boards_middle, "BOARDS",
                               table_three_boards_column_right, true),
                 latex_heading(previous_table_middle, "VON", previous_table_middle, "TISCH",
                               previous_table_column_right, true),
                 latex_heading(next_table_middle, "AN", next_table_middle, "TISCH", 0, false)},
    .heading_count = 7,
    .columns = {column(row_content::round, {right, 19, 0}),
                column(row_content::north_south, {centre, north_south_middle, 0}),
                column(row_content::east_west, {centre, east_west_middle, 0}),
                board_column(column(row_content::two_boards, {centre, two_boards_middle, 0}),
                             two_boards_half_width),
                board_column(column(row_content::three_boards, {centre, three_boards_middle, 0}),
                             two_boards_half_width),
                table_column(row_content::previous_table, {centre, previous_table_middle, 0},
                             previous_table_middle),
                table_column(row_content::next_table, {centre, next_table_middle, 0},
                             next_table_middle)},
    .column_count = 7};

}  // namespace

// Sizes in points become millimetres by 25.4 / 72.27 and then design units by the scale of their
// axis: a digit is 14.4 x 0.6944 = 10 pt, about 3.51 mm, tall and 7.2 pt, about 2.53 mm, wide.
// range_middle_room is half a dash, hence 0.25 of the size. No spot here has one_digit places, so
// numbers keep the alignment of their spot at every scale.
const card_layout latex_card_layout = {
    .page_left_margin = 3,
    .row_digit_height = latex_row_points * cmss_digit_height * 25.4 / 72.27 / latex_y_scale,
    .title = {left, 9, 259},
    .part_title = {left, 9, 259},
    .subject = {left, 9, 242},
    .card_number = {right, 128, 251},
    // The marks hang from one corner, just left of the title rule.
    .director_mark = {right, 135, 268},
    .stationary_mark = {right, 135, 268},
    .last_opponent_mark = {right, 135, 268},
    .extra_table_mark = {right, 135, 268},
    .small_extra_table_mark = {right, 135, 268},
    .table_count = {centre, 160, 259},
    .table_count_with_extra = {centre, 160, 259},
    // Centred, the raised "+1" would push the digits down onto "Tische":
    // they stand on a baseline instead.
    .adapted_table_count_with_extra = {centre_on_baseline, 160, 251},
    .tables_word = {centre, 160, 242},
    .tables = "Tische",
    .directions = {"NS", "OW"},
    .sits_out = "Pause",
    .free_table = "frei",
    .stand = "Ablage",
    .part = "Karte",
    .blank_x = pause_middle,
    // cmss's digits and en dash are half its size wide.
    .digit_width = latex_row_points * 0.5 * 25.4 / 72.27 / latex_x_scale,
    .range_middle_room = latex_row_points * 0.25 * 25.4 / 72.27 / latex_x_scale,
    .guide = {.title = "Laufkarte",
              .subject = "f\\\"ur Paar",
              .headings = {latex_heading(14, "RUN-", 14, "DE", round_column_right, false),
                           latex_heading(52, "AM TISCH", 60, "ALS", seat_column_right, true),
                           latex_heading(90, "GEG-", 90, "NER", opponent_column_right, true),
                           latex_heading(124, "BEI~~2", 124, "BOARDS", two_boards_column_right,
                                         true),
                           latex_heading(164, "BEI~~3", 164, "BOARDS", 0, false)},
              .heading_count = 5,
              .columns = {column(row_content::round, {right, 21, 0}),
                          column(row_content::table, {right, 45, 0}),
                          column(row_content::direction, {centre, 61, 0}),
                          column(row_content::opponent, {centre, 90, 0}),
                          column(row_content::two_boards, {centre, 124, 0}),
                          column(row_content::three_boards, {centre, 164, 0})},
              .column_count = 6},
    .table = latex_table_kind,
    .table_one_board = table_with_one_board_column(
        latex_table_kind,
        latex_heading(table_one_board_middle, nullptr, table_three_boards_column_right, true),
        board_column(column(row_content::one_board_column, {centre, table_one_board_middle, 0}),
                     one_board_half_width)),
    .board_column_heading = latex_heading(one_board_column_middle, nullptr, 0, false),
    .board_column = column(row_content::one_board_column, {centre, one_board_column_middle, 0}),
};

namespace {

// The words of a card in English: the layout's own places, its own words
// replaced.
struct card_words {
    // in_english copies both subjects into the layout. with_pdf_headings does not read them, which
    // is why the PDF layouts can pass null for them.
    const char* guide_subject;
    const char* table_subject;
    const char* guide_headings[most_card_columns][2];  // top and bottom line, by heading
    // By heading of the full table card, with both board columns. The table card of \"-aN\" needs
    // no words of its own here.
    const char* table_headings[most_card_columns][2];
};

// Works on a copy of the layout and changes words only; places, sizes and rules stay those of the
// German card. An English word therefore has to fit the room of the German one.
constexpr card_layout in_english(card_layout layout, const card_words& words) {
    layout.tables = "tables";
    // directions[0] is left alone, since \"NS\" reads the same in both languages.
    layout.directions[1] = "EW";
    layout.sits_out = "Sit out";
    layout.free_table = "free";
    layout.stand = "Stand";
    layout.part = "Card";
    layout.guide.title = "Guide card";
    layout.guide.subject = words.guide_subject;
    layout.table.title = "Table card";
    layout.table.subject = words.table_subject;
    // The spots are not touched, so a heading needs a bottom word exactly where the German one has
    // two lines. A bottom word given to a one-line heading would be drawn at that heading's filler
    // spot, 0, 0.
    for (int i = 0; i < layout.guide.heading_count; ++i) {
        layout.guide.headings[i].top = words.guide_headings[i][0];
        layout.guide.headings[i].bottom = words.guide_headings[i][1];
    }
    for (int i = 0; i < layout.table.heading_count; ++i) {
        layout.table.headings[i].top = words.table_headings[i][0];
        layout.table.headings[i].bottom = words.table_headings[i][1];
    }
    // table_one_board was made from the German table, so it is made again now that the table's
    // words are English; doing this before the loop above would keep the German headings. Its
    // board heading and column are taken over from the old value, which is safe to read because
    // the new one is complete before it is assigned.
    layout.table_one_board =
        table_with_one_board_column(layout.table, layout.table_one_board.headings[two_boards_index],
                                    layout.table_one_board.columns[two_boards_index]);
    return layout;
}

}  // namespace

// The five guide headings and the seven table headings pair up with those of print_card_layout by
// index, so a heading added or moved there needs the same step here.
const card_layout print_english_card_layout =
    in_english(print_card_layout, {"for Pair",
                                   "for Table",
                                   {{"ROUND", nullptr},
                                    {"AT TABLE AS", nullptr},
                                    {"VERSUS", nullptr},
                                    {"2 BOARDS", nullptr},
                                    {"3 BOARDS", nullptr}},
                                   {{"ROU-", "ND"},
                                    {"NS", nullptr},
                                    {"EW", nullptr},
                                    {"2 BOARDS", nullptr},
                                    {"3 BOARDS", nullptr},
                                    {"FROM", "TABLE"},
                                    {"TO", "TABLE"}}});

// Each pair of words follows the one-line or two-line form of its heading in latex_card_layout.
// The tildes are TeX's unbreakable spaces and keep \"AT\" and the number on one line.
const card_layout latex_english_card_layout = in_english(latex_card_layout, {"for Pair",
                                                                             "for Table",
                                                                             {{"ROU-", "ND"},
                                                                              {"AT TABLE", "AS"},
                                                                              {"VER-", "SUS"},
                                                                              {"AT~~2", "BOARDS"},
                                                                              {"AT~~3", "BOARDS"}},
                                                                             {{"ROU-", "ND"},
                                                                              {"NS", nullptr},
                                                                              {"EW", nullptr},
                                                                              {"AT~~2", "BOARDS"},
                                                                              {"AT~~3", "BOARDS"},
                                                                              {"FROM", "TABLE"},
                                                                              {"TO", "TABLE"}}});

namespace {

// The PDF cards' headings: two lines centred on x, in the face of
// pdf_heading_digit_height, the bottom line's baseline a third of a
// millimetre above the headings' foot, the top line's as far below their
// top as its capitals and that third take; one line halfway between.
constexpr double pdf_heading_size = pdf_heading_digit_height / helvetica_digit_height;
// The divisions by print_y_scale in these lines turn millimetres on paper into design units, the
// measure of body_top and heading_top.
constexpr double pdf_bottom_heading_line = body_top + 0.33 / print_y_scale;
constexpr double pdf_top_heading_line =
    heading_top - (0.33 + pdf_heading_digit_height) / print_y_scale;
constexpr double pdf_single_heading_line = (pdf_top_heading_line + pdf_bottom_heading_line) / 2;

// Takes nothing but the rule from the print heading. Since it sets both spots itself, the number
// of lines may change: the guide card's one-line \"RUNDE\" becomes \"RUN-\" over \"DE\". Two null
// words give a single line that add_headings fills with the drawing's board heading.
constexpr column_heading pdf_heading(double x, const char* top, const char* bottom,
                                     const column_heading& print) {
    if (bottom == nullptr) {
        return {{centre, x, pdf_single_heading_line},
                top,
                {centre, 0, 0},
                nullptr,
                print.rule_x,
                print.broken_rule};
    }
    return {{centre, x, pdf_top_heading_line},
            top,
            {centre, x, pdf_bottom_heading_line},
            bottom,
            print.rule_x,
            print.broken_rule};
}

// The middles of the columns, from the left: a guide card's and a table
// card's.
constexpr double guide_middles[] = {round_column_right / 2,
                                    (round_column_right + seat_column_right) / 2,
                                    (seat_column_right + opponent_column_right) / 2,
                                    (opponent_column_right + two_boards_column_right) / 2,
                                    (two_boards_column_right + card_width) / 2};
// Kept in the order of the table layout's headings, because with_pdf_headings pairs middles, words
// and headings by one index. The last column has no rule at its right, so its middle cannot be had
// from two rules of the heading list.
constexpr double table_middles[] = {table_round_middle, north_south_middle,  east_west_middle,
                                    two_boards_middle,  three_boards_middle, previous_table_middle,
                                    next_table_middle};

// Takes the layout by value, so the print layout it starts from stays as it is. The number spots
// and the places of the header are carried over unchanged.
constexpr card_layout with_pdf_headings(card_layout layout, const card_words& words) {
    layout.heading_size = pdf_heading_size;
    for (int i = 0; i < layout.guide.heading_count; ++i) {
        layout.guide.headings[i] =
            pdf_heading(guide_middles[i], words.guide_headings[i][0], words.guide_headings[i][1],
                        layout.guide.headings[i]);
    }
    for (int i = 0; i < layout.table.heading_count; ++i) {
        layout.table.headings[i] =
            pdf_heading(table_middles[i], words.table_headings[i][0], words.table_headings[i][1],
                        layout.table.headings[i]);
    }
    // Null for both lines keeps the words open: they depend on the number of boards a round, which
    // is known only once a deck has been read.
    layout.board_column_heading =
        pdf_heading(one_board_column_middle, nullptr, nullptr, layout.board_column_heading);
    return layout;
}

}  // namespace

// The headings are German again in two lines; title, subject and the words in the rows come from
// print_card_layout.
const card_layout pdf_card_layout = with_pdf_headings(print_card_layout, {nullptr,
                                                                          nullptr,
                                                                          {{"RUN-", "DE"},
                                                                           {"AM TISCH", "ALS"},
                                                                           {"GEG-", "NER"},
                                                                           {"BEI 2", "BOARDS"},
                                                                           {"BEI 3", "BOARDS"}},
                                                                          {{"RUN-", "DE"},
                                                                           {"NS", nullptr},
                                                                           {"OW", nullptr},
                                                                           {"BEI 2", "BOARDS"},
                                                                           {"BEI 3", "BOARDS"},
                                                                           {"VON", "TISCH"},
                                                                           {"AN", "TISCH"}}});

// Starting from the English print layout brings the English titles, subjects and row words along,
// so only the headings have to be given here.
const card_layout pdf_english_card_layout = with_pdf_headings(
    print_english_card_layout,
    {nullptr,
     nullptr,
     {{"ROU-", "ND"}, {"AT TABLE", "AS"}, {"VER-", "SUS"}, {"AT 2", "BOARDS"}, {"AT 3", "BOARDS"}},
     {{"ROU-", "ND"},
      {"NS", nullptr},
      {"EW", nullptr},
      {"AT 2", "BOARDS"},
      {"AT 3", "BOARDS"},
      {"FROM", "TABLE"},
      {"TO", "TABLE"}}});

// Depends on the order of the enumerators in card_role: round and what is declared after it count
// as row text. A new role for the header has to be declared before round, and one for the rows
// after it.
bool is_row_text(card_role role) {
    return role >= card_role::round;
}

namespace {

// The check against the size comes first, so the functions below may ask about i + 1 at the end of
// the texts and get false.
bool is_heading(const card_drawing& drawing, std::size_t i) {
    return i < drawing.texts.size() && drawing.texts[i].role == card_role::heading;
}

}  // namespace

// add_headings adds a card's headings one straight after the other, so they form a single run in
// texts, and its first member is the one without a heading before it. The test for 0 keeps i - 1
// from wrapping round to a huge index.
bool is_first_heading(const card_drawing& drawing, std::size_t i) {
    return is_heading(drawing, i) && (i == 0 || !is_heading(drawing, i - 1));
}

// For a heading in two lines this is false at the top line, whose successor has the same column,
// and true at the bottom line; a one-line heading is true at once. The next text is looked at only
// after is_heading has found that it exists.
bool ends_column_heading(const card_drawing& drawing, std::size_t i) {
    return is_heading(drawing, i) &&
           (!is_heading(drawing, i + 1) || drawing.texts[i + 1].column != drawing.texts[i].column);
}

// True at the end of the same run, whatever the column. It needs the headings to stay together: a
// text of another role put in between would give a card two last headings.
bool is_last_heading(const card_drawing& drawing, std::size_t i) {
    return is_heading(drawing, i) && !is_heading(drawing, i + 1);
}

namespace {

// The columns of the drawing's cards: a guide card's and a table card's of
// "-aN" have one board column.
const card_kind_layout& kind_layout(const card_drawing& drawing) {
    // The result refers into the layout or into the drawing itself, so it is good only while both
    // stay where they are. For a guide card of \"-aN\" one_board_guide must have been filled
    // beforehand, which start_card_drawing does.
    if (drawing.kind == card_kind::table) {
        return drawing.boards_a_round != 0 ? drawing.layout->table_one_board
                                           : drawing.layout->table;
    }
    return drawing.boards_a_round != 0 ? drawing.one_board_guide : drawing.layout->guide;
}

// The headings of a guide card up to the opponent's, and its columns up to
// the opponent's, which the one board column follows.
constexpr int headings_before_boards = 3;
// One more than the headings, because the heading \"AM TISCH ALS\" stands over two columns, the
// table and the direction.
constexpr int columns_before_boards = 4;

// The guide card of "-aN": the guide's headings and columns up to the
// opponent's, then the one board column's heading and its range.
card_kind_layout guide_with_one_board_column(const card_layout& layout) {
    // The new entries take the places of the two-board ones: the headings shrink from five to four
    // and the columns from six to five. The three-board entries are still in the arrays but lie
    // behind the counts.
    card_kind_layout kind = layout.guide;
    kind.headings[headings_before_boards] = layout.board_column_heading;
    kind.heading_count = headings_before_boards + 1;
    kind.columns[columns_before_boards] = layout.board_column;
    kind.column_count = columns_before_boards + 1;
    return kind;
}

// The highest board number of the deck's cards, and the digits it has.
int highest_board(const card_deck& deck) {
    // With \"-a3\" and 13 board sets the highest board is 39; without the option two boards a
    // round are counted, which gives 26.
    if (deck.boards_a_round != 0) {
        return boards_of_set(deck.highest_board_set, deck.boards_a_round).last;
    }
    return standard_boards_a_round * deck.highest_board_set;
}

// Each division takes one digit off: 120 goes to 12 and to 1 and gives 3. Numbers below 10, 0
// among them, have 1.
int digits_of(int number) {
    int digits = 1;
    for (; number >= 10; number /= 10) {
        ++digits;
    }
    return digits;
}

}  // namespace

// Goes by the highest board of the deck and not by the row at hand, so every table card of a deck
// has its ranges in the same size.
double table_board_scale(const card_deck& deck, const card_layout& layout) {
    const bool one_column = deck.boards_a_round != 0;
    const row_column& column =
        (one_column ? layout.table_one_board : layout.table).columns[two_boards_index];
    // The one board column has more room, so its digits may grow past 1 to fill the band, though
    // never below the size of the other row text. The two narrower columns start from the ordinary
    // row size, which is at most 1.
    const double scale =
        one_column ? std::max(row_digit_fill * band_height(deck) / layout.row_digit_height,
                              row_text_scale(deck, layout.row_digit_height))
                   : row_text_scale(deck, layout.row_digit_height);
    // Half the width of the longest range at scale 1: the room at the dash and one number. With a
    // room of 3.1 and, say, digits 6 wide, two-digit boards take 3.1 + 12 = 15.1.
    const double half_range =
        layout.range_middle_room + digits_of(highest_board(deck)) * layout.digit_width;
    // The 1.5 keeps the digits off the column's rules. For a half width of 20 and the 15.1 from
    // above, the scale may go up to 18.5 / 15.1, about 1.23; a smaller scale chosen before is
    // kept.
    return std::min(scale, (column.half_width - 1.5) / half_range);
}

// Works out what depends on deck, layout and kind alone. The result has no card in it yet:
// draw_card adds one, and must be given the same deck, since scales and columns were fitted to its
// rows and boards.
card_drawing start_card_drawing(const card_deck& deck, const card_layout& layout, card_kind kind) {
    card_drawing drawing;
    drawing.layout = &layout;
    drawing.kind = kind;
    drawing.row_scale = row_text_scale(deck, layout.row_digit_height);
    drawing.three_digit_row_scale = row_text_scale(deck, layout.row_digit_height, true);
    // Follows the row scale, so the word for the stand shrinks together with the numbers when a
    // card has many rows.
    drawing.stand_scale = drawing.row_scale * stand_word_scale;
    drawing.standard_layout = keeps_standard_layout(deck);
    drawing.three_boards = shows_three_boards(deck);
    drawing.tables_in_play = tables_in_play(deck);
    drawing.rows = deck.rows_per_card;
    // Without \"-aN\" boards_a_round keeps its default, and kind_layout goes by that field alone.
    // The heading and the one-board guide are therefore set in the same block: the layouts chosen
    // by it leave the heading's words open.
    if (deck.boards_a_round != 0) {
        drawing.boards_a_round = deck.boards_a_round;
        drawing.board_heading = board_column_heading(deck);
        drawing.board_column_scale = board_column_scale(deck, layout.row_digit_height);
        drawing.one_board_guide = guide_with_one_board_column(layout);
    }
    // Only table cards draw their ranges at board_scale; on guide cards add_board_range picks one
    // of the two row scales.
    if (kind == card_kind::table) {
        drawing.board_scale = table_board_scale(deck, layout);
    }
    // Has to come last: kind_layout reads the layout, the kind, boards_a_round and, for a guide
    // card of \"-aN\", one_board_guide.
    drawing.columns = kind_layout(drawing).column_count;
    return drawing;
}

namespace {

// A new text of the drawing at spot, its other fields at their defaults.
card_text& add_text(card_drawing& drawing, card_role role, const text_spot& spot) {
    // The reference handed back points into texts, and adding another text may move them all.
    // Callers finish with one text before they add the next; this holds for add_number and
    // add_word too.
    card_text& text = drawing.texts.emplace_back();
    text.role = role;
    text.align = spot.align;
    text.x = spot.x;
    text.y = spot.y;
    return text;
}

// A number at spot in the face of scale: in the standard face at the spot's
// one_digit or more_digits where it has them.
card_text& add_number(card_drawing& drawing, card_role role, const text_spot& spot, int number,
                      double scale) {
    card_text& text = add_text(drawing, role, spot);
    text.number = number;
    text.scale = scale;
    // In the standard face a number is set by its left edge: the print guide card's round 7 starts
    // at 15 and round 12 at 9. At another scale these starts would no longer fit the digits, so
    // the spot's own alignment stays and both numbers end at 22.
    if (scale == 1 && spot.one_digit != 0) {
        text.align = card_align::left;
        text.x = number < 10 ? spot.one_digit : spot.more_digits;
    }
    return text;
}

// The default scale suits the header and the headings; words in the rows pass the row scale so
// that they shrink with the numbers beside them.
card_text& add_word(card_drawing& drawing, card_role role, const text_spot& spot, const char* word,
                    double scale = 1) {
    card_text& text = add_text(drawing, role, spot);
    text.word = word;
    text.scale = scale;
    return text;
}

// A column of -1 marks a rule that belongs to no heading, such as the outline; the rules between
// columns pass the index of the heading at their left.
void add_rule(card_drawing& drawing, card_rule_role role, double x0, double y0, double x1,
              double y1, int column = -1) {
    drawing.rules.push_back({role, x0, y0, x1, y1, column});
}

// The card's place, its rules, and its header up to the headings: the title
// (or the part's), the subject, the card's number and the table count.
void begin_card(card_drawing& drawing, const card_deck& deck, card_place place, int number, int w,
                int c) {
    const card_layout& layout = *drawing.layout;
    drawing.place = place;
    drawing.place_row = w;
    drawing.place_column = c;
    // left and foot are the only values that depend on the place on the page. Rules and texts are
    // measured from the card's own lower left corner, so whoever outputs the drawing has to add
    // these two.
    drawing.left = place_left(c, layout.page_left_margin);
    drawing.foot = place_foot(w);
    // The same drawing serves card after card, so the last card's rules and texts must go before
    // the first new rule is added. The fields from start_card_drawing are kept.
    drawing.rules.clear();
    drawing.texts.clear();
    add_rule(drawing, card_rule_role::outline, 0, 0, card_width, card_height);
    add_rule(drawing, card_rule_role::title_rule, title_rule_x, heading_top, title_rule_x,
             card_height);
    for (double height : {heading_top, body_top}) {
        add_rule(drawing, card_rule_role::band_foot, 0, height, card_width, height);
    }
    // Both ends are left out because they are drawn already: 0 is the foot of the outline, and
    // band_height times rows_per_card is body_top. A card of 13 rows gets 12 rules here, also
    // under bands that stay empty.
    for (int i = 1; i < deck.rows_per_card; ++i) {
        const double y = band_height(deck) * i;
        add_rule(drawing, card_rule_role::round_rule, 0, y, card_width, y);
    }
    const card_kind_layout& kind = kind_layout(drawing);
    // A card in one place is headed by its kind, such as \"Laufkarte\"; a card in several gives up
    // that word for the number of the part.
    if (deck.card_parts == 1) {
        add_word(drawing, card_role::title, layout.title, kind.title);
    } else {
        // The number is the part and last is the count of parts, so part 2 of 3 reads \"Karte
        // 2/3\". The fields are set through the reference before the subject is added, which may
        // move the texts.
        card_text& title = add_number(drawing, card_role::title, layout.part_title, place.part,
                                      part_title_scale(deck));
        title.last = deck.card_parts;
        title.word = layout.part;
    }
    add_word(drawing, card_role::subject, layout.subject, kind.subject);
    add_number(drawing, card_role::card_number, layout.card_number, number,
               header_number_scale(number));
}

// The table count and the word below it.
void add_table_count(card_drawing& drawing, const card_deck& deck) {
    const card_layout& layout = *drawing.layout;
    const bool extra = deck.extra_pair != 0;
    // Without an extra pair there is one spot for both cases. With one, the raised \"+1\" needs
    // room, and the spot then also depends on whether the deck keeps the standard layout.
    const text_spot& spot = !extra                    ? layout.table_count
                            : drawing.standard_layout ? layout.table_count_with_extra
                                                      : layout.adapted_table_count_with_extra;
    const int tables = drawing.tables_in_play;
    // plus is set on the text just added. The number itself is the count of tables in play, and
    // its size goes by that number alone, without the \"+1\".
    add_number(drawing, card_role::table_count, spot, tables, header_number_scale(tables)).plus =
        extra;
    add_word(drawing, card_role::tables_word, layout.tables_word, layout.tables);
}

// The headings, each line a text, and the rules at the right of their
// columns, whole or in the stretches broken.
void add_headings(card_drawing& drawing, const std::vector<rule_span>& broken) {
    const card_kind_layout& kind = kind_layout(drawing);
    for (int i = 0; i < kind.heading_count; ++i) {
        const column_heading& heading = kind.headings[i];
        // A null top occurs only in the one board column of \"-aN\", and for such a deck
        // start_card_drawing has set board_heading. The column recorded here is the heading's
        // index, by which ends_column_heading tells one column's lines from the next's.
        add_word(drawing, card_role::heading, heading.top_spot,
                 heading.top != nullptr ? heading.top : drawing.board_heading)
            .column = i;
        if (heading.bottom != nullptr) {
            add_word(drawing, card_role::heading, heading.bottom_spot, heading.bottom).column = i;
        }
        // 0 stands for no rule: the last column ends at the card's outline.
        if (heading.rule_x == 0) {
            continue;
        }
        // The rule after the round column is the one drawn whole, from the foot up to heading_top,
        // because a blank row shows its round number too. The rules further right are broken, so
        // that they do not cut through the word of a blank row.
        if (!heading.broken_rule) {
            add_rule(drawing, card_rule_role::column_rule, heading.rule_x, 0, heading.rule_x,
                     heading_top, i);
            continue;
        }
        // Every broken rule of the card gets the same stretches; with an empty list none of them
        // is drawn.
        for (const rule_span& span : broken) {
            add_rule(drawing, card_rule_role::column_rule, heading.rule_x, span.from,
                     heading.rule_x, span.to, i);
        }
    }
}

// What a round row shows, of either kind of card.
struct row_game {
    bool blank = false;  // the pair sits out, or the table is empty
    const char* blank_word = nullptr;
    // table, north_south_seat and opponent are filled in for guide cards, and the pairs and the
    // tables before and after for table cards; board_set serves both. What a kind leaves at its
    // default is not read, since its layout has no column for it.
    int table = 0;
    bool north_south_seat = false;
    int opponent = 0;
    int north_south = 0;
    int east_west = 0;
    int board_set = 0;
    boards_after after = boards_after::nowhere;
    int next_table = 0;
    boards_before before = boards_before::nowhere;
    int previous_table = 0;
};

// A round row's band and its middle, and the column at hand.
struct row_place {
    double middle;
    // Counted from 0 at the top, one less than band_of_round gives.
    int band;
    int column;
};

double number_scale(const card_drawing& drawing, int number) {
    // The choice is made number by number, so in one row pair 100 may be smaller than table 9
    // beside it.
    return has_three_digits(number) ? drawing.three_digit_row_scale : drawing.row_scale;
}

// Where a text of a round row stands: the middle of its band, its band and
// its column.
void in_row(card_text& text, const row_place& row) {
    // The spots of row texts carry a y of 0, so a row text that did not pass through here would
    // stand on the card's foot.
    text.y = row.middle;
    text.band = row.band;
    text.column = row.column;
}

void add_row_number(card_drawing& drawing, card_role role, const row_column& column,
                    const row_place& row, int number) {
    in_row(add_number(drawing, role, column.spot, number, number_scale(drawing, number)), row);
}

// A board range, or a board alone where first is last; on a table card in
// the face of its board ranges.
void add_board_range(card_drawing& drawing, const row_column& column, const row_place& row,
                     int first, int last) {
    // On a guide card both ends share one size: board set 50 gives boards 99 and 100, and the
    // three digits of the second shrink the first as well. On a table card board_scale has already
    // been fitted to the highest board.
    const double scale = drawing.kind == card_kind::table ? drawing.board_scale
                         : has_three_digits(first) || has_three_digits(last)
                             ? drawing.three_digit_row_scale
                             : drawing.row_scale;
    card_text& text = add_text(drawing, card_role::boards, column.spot);
    in_row(text, row);
    text.number = first;
    text.last = last;
    text.scale = scale;
    // A board alone, as with \"-a1\", has no dash and stays a single text centred on the column.
    if (column.in_pieces && first != last) {
        const double x = column.spot.x;
        text.in_pieces = true;
        // The gaps on both sides of the dash shrink and grow with the digits, so the range keeps
        // its proportions at every scale.
        text.dash_x = x - column.dash_gap * scale;
        text.last_x = x + column.last_gap * scale;
        // At full size the first board is set by its left edge, at one of two starts for one digit
        // or more. At other sizes it is aligned by its right end instead, just before the dash, so
        // its width need not be known.
        if (scale == 1) {
            text.align = card_align::left;
            text.x = x + (first < 10 ? column.first.one_digit : column.first.more_digits);
        } else {
            text.align = card_align::right;
            text.x = x - column.first_end * scale;
        }
    }
}

// The word for the stand in the middle of column.
void add_stand_word(card_drawing& drawing, const row_column& column, const row_place& row) {
    in_row(add_word(drawing, card_role::stand, {card_align::centre, column.word_x, 0},
                    drawing.layout->stand, drawing.stand_scale),
           row);
}

void add_round_row(card_drawing& drawing, const card_deck& deck, int r, const row_game& game) {
    const card_layout& layout = *drawing.layout;
    const card_kind_layout& kind = kind_layout(drawing);
    // r is the round of the whole movement, while the band is its place within its part: with 24
    // rounds in two parts, round 13 stands in band 0 of the second card place.
    row_place row = {row_middle(deck, r), band_of_round(deck, r) - 1, 0};
    const int b = game.board_set;
    for (int i = 0; i < kind.column_count; ++i) {
        const row_column& column = kind.columns[i];
        row.column = i;
        switch (column.content) {
            case row_content::round:
                add_row_number(drawing, card_role::round, column, row, r);
                // The round is the first column of every layout, so a blank row has its number by
                // now. The word goes across the remaining columns, and the return keeps them
                // empty; were the round moved further right, the columns before it would still be
                // filled.
                if (game.blank) {
                    in_row(
                        add_word(drawing, card_role::blank, {card_align::centre, layout.blank_x, 0},
                                 game.blank_word, drawing.row_scale),
                        row);
                    return;
                }
                break;
            case row_content::table:
                add_row_number(drawing, card_role::table, column, row, game.table);
                break;
            case row_content::direction:
                // Index 0 of directions is North-South and 1 is East-West, in either language.
                in_row(
                    add_word(drawing, card_role::direction, column.spot,
                             layout.directions[game.north_south_seat ? 0 : 1], drawing.row_scale),
                    row);
                break;
            case row_content::opponent:
                add_row_number(drawing, card_role::opponent, column, row, game.opponent);
                break;
            case row_content::two_boards:
                // Board set 5 holds boards 9 and 10 at two boards a round, and 13 to 15 at three.
                add_board_range(drawing, column, row, 2 * b - 1, 2 * b);
                break;
            case row_content::three_boards:
                // When the deck does not show three boards, the cells stay empty, but the column's
                // heading and rule are drawn all the same.
                if (drawing.three_boards) {
                    add_board_range(drawing, column, row, 3 * b - 2, 3 * b);
                }
                break;
            case row_content::one_board_column: {
                // With four boards a round, board set 5 runs from 5 x 4 - 3 = 17 to 20. On a table
                // card this is an ordinary range in board_scale; on a guide card it becomes a text
                // of the role board_column with a scale of its own.
                const board_range boards = boards_of_set(b, drawing.boards_a_round);
                if (drawing.kind == card_kind::table) {
                    add_board_range(drawing, column, row, boards.first, boards.last);
                    break;
                }
                // Only the numbers and their middle are recorded; unlike a range in pieces, this
                // text gets no places for a dash or a last board.
                card_text& text = add_text(drawing, card_role::board_column, column.spot);
                in_row(text, row);
                text.number = boards.first;
                text.last = boards.last;
                text.scale = drawing.board_column_scale;
                break;
            }
            case row_content::north_south:
                add_row_number(drawing, card_role::north_south, column, row, game.north_south);
                break;
            case row_content::east_west:
                add_row_number(drawing, card_role::east_west, column, row, game.east_west);
                break;
            case row_content::previous_table:
                // When the boards come from neither a table nor the stand, nothing is added and
                // the cell stays empty. The column of the next table works the same way.
                if (game.before == boards_before::previous_table) {
                    add_row_number(drawing, card_role::previous_table, column, row,
                                   game.previous_table);
                } else if (game.before == boards_before::stand) {
                    add_stand_word(drawing, column, row);
                }
                break;
            case row_content::next_table:
                if (game.after == boards_after::next_table) {
                    add_row_number(drawing, card_role::next_table, column, row, game.next_table);
                } else if (game.after == boards_after::stand) {
                    add_stand_word(drawing, column, row);
                }
                break;
        }
    }
}

// The marks of pair p's card at their spots, each below the one before.
void add_marks(card_drawing& drawing, const card_deck& deck, int p) {
    const card_layout& layout = *drawing.layout;
    for (const placed_mark& placed : card_marks(deck, p)) {
        // Starting with the director's spot means the pointer is never null; the director's case
        // has nothing left to do, and each other mark replaces it.
        const text_spot* spot = &layout.director_mark;
        switch (placed.mark) {
            case card_mark::director:
                break;
            case card_mark::stationary:
                spot = &layout.stationary_mark;
                break;
            case card_mark::last_opponent:
                spot = &layout.last_opponent_mark;
                break;
            case card_mark::extra_table:
                // A spot for each of the two faces, since a layout may need another place for the
                // small one.
                spot =
                    placed.small_face ? &layout.small_extra_table_mark : &layout.extra_table_mark;
                break;
        }
        card_text& mark = add_text(drawing, card_role::mark, *spot);
        // The layout gives the place of a mark that stands alone. drop moves it down by what
        // card_marks has worked out for the marks above it, so marks that share a spot do not
        // cover one another.
        mark.y = spot->y - placed.drop;
        mark.mark = placed.mark;
        mark.small_face = placed.small_face;
    }
}

}  // namespace

// begin_card has to come first because it empties the drawing. The order of the steps after it is
// the order of the texts, with the headings in one run followed by the rows from the top down.
void draw_guide_card(card_drawing& drawing, const card_deck& deck, card_place place, int w, int c) {
    // Guide cards are numbered by pair, so the card's number serves directly as the pair's row in
    // the chart.
    const int p = place.card;
    begin_card(drawing, deck, place, p, w, c);
    add_marks(drawing, deck, p);
    add_table_count(drawing, deck);
    add_headings(drawing, inner_rule_spans(deck, p, place.part));
    const chart& movement = *deck.movement;
    // Only the rounds of this part are drawn, though the card has rows_per_card bands: with 24
    // rounds each part fills 12 of 13, and the lowest band stays empty.
    for (int r = first_round_of_part(deck, place.part); r <= last_round_of_part(deck, place.part);
         ++r) {
        const chart_entry& cell = movement.at(p, r);
        row_game game;
        // The fields below are filled in for a pair that sits out as well; add_round_row stops
        // after the round and the word and does not read them.
        game.blank = sits_out(movement, p, r);
        game.blank_word = drawing.layout->sits_out;
        game.table = shown_table(deck, p, r);
        // Any value but 1 is shown as the East-West direction.
        game.north_south_seat = cell.north_south == 1;
        game.opponent = cell.versus;
        game.board_set = cell.board_set;
        add_round_row(drawing, deck, r, game);
    }
}

void draw_table_card(card_drawing& drawing, const card_deck& deck, card_place place, int w, int c) {
    const table_card& card = table_card_of(deck, place);
    // The header shows the table's own number and not the card's place in the deck: if only tables
    // 1, 2 and 4 were played at, the third card would read 4. Table cards have no marks, so that
    // step of the guide card is absent.
    begin_card(drawing, deck, place, card.table, w, c);
    add_table_count(drawing, deck);
    add_headings(drawing,
                 rule_spans_between_blank_rows(deck, place.card, place.part, table_is_free));
    for (int r = first_round_of_part(deck, place.part); r <= last_round_of_part(deck, place.part);
         ++r) {
        // rounds starts at index 0 with round 1, and must reach as far as the last round of the
        // part.
        const table_round& round = card.rounds[static_cast<std::size_t>(r - 1)];
        row_game game;
        game.blank = round.empty;
        game.blank_word = drawing.layout->free_table;
        // As on the guide card, the values of an empty table are copied but not shown.
        game.north_south = round.north_south;
        game.east_west = round.east_west;
        game.board_set = round.board_set;
        game.after = round.after;
        game.next_table = round.next_table;
        game.before = round.before;
        game.previous_table = round.previous_table;
        add_round_row(drawing, deck, r, game);
    }
}

// The kind comes from the drawing, because its scales and columns were prepared for that kind.
// place must name a card of the deck: card_at_position can give a number above card_count on the
// last page, and such a place is to be left empty by the caller.
void draw_card(card_drawing& drawing, const card_deck& deck, card_place place, int w, int c) {
    if (drawing.kind == card_kind::table) {
        draw_table_card(drawing, deck, place, w, c);
    } else {
        draw_guide_card(drawing, deck, place, w, c);
    }
}
