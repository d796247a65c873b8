#include "pdf_card.h"

#include <cmath>
#include <string>
#include <vector>

#include "analysis_report.h"
#include "card_text.h"
#include "pdf_fonts.h"

namespace {

constexpr double x_scale = 0.3444306074443061;  // 0.98 x 25.4 / 72.27
constexpr double y_scale = 0.3170518887505189;  // 0.9021 x 25.4 / 72.27

// The sizes of the card's standard faces, in page units, and the height of
// Helvetica's digits against its size.
constexpr double row_font_size = 4;
constexpr double pair_font_size = 12;
constexpr double table_font_size = 6;
constexpr double digit_height = 0.72;

double x_of(double design) {
    return design * x_scale;
}

double y_of(double design) {
    return design * y_scale;
}

double x_for_number(int number, double one_digit, double more_digits) {
    return x_of(number < 10 ? one_digit : more_digits);
}

// A face as a text is set in: the font and its size in page units, the size
// as the file gives it, with two decimals.
struct face {
    pdf_font font;
    double size;
};

face sized(pdf_font font, double size) {
    return {font, std::nearbyint(size * 100) / 100};
}

void select_face(std::string& out, const face& f) {
    append_formatted(out, "/%s %.2f Tf\n", font_resource(f.font), f.size);
}

void show_at(std::string& out, double x, double y, const char* shown) {
    append_formatted(out, "1 0 0 1 %.2f %.2f Tm (%s) Tj\n", x, y, shown);
}

void show_number_at(std::string& out, double x, double y, int number) {
    append_formatted(out, "1 0 0 1 %.2f %.2f Tm (%d) Tj\n", x, y, number);
}

// Where a text of width units (thousandths of the size) in face f starts
// when it is to end at x.
double start_to_end_at(double x, const face& f, int units) {
    return x - units * f.size / 1000;
}

int number_width(const face& f, int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", number);
    return text_width(f.font, digits);
}

// The rules of the card, all in one path stroked once.

void add_rule(std::string& out, double x0, double y0, double x1, double y1) {
    append_formatted(out, "%.2f %.2f m %.2f %.2f l\n", x0, y0, x1, y1);
}

void add_outline(std::string& out, int w, int c) {
    append_formatted(out, "q\n1 0 0 1 %.2f %.2f cm\n", x_of(187 * c + 11),
                     y_of(272 * (2 - w) + 20));
    double right = x_of(184);
    double top = y_of(269);
    append_formatted(out, "0 0 m %.2f 0 l %.2f %.2f l 0 %.2f l 0 0 l\n", right, right, top, top);
}

void add_header_rules(std::string& out) {
    add_rule(out, x_of(136), y_of(232), x_of(136), y_of(232 + 37));
    for (int height : {232, 215}) {
        add_rule(out, 0, y_of(height), x_of(184), y_of(height));
    }
}

void add_round_rules(std::string& out, const card_deck& deck) {
    for (int i = 1; i < deck.rows_per_card; ++i) {
        double y = (215.0 / deck.rows_per_card) * i * y_scale;
        add_rule(out, 0, y, x_of(184), y);
    }
}

void add_column_rules(std::string& out, const card_deck& deck, card_place card) {
    add_rule(out, x_of(28), 0, x_of(28), y_of(232));
    const std::vector<rule_span> spans = inner_rule_spans(deck, card.pair, card.part);
    for (double x : {76, 104, 144}) {
        for (const rule_span& span : spans) {
            add_rule(out, x_of(x), y_of(span.from), x_of(x), y_of(span.to));
        }
    }
}

// The texts of the header and the heading band.

const face title_face = {pdf_font::helvetica_bold, 5};
const face pair_face = {pdf_font::helvetica_bold, pair_font_size};
const face section_face = {pdf_font::helvetica, 3};
const face stay_face = {pdf_font::helvetica_bold, 3};
const face star_face = {pdf_font::helvetica, 6};
const face plus_face = {pdf_font::helvetica, 5};
const face heading_face = {pdf_font::helvetica_bold, 2};

// A text at a place of the header or the heading band, in design units.
void write_text(std::string& out, const face& f, double x, double y, const char* shown) {
    select_face(out, f);
    show_at(out, x_of(x), y_of(y), shown);
}

// A card of several parts says on each which of them it is.
void write_title(std::string& out, const card_deck& deck, card_place card) {
    int p = card.pair;
    select_face(out, title_face);
    if (deck.card_parts == 1) {
        show_at(out, x_of(9), y_of(251), "Laufkarte");
    } else {
        append_formatted(out, "1 0 0 1 %.2f %.2f Tm (Karte %d/%d) Tj\n", x_of(9), y_of(251),
                         card.part, deck.card_parts);
    }
    show_at(out, x_of(9), y_of(235), "f\\374r Paar");
    if (has_three_digits(p)) {
        // Ends about where two digits of the big font end.
        select_face(out, sized(pdf_font::helvetica_bold, pair_font_size * header_number_scale(p)));
        show_number_at(out, x_of(88), y_of(237), p);
    } else {
        select_face(out, pair_face);
        show_number_at(out, x_for_number(p, 110, 90), y_of(237), p);
    }
}

// Once the cards adapt, the extra-table mark takes the face and place of the
// "S", clear of the pair number.
void write_marks(std::string& out, const card_deck& deck, int p) {
    if (is_stationary_pair(*deck.movement, p)) {
        if (p == deck.director) {
            write_text(out, section_face, 129, 260, "\\247");
        } else {
            write_text(out, stay_face, 129, 258, "S");
        }
    }
    if (is_director_last_opponent(deck, p)) {
        write_text(out, star_face, 128, 252, "*");
    }
    if (p == deck.extra_pair && keeps_standard_layout(deck)) {
        write_text(out, plus_face, 127, 258, "+");
    } else if (p == deck.extra_pair) {
        write_text(out, stay_face, 129, 258, "+");
    }
}

// Three digits take a smaller face at the place of two.
void write_table_count(std::string& out, const card_deck& deck) {
    int tables = tables_in_play(deck);
    const bool extra = deck.extra_pair != 0;
    select_face(out, sized(pdf_font::helvetica, table_font_size * header_number_scale(tables)));
    double x = extra ? x_for_number(tables, 152, 147) : x_for_number(tables, 155, 150);
    append_formatted(out,
                     extra ? "1 0 0 1 %.2f %.2f Tm (%d+) Tj\n" : "1 0 0 1 %.2f %.2f Tm (%d) Tj\n",
                     x, y_of(253), tables);
    write_text(out, plus_face, 138, 237, "Tische");
}

// The design height of the standard row face's digits.
double standard_digit_height() {
    return row_font_size * digit_height / y_scale;
}

face row_face(double scale) {
    return sized(pdf_font::helvetica, row_font_size * scale);
}

void write_column_headings(std::string& out, const card_deck& deck) {
    select_face(out, heading_face);
    show_at(out, x_of(3), y_of(220), "RUNDE");
    show_at(out, x_of(32), y_of(220), "AM TISCH ALS");
    show_at(out, x_of(77.5), y_of(220), "GEGNER");
    show_at(out, x_of(110), y_of(220), "2 BOARDS");
    show_at(out, x_of(150), y_of(220), "3 BOARDS");
    select_face(out, row_face(row_text_scale(deck, standard_digit_height())));
}

// The texts of a round row: the baseline in page units, and the row's text
// size against the standard row face.
struct row_place {
    double y;
    double scale;
};

// A number of a round row set at scale against the standard row face. In
// that face itself (never with three digits) it starts at one_digit or
// more_digits; in any other it ends at right, placed by its width.
void write_row_number(std::string& out, const row_place& row, double scale, int number,
                      double one_digit, double more_digits, double right) {
    double x = scale == 1 ? x_for_number(number, one_digit, more_digits)
                          : start_to_end_at(x_of(right), row_face(scale),
                                            number_width(row_face(scale), number));
    show_number_at(out, x, row.y, number);
}

// A number set in a smaller face than the row's changes the face for itself
// alone.
void write_own_face(std::string& out, const row_place& row, double scale) {
    if (scale != row.scale) {
        select_face(out, row_face(scale));
    }
}

void write_back_face(std::string& out, const row_place& row, double scale) {
    if (scale != row.scale) {
        select_face(out, row_face(row.scale));
    }
}

void write_row_number_in_face(std::string& out, const card_deck& deck, const row_place& row,
                              int number, double one_digit, double more_digits, double right) {
    double scale = row_text_scale(deck, standard_digit_height(), has_three_digits(number));
    write_own_face(out, row, scale);
    write_row_number(out, row, scale, number, one_digit, more_digits, right);
    write_back_face(out, row, scale);
}

// The boards first to last around middle: the dash, the first number ending
// short of it and the last starting after it, all closer together in a
// smaller face.
void write_board_range(std::string& out, const card_deck& deck, const row_place& row, double middle,
                       int first, int last) {
    double scale = row_text_scale(deck, standard_digit_height(),
                                  has_three_digits(first) || has_three_digits(last));
    write_own_face(out, row, scale);
    show_at(out, x_of(middle - 2 * scale), row.y, "-");
    write_row_number(out, row, scale, first, middle - 10, middle - 16, middle - 3.1 * scale);
    show_number_at(out, x_of(middle + 2 * scale), row.y, last);
    write_back_face(out, row, scale);
}

void write_round_row(std::string& out, const card_deck& deck, int p, int r) {
    const chart_entry& e = deck.movement->at(p, r);
    int b = e.board_set;
    row_place row;
    row.scale = row_text_scale(deck, standard_digit_height());
    // The middle of the round's band, less 1.5 page units (not design units)
    // in the standard face; a smaller face has its digits halfway up the band.
    row.y = row.scale == 1
                ? row_middle(deck, r) * y_scale - 1.5
                : row_middle(deck, r) * y_scale - row_font_size * row.scale * digit_height / 2;

    write_row_number_in_face(out, deck, row, r, 15, 9, 22);
    if (sits_out(*deck.movement, p, r)) {
        // Centred on the middle of the columns from the table to the last
        // board column, 28 to 184.
        face f = row_face(row.scale);
        show_at(out, x_of(106) - text_width(f.font, "Pause") * f.size / 2000, row.y, "Pause");
        return;
    }
    write_row_number_in_face(out, deck, row, shown_table(deck, p, r), 41, 35, 48);
    show_at(out, x_of(52), row.y, e.north_south == 1 ? "NS" : "OW");
    write_row_number_in_face(out, deck, row, e.versus, 90, 84, 97);

    write_board_range(out, deck, row, 126, 2 * b - 1, 2 * b);
    if (shows_three_boards(deck)) {
        write_board_range(out, deck, row, 166, 3 * b - 2, 3 * b);
    }
}

}  // namespace

void write_pdf_card_part(std::FILE* out, const card_deck& deck, card_place card, int w, int c) {
    std::string text;
    add_outline(text, w, c);
    add_header_rules(text);
    add_round_rules(text, deck);
    add_column_rules(text, deck, card);
    text += "S\nBT\n";
    write_title(text, deck, card);
    write_marks(text, deck, card.pair);
    write_table_count(text, deck);
    write_column_headings(text, deck);
    write_round_rows(out, text, deck, card, write_round_row);
    text += "ET\nQ\n";
    write_card_text(out, text);
}
