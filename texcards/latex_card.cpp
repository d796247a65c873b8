#include "latex_card.h"

#include <vector>

#include "analysis_report.h"

namespace {

// The rows' standard font, \Large\sf, is cmss at 14.4 pt, whose digits are
// 0.6944 of that tall; a millimetre is 72.27 / 25.4 points.
constexpr double row_font_points = 14.4;
constexpr double digit_height = 0.6944;

double across(double design) {
    return design * x_scale;
}

double up(double design) {
    return design * y_scale;
}

// The invisible digit that lines a number below 10 up with two-digit ones.
const char* filler(int number) {
    return number < 10 ? "{\\0}" : "";
}

void write_outline(text_block& out, double x, double y) {
    append_formatted(out, "\\put(%.2f,%.2f){\n", x, y);
    append_formatted(out, "\\makebox(0,0)[bl]{\\begin{picture}(%.2f,%.2f)\n", across(card_width),
                     up(card_height));
    append_formatted(out, "\\put(0,0){\\line(1,0){%.2f}}\n", across(card_width));
    append_formatted(out, "\\put(0,0){\\line(0,1){%.2f}}\n", up(card_height));
    append_formatted(out, "\\put(0,%.2f){\\line(1,0){%.2f}}\n", up(card_height),
                     across(card_width));
    append_formatted(out, "\\put(%.2f,0){\\line(0,1){%.2f}}\n", across(card_width),
                     up(card_height));
    append_formatted(out, "\\put(%.2f,%.2f){\\line(0,1){%.2f}}\n", across(title_rule_x),
                     up(heading_top), up(card_height - heading_top));
}

// A card of several parts says on each which of them it is, a size smaller
// once the parts run to two digits. A pair number of three digits takes the
// size that "-2488" gives every pair number.
void write_title(text_block& out, const card_deck& deck, card_place card) {
    if (deck.card_parts == 1) {
        append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0)[l]{{\\LARGE\\sf Laufkarte}}}\n",
                         across(9), up(259));
    } else {
        append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0)[l]{{%s\\sf Karte %d/%d}}}\n",
                         across(9), up(259), part_title_scale(deck) == 1 ? "\\LARGE" : "\\Large",
                         card.part, deck.card_parts);
    }
    append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0)[l]{{\\LARGE\\sf f\\\"ur Paar}}}\n",
                     across(9), up(242));
    append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0)[r]{{%s %d}}}\n", across(128), up(251),
                     has_three_digits(card.pair) ? "\\gross" : "\\riesig", card.pair);
    for (double height : {heading_top, body_top}) {
        append_formatted(out, "\\put(%.2f,%.2f){\\line(1,0){%.2f}}\n", 0.0, up(height),
                         across(card_width));
    }
}

// The marks hang from one corner, just left of the title rule, each further
// mark of a card lower by its drop. The extra-table mark's small face keeps
// clear of the pair number.
void write_marks(text_block& out, const card_deck& deck, int p) {
    for (const placed_mark& placed : card_marks(deck, p)) {
        const char* shown = "";
        switch (placed.mark) {
            case card_mark::director:
                shown = "\\large\\sf\\boldmath\\S";
                break;
            case card_mark::stationary:
                shown = "\\large\\sf S";
                break;
            case card_mark::last_opponent:
                shown = "\\large\\boldmath$\\star$";
                break;
            case card_mark::extra_table:
                shown = placed.small_face ? "\\footnotesize\\sffamily\\bfseries+" : "\\fett+";
                break;
        }
        append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0)[tr]{{%s}}}\n", across(135),
                         up(268 - placed.drop), shown);
    }
}

// Three digits take \Large, two size steps below \huge. With an extra-table
// pair the count reads "7+1": the tables and the one extra table.
void write_table_count(text_block& out, const card_deck& deck) {
    int tables = tables_in_play(deck);
    const char* size = has_three_digits(tables) ? "\\Large" : "\\huge";
    if (deck.extra_pair == 0) {
        append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0){{%s\\sf %d}}}\n", across(160),
                         up(259), size, tables);
    } else if (keeps_standard_layout(deck)) {
        append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0){%s\\sf %d", across(160), up(259),
                         size, tables);
        append_formatted(out, "\\raisebox{0.35ex}{\\lfett+}");
        append_formatted(out, "\\raisebox{0.20ex}{\\large\\sf 1}}}\n");
    } else {
        // Centred, the raised "+1" would push the digits down onto "Tische":
        // they stand on a baseline instead.
        append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0)[b]{%s\\sf %d", across(160), up(251),
                         size, tables);
        append_formatted(out, "\\raisebox{0.35ex}{\\lfett+}");
        append_formatted(out, "\\raisebox{0.20ex}{\\large\\sf 1}}}\n");
    }
    append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0){{\\LARGE\\sf Tische}}}\n", across(160),
                     up(242));
}

void write_row_rules(text_block& out, const card_deck& deck) {
    for (int i = 1; i < deck.rows_per_card; ++i) {
        append_formatted(out, "\\put(0,%.2f){\\line(1,0){%.2f}}\n", band_height(deck) * i * y_scale,
                         across(card_width));
    }
}

