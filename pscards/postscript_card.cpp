#include "postscript_card.h"

#include <vector>

#include "analysis_report.h"

namespace {

// The sizes of the prolog's fonts that the card's numbers are set in, and
// the height of Helvetica's digits against its size.
constexpr double row_font_size = 4;    // owfont
constexpr double pair_font_size = 12;  // bigfont
constexpr double table_font_size = 6;  // normbfont
constexpr double title_font_size = 5;  // isofont
constexpr double digit_height = 0.72;
constexpr double descender_depth = 0.22;  // of g, p, q and y

// The left edge of the first column of card places.
constexpr double page_left_margin = 11;

// Numbers of two or more digits start further left so that their last digit
// stays in place.
double x_for_number(int number, double one_digit, double more_digits) {
    return x_of(number < 10 ? one_digit : more_digits);
}

// A text at a place of the card's header or heading band, in the font given
// by the line that selects it.
void write_text(text_block& out, double x, double y, const char* font, const char* shown) {
    append_formatted(out, "%.2f %.2f  moveto\n", x_of(x), y_of(y));
    append_formatted(out, "%s\n", font);
    append_formatted(out, "%s\n", shown);
}

void write_column_rule(text_block& out, double x, const std::vector<rule_span>& spans) {
    for (const rule_span& span : spans) {
        append_formatted(out, "%.2f %.2f  moveto\n", x_of(x), y_of(span.from));
        append_formatted(out, "0 %.2f rlineto\n", y_of(span.to - span.from));
        append_formatted(out, "stroke\n");
    }
}

// The design height of owfont's digits.
double standard_digit_height() {
    return row_font_size * digit_height / y_scale;
}

// A number of a round row set at scale against owfont. In owfont itself
// (never with three digits) it starts at one_digit or more_digits; in any
// other face it ends at right, placed by its width in that face.
void write_row_number(text_block& out, const row_place& row, double scale, int number,
                      double one_digit, double more_digits, double right) {
    append_formatted(out, "%.2f %.2f  moveto\n",
                     scale == 1 ? x_for_number(number, one_digit, more_digits) : x_of(right),
                     row.y);
    if (scale == 1) {
        append_formatted(out, "(%d) show\n", number);
    } else {
        append_formatted(out, "(%d) dup stringwidth pop neg 0 rmoveto show\n", number);
    }
}

// A number set in a smaller face than the row's changes the font for itself
// alone.
void write_own_face(text_block& out, const row_place& row, double scale) {
    if (scale != row.scale) {
        write_row_font(out, scale);
    }
}

void write_back_face(text_block& out, const row_place& row, double scale) {
    if (scale != row.scale) {
        write_row_font(out, row.scale);
    }
}

}  // namespace

void write_postscript_outline(text_block& out, int w, int c) {
    append_formatted(out, "gsave\n");
    append_formatted(out, "%.2f %.2f translate\n", x_of(place_left(c, page_left_margin)),
                     y_of(place_foot(w)));
    append_formatted(out, "0 0 moveto\n");
    append_formatted(out, "%.2f 0 rlineto \n", x_of(card_width));
    append_formatted(out, "0 %.2f rlineto \n", y_of(card_height));
    append_formatted(out, "-%.2f 0 rlineto\n", x_of(card_width));
    append_formatted(out, "0 -%.2f rlineto\n", y_of(card_height));
    append_formatted(out, "stroke\n");
}

