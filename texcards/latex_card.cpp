#include "latex_card.h"

#include <vector>

#include "analysis_report.h"

namespace {

// The rows' standard font, \Large\sf, is cmss at 14.4 pt, whose digits are
// 0.6944 of that tall; a millimetre is 72.27 / 25.4 points.
constexpr double row_font_points = 14.4;
constexpr double digit_height = 0.6944;

// The design height of the digits of \Large\sf.
double standard_digit_height() {
    return row_font_points * digit_height * 25.4 / 72.27 / y_scale;
}

}  // namespace

const char* latex_filler(int number) {
    return number < 10 ? "{\\0}" : "";
}

void write_latex_outline(text_block& out, double x, double y) {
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

void write_latex_title(text_block& out, const card_deck& deck, int part, const char* title,
                       const char* subject, int number) {
    if (deck.card_parts == 1) {
        append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0)[l]{{\\LARGE\\sf %s}}}\n", across(9),
                         up(259), title);
    } else {
        append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0)[l]{{%s\\sf Karte %d/%d}}}\n",
                         across(9), up(259), part_title_scale(deck) == 1 ? "\\LARGE" : "\\Large",
                         part, deck.card_parts);
    }
    append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0)[l]{{\\LARGE\\sf %s}}}\n", across(9),
                     up(242), subject);
    append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0)[r]{{%s %d}}}\n", across(128), up(251),
                     has_three_digits(number) ? "\\gross" : "\\riesig", number);
    for (double height : {heading_top, body_top}) {
        append_formatted(out, "\\put(%.2f,%.2f){\\line(1,0){%.2f}}\n", 0.0, up(height),
                         across(card_width));
    }
}

namespace {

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

}  // namespace

// Three digits take \Large, two size steps below \huge. With an extra-table
// pair the count reads "7+1": the tables and the one extra table.
void write_latex_table_count(text_block& out, const card_deck& deck) {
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

void write_latex_row_rules(text_block& out, const card_deck& deck) {
    for (int i = 1; i < deck.rows_per_card; ++i) {
        append_formatted(out, "\\put(0,%.2f){\\line(1,0){%.2f}}\n", band_height(deck) * i * y_scale,
                         across(card_width));
    }
}

namespace {

// The guide card's column headings, each with the rule right of its column.
const std::vector<latex_heading>& guide_headings() {
    static const std::vector<latex_heading> values = {
        {14, "RUN-", 14, "DE", round_column_right, false},
        {52, "AM TISCH", 60, "ALS", seat_column_right, true},
        {90, "GEG-", 90, "NER", opponent_column_right, true},
        {124, "BEI~~2", 124, "BOARDS", two_boards_column_right, true},
        {164, "BEI~~3", 164, "BOARDS", 0, false},
    };
    return values;
}

}  // namespace

void write_latex_headings(text_block& out, const std::vector<rule_span>& inner,
                          const std::vector<latex_heading>& headings) {
    const std::vector<rule_span> whole = {{0, heading_top}};
    for (const latex_heading& heading : headings) {
        if (heading.bottom == nullptr) {
            append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0){\\footnotesize\\sf %s}}\n",
                             across(heading.top_x), up(single_heading_line), heading.top);
        } else {
            append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0){\\footnotesize\\sf %s}}\n",
                             across(heading.top_x), up(top_heading_line), heading.top);
            append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0){\\footnotesize\\sf %s}}\n",
                             across(heading.bottom_x), up(bottom_heading_line), heading.bottom);
        }
        if (heading.rule_x == 0) {
            continue;
        }
        for (const rule_span& span : heading.inner_rule ? inner : whole) {
            append_formatted(out, "\\put(%.2f,%.2f){\\line(0,1){%.2f}}\n", across(heading.rule_x),
                             up(span.from), up(span.to - span.from));
        }
    }
}

const char* latex_row_font(const card_deck& deck, bool three_digits) {
    double scale = row_text_scale(deck, standard_digit_height(), three_digits);
    if (scale == 1) {
        return "\\Large\\sf";
    }
    return scale == row_text_scale(deck, standard_digit_height()) ? "\\zeile" : "\\klein";
}

const char* latex_row_font_of(const card_deck& deck, int number) {
    return latex_row_font(deck, has_three_digits(number));
}

double latex_row_baseline(const card_deck& deck, int r) {
    return row_middle(deck, r) * y_scale;
}

void write_latex_round_number(text_block& out, const card_deck& deck, double y, int r) {
    append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0)[r]{%s %d}}\n", across(21), y,
                     latex_row_font_of(deck, r), r);
}

void write_latex_centred_word(text_block& out, double x, double y, const char* font,
                              const char* word) {
    append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0){%s %s}}\n", across(x), y, font, word);
}

void write_latex_centred_number(text_block& out, const card_deck& deck, double x, double y,
                                int number) {
    append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0) {%s %s%d}}\n", across(x), y,
                     latex_row_font_of(deck, number), latex_filler(number), number);
}

void write_latex_board_range(text_block& out, const card_deck& deck, double x, double y, int first,
                             int last) {
    append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0){%s %s%d--%d%s}}\n", x, y,
                     latex_row_font(deck, has_three_digits(first) || has_three_digits(last)),
                     latex_filler(first), first, last, latex_filler(last));
}

namespace {

void write_round_row(text_block& out, const card_deck& deck, int p, int r) {
    const chart_entry& cell = deck.movement->at(p, r);
    double y = latex_row_baseline(deck, r);
    int k = cell.board_set;
    const char* font = latex_row_font(deck, false);
    write_latex_round_number(out, deck, y, r);
    if (sits_out(*deck.movement, p, r)) {
        write_latex_centred_word(out, pause_middle, y, font, "Pause");
        return;
    }
    int table = shown_table(deck, p, r);
    append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0)[r]{%s %d}}\n", across(45), y,
                     latex_row_font_of(deck, table), table);
    write_latex_centred_word(out, 61, y, font, cell.north_south == 1 ? "NS" : "OW");
    write_latex_centred_number(out, deck, 90, y, cell.versus);
    write_latex_board_range(out, deck, across(124), y, 2 * k - 1, 2 * k);
    if (shows_three_boards(deck)) {
        write_latex_board_range(out, deck, across(164), y, 3 * k - 2, 3 * k);
    }
}

}  // namespace

void write_latex_card_part(text_block& out, const card_deck& deck, card_place card, double x,
                           double y) {
    write_latex_outline(out, x, y);
    write_latex_title(out, deck, card.part, "Laufkarte", "f\\\"ur Paar", card.pair);
    write_marks(out, deck, card.pair);
    write_latex_table_count(out, deck);
    write_latex_row_rules(out, deck);
    write_latex_headings(out, inner_rule_spans(deck, card.pair, card.part), guide_headings());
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

void write_latex_stand_word_font(text_block& out, const card_deck& deck) {
    append_formatted(
        out, "\\newfont{\\wort}{cmss10 at %.2fpt}\n",
        row_font_points * row_text_scale(deck, standard_digit_height()) * stand_word_scale);
}