struct column {
    double top_x;
    const char* top;
    double bottom_x;
    const char* bottom;
    double rule_x;    // the rule on its right; 0 for the last column
    bool inner_rule;  // that rule stops short of the rows in which the pair sits out
};

const column columns[] = {
    {14, "RUN-", 14, "DE", round_column_right, false},
    {52, "AM TISCH", 60, "ALS", seat_column_right, true},
    {90, "GEG-", 90, "NER", opponent_column_right, true},
    {124, "BEI~~2", 124, "BOARDS", two_boards_column_right, true},
    {164, "BEI~~3", 164, "BOARDS", 0, false},
};

void write_headings(text_block& out, const card_deck& deck, card_place card) {
    const std::vector<rule_span> whole = {{0, heading_top}};
    const std::vector<rule_span> inner = inner_rule_spans(deck, card.pair, card.part);
    for (const column& heading : columns) {
        append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0){\\footnotesize\\sf %s}}\n",
                         across(heading.top_x), up(228), heading.top);
        append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0){\\footnotesize\\sf %s}}\n",
                         across(heading.bottom_x), up(219), heading.bottom);
        if (heading.rule_x == 0) {
            continue;
        }
        for (const rule_span& span : heading.inner_rule ? inner : whole) {
            append_formatted(out, "\\put(%.2f,%.2f){\\line(0,1){%.2f}}\n", across(heading.rule_x),
                             up(span.from), up(span.to - span.from));
        }
    }
}

// The design height of the digits of \Large\sf.
double standard_digit_height() {
    return row_font_points * digit_height * 25.4 / 72.27 / y_scale;
}

// The font of a round row's text that holds a number of three digits or
// not: \Large\sf at the standard size, else \zeile at the row's size or
// \klein at the smaller one of three digits.
const char* row_font(const card_deck& deck, bool three_digits) {
    double scale = row_text_scale(deck, standard_digit_height(), three_digits);
    if (scale == 1) {
        return "\\Large\\sf";
    }
    return scale == row_text_scale(deck, standard_digit_height()) ? "\\zeile" : "\\klein";
}

const char* row_font_of(const card_deck& deck, int number) {
    return row_font(deck, has_three_digits(number));
}

// Two hyphens, which LaTeX sets as an en dash, between the first and the last
// board of a range.
void write_board_range(text_block& out, const card_deck& deck, double x, double y, int first,
                       int last) {
    append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0){%s %s%d--%d%s}}\n", x, y,
                     row_font(deck, has_three_digits(first) || has_three_digits(last)),
                     filler(first), first, last, filler(last));
}

void write_round_row(text_block& out, const card_deck& deck, int p, int r) {
    const chart_entry& cell = deck.movement->at(p, r);
    double y = row_middle(deck, r) * y_scale;
    int k = cell.board_set;
    const char* font = row_font(deck, false);
    append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0)[r]{%s %d}}\n", across(21), y,
                     row_font_of(deck, r), r);
    if (sits_out(*deck.movement, p, r)) {
        append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0){%s Pause}}\n", across(pause_middle),
                         y, font);
        return;
    }
    int table = shown_table(deck, p, r);
    append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0)[r]{%s %d}}\n", across(45), y,
                     row_font_of(deck, table), table);
    append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0){%s %s}}\n", across(61), y, font,
                     cell.north_south == 1 ? "NS" : "OW");
    append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0) {%s %s%d}}\n", across(90), y,
                     row_font_of(deck, cell.versus), filler(cell.versus), cell.versus);
    write_board_range(out, deck, across(124), y, 2 * k - 1, 2 * k);
    if (shows_three_boards(deck)) {
        write_board_range(out, deck, across(164), y, 3 * k - 2, 3 * k);
    }
}

}  // namespace

void write_latex_card_part(text_block& out, const card_deck& deck, card_place card, double x,
                           double y) {
    write_outline(out, x, y);
    write_title(out, deck, card);
    write_marks(out, deck, card.pair);
    write_table_count(out, deck);
    write_row_rules(out, deck);
    write_headings(out, deck, card);
    write_round_rows(out, deck, card, write_round_row);
    append_formatted(out, "\\end{picture}}}\n");
}

void write_latex_card_fonts(text_block& out, const card_deck& deck) {
    double row = row_text_scale(deck, standard_digit_height());
    double three_digits = row_text_scale(deck, standard_digit_height(), true);
    if (row != 1) {
        append_formatted(out, "\\newfont{\\zeile}{cmss10 at %.2fpt}\n", row_font_points * row);
    }
    if (three_digits != row && shows_three_digits(deck)) {
        append_formatted(out, "\\newfont{\\klein}{cmss10 at %.2fpt}\n",
                         row_font_points * three_digits);
    }
    if (has_three_digits(real_pair_count(*deck.movement))) {
        append_formatted(out, "\\newfont{\\gross}{cmssbx10 scaled 2488}\n");
    }
}