void write_postscript_title(text_block& out, const card_deck& deck, int part, const char* title,
                            const char* subject, int p) {
    append_formatted(out, "%.2f %.2f moveto\n", x_of(title_rule_x), y_of(heading_top));
    append_formatted(out, "0 %.2f rlineto\n", y_of(card_height - heading_top));
    append_formatted(out, "stroke\n");
    append_formatted(out, "isofont\n");
    append_formatted(out, "%.2f %.2f moveto\n", x_of(9), y_of(251));
    if (deck.card_parts == 1) {
        append_formatted(out, "(%s) show\n", title);
    } else {
        double scale = part_title_scale(deck);
        if (scale != 1) {
            // isofont has made the font Ti.
            append_formatted(out, "/Ti findfont %.2f scalefont setfont\n", title_font_size * scale);
        }
        append_formatted(out, "(Karte %d/%d) show\n", part, deck.card_parts);
        if (scale != 1) {
            append_formatted(out, "isofont\n");
        }
    }
    append_formatted(out, "%.2f %.2f moveto\n", x_of(9), y_of(235));
    append_formatted(out, "(%s) show\n", subject);
    if (has_three_digits(p)) {
        // Ends about where two digits of the big font end.
        append_formatted(out, "%.2f %.2f moveto\n", x_of(88), y_of(237));
        append_formatted(out, "/Helvetica-Bold findfont %.2f scalefont setfont\n",
                         pair_font_size * header_number_scale(p));
    } else {
        append_formatted(out, "%.2f %.2f moveto\n", x_for_number(p, 110, 90), y_of(237));
        append_formatted(out, "bigfont\n");
    }
    append_formatted(out, "(%d) show\n", p);
    for (double height : {heading_top, body_top}) {
        append_formatted(out, "%.2f %.2f  moveto\n", 0.0, y_of(height));
        append_formatted(out, "%.2f 0 rlineto \n", x_of(card_width));
        append_formatted(out, "stroke\n");
    }
}

namespace {

// The marks stand just left of the title rule. The extra-table mark's small
// face is the "S"'s, at its place.
void write_marks(text_block& out, const card_deck& deck, int p) {
    for (const placed_mark& placed : card_marks(deck, p)) {
        const double drop = placed.drop;
        switch (placed.mark) {
            case card_mark::director:
                write_text(out, 129, 260 - drop, "klisofont", "(\\247) show ");
                break;
            case card_mark::stationary:
                write_text(out, 129, 258 - drop, "normfont", "(S) show ");
                break;
            case card_mark::last_opponent:
                write_text(out, 128, 252 - drop, "normbfont", "(*) show ");
                break;
            case card_mark::extra_table:
                if (placed.small_face) {
                    write_text(out, 129, 258 - drop, "normfont", "(+) show ");
                } else {
                    write_text(out, 127, 258 - drop, "/Helvetica findfont 5 scalefont setfont",
                               "(+) show ");
                }
                break;
        }
    }
}

}  // namespace

void write_postscript_table_count(text_block& out, const card_deck& deck) {
    int tables = tables_in_play(deck);
    const bool extra = deck.extra_pair != 0;
    append_formatted(out, "%.2f %.2f  moveto\n",
                     extra ? x_for_number(tables, 152, 147) : x_for_number(tables, 155, 150),
                     y_of(253));
    if (has_three_digits(tables)) {
        append_formatted(out, "/Helvetica findfont %.2f scalefont setfont\n",
                         table_font_size * header_number_scale(tables));
    } else {
        append_formatted(out, "normbfont\n");
    }
    append_formatted(out, extra ? "(%d+) show \n" : "(%d) show \n", tables);
    write_text(out, 138, 237, "/Helvetica findfont 5 scalefont setfont", "(Tische) show ");
}

void write_postscript_round_rules(text_block& out, const card_deck& deck) {
    for (int i = 1; i < deck.rows_per_card; ++i) {
        append_formatted(out, "0 %.2f  moveto\n", band_height(deck) * i * y_scale);
        append_formatted(out, "%.2f 0 rlineto\n", x_of(card_width));
        append_formatted(out, "stroke\n");
    }
}

void write_row_font(text_block& out, double scale) {
    if (scale == 1) {
        append_formatted(out, "owfont\n");
    } else {
        append_formatted(out, "/Helvetica findfont %.2f scalefont setfont\n",
                         row_font_size * scale);
    }
}

void write_postscript_headings(text_block& out, const card_deck& deck,
                               const std::vector<rule_span>& inner,
                               const std::vector<postscript_heading>& headings) {
    const std::vector<rule_span> whole = {{0, heading_top}};
    for (const postscript_heading& heading : headings) {
        append_formatted(out, "%.2f %.2f  moveto\n", x_of(heading.x),
                         y_of(postscript_heading_baseline));
        append_formatted(out, "normsfont\n");
        append_formatted(out, "(%s) show\n", heading.text);
        if (heading.rule_x != 0) {
            write_column_rule(out, heading.rule_x, heading.inner_rule ? inner : whole);
        }
    }
    write_row_font(out, row_text_scale(deck, standard_digit_height()));
}

row_place place_of_round_row(const card_deck& deck, int r) {
    row_place row;
    row.scale = row_text_scale(deck, standard_digit_height());
    // The middle of the round's band, less 1.5 output units (not design units)
    // in owfont; a smaller face has its digits halfway up the band.
    row.y = row.scale == 1
                ? row_middle(deck, r) * y_scale - 1.5
                : row_middle(deck, r) * y_scale - row_font_size * row.scale * digit_height / 2;
    return row;
}

row_place place_of_row_word(const card_deck& deck, int r, double scale) {
    return {row_middle(deck, r) * y_scale -
                row_font_size * scale * (digit_height - descender_depth) / 2,
            scale};
}

void write_row_text(text_block& out, double x, double y, const char* shown) {
    append_formatted(out, "%.2f %.2f  moveto\n", x, y);
    append_formatted(out, "%s\n", shown);
}

void write_row_number_in_face(text_block& out, const card_deck& deck, const row_place& row,
                              int number, double one_digit, double more_digits, double right) {
    double scale = row_text_scale(deck, standard_digit_height(), has_three_digits(number));
    write_own_face(out, row, scale);
    write_row_number(out, row, scale, number, one_digit, more_digits, right);
    write_back_face(out, row, scale);
}

void write_postscript_board_range(text_block& out, const card_deck& deck, const row_place& row,
                                  double middle, int first, int last) {
    double scale = row_text_scale(deck, standard_digit_height(),
                                  has_three_digits(first) || has_three_digits(last));
    write_own_face(out, row, scale);
    write_row_text(out, x_of(middle - 2 * scale), row.y, "(-) show");
    write_row_number(out, row, scale, first, middle - 10, middle - 16, middle - 3.1 * scale);
    append_formatted(out, "%.2f %.2f  moveto\n", x_of(middle + 2 * scale), row.y);
    append_formatted(out, "(%d) show\n", last);
    write_back_face(out, row, scale);
}

void write_postscript_centred_word(text_block& out, const row_place& row, double x,
                                   const char* word) {
    append_formatted(out, "%.2f %.2f  moveto\n", x_of(x), row.y);
    append_formatted(out, "(%s) dup stringwidth pop 2 div neg 0 rmoveto show\n", word);
}

void write_postscript_round_number(text_block& out, const card_deck& deck, const row_place& row,
                                   int r) {
    write_row_number_in_face(out, deck, row, r, 15, 9, 22);
}

namespace {

void write_round_row(text_block& out, const card_deck& deck, int p, int r) {
    const chart_entry& e = deck.movement->at(p, r);
    int b = e.board_set;
    const row_place row = place_of_round_row(deck, r);
    int table = shown_table(deck, p, r);

    write_postscript_round_number(out, deck, row, r);
    if (sits_out(*deck.movement, p, r)) {
        write_postscript_centred_word(out, row, pause_middle, "Pause");
        return;
    }
    write_row_number_in_face(out, deck, row, table, 41, 35, 48);
    write_row_text(out, x_of(52), row.y, e.north_south == 1 ? "(NS) show" : "(OW) show");
    write_row_number_in_face(out, deck, row, e.versus, 90, 84, 97);

    write_postscript_board_range(out, deck, row, 126, 2 * b - 1, 2 * b);
    if (shows_three_boards(deck)) {
        write_postscript_board_range(out, deck, row, 166, 3 * b - 2, 3 * b);
    }
}

// The guide card's column headings, each with the rule right of its column.
const std::vector<postscript_heading>& guide_headings() {
    static const std::vector<postscript_heading> values = {
        {3, "RUNDE", round_column_right, false},
        {32, "AM TISCH ALS", seat_column_right, true},
        {77.5, "GEGNER", opponent_column_right, true},
        {110, "2 BOARDS", two_boards_column_right, true},
        {150, "3 BOARDS", 0, false},
    };
    return values;
}

}  // namespace

void write_postscript_card_part(text_block& out, const card_deck& deck, card_place card, int w,
                                int c) {
    write_postscript_outline(out, w, c);
    write_postscript_title(out, deck, card.part, "Laufkarte", "f\\374r Paar", card.pair);
    write_marks(out, deck, card.pair);
    write_postscript_table_count(out, deck);
    write_postscript_round_rules(out, deck);
    write_postscript_headings(out, deck, inner_rule_spans(deck, card.pair, card.part),
                              guide_headings());
    write_round_rows(out, deck, card, write_round_row);
    append_formatted(out, "grestore\n");
}
