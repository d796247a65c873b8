#include "postscript_card.h"

#include <vector>

#include "analysis_report.h"

namespace {

double x_of(double design) {
    return design * x_scale;
}

double y_of(double design) {
    return design * y_scale;
}

// Numbers of two or more digits start further left so that their last digit
// stays in place.
double x_for_number(int number, double one_digit, double more_digits) {
    return x_of(number < 10 ? one_digit : more_digits);
}

void write_outline(std::FILE* out, int w, int c) {
    std::fprintf(out, "gsave\n");
    std::fprintf(out, "%.2f %.2f translate\n", x_of(187 * c + 11), y_of(272 * (2 - w) + 20));
    std::fprintf(out, "0 0 moveto\n");
    std::fprintf(out, "%.2f 0 rlineto \n", x_of(184));
    std::fprintf(out, "0 %.2f rlineto \n", y_of(269));
    std::fprintf(out, "-%.2f 0 rlineto\n", x_of(184));
    std::fprintf(out, "0 -%.2f rlineto\n", y_of(269));
    std::fprintf(out, "stroke\n");
}

void write_title(std::FILE* out, int p) {
    std::fprintf(out, "%.2f %.2f moveto\n", x_of(136), y_of(232));
    std::fprintf(out, "0 %.2f rlineto\n", y_of(37));
    std::fprintf(out, "stroke\n");
    std::fprintf(out, "isofont\n");
    std::fprintf(out, "%.2f %.2f moveto\n", x_of(9), y_of(251));
    std::fprintf(out, "(Laufkarte) show\n");
    std::fprintf(out, "%.2f %.2f moveto\n", x_of(9), y_of(235));
    std::fprintf(out, "(f\\374r Paar) show\n");
    std::fprintf(out, "%.2f %.2f moveto\n", x_for_number(p, 110, 90), y_of(237));
    std::fprintf(out, "bigfont\n");
    std::fprintf(out, "(%d) show\n", p);
    for (int height : {232, 215}) {
        std::fprintf(out, "%.2f %.2f  moveto\n", 0.0, y_of(height));
        std::fprintf(out, "%.2f 0 rlineto \n", x_of(184));
        std::fprintf(out, "stroke\n");
    }
}

// A text at a place of the card's header or heading band, in the font given
// by the line that selects it.
void write_text(std::FILE* out, double x, double y, const char* font, const char* shown) {
    std::fprintf(out, "%.2f %.2f  moveto\n", x_of(x), y_of(y));
    std::fprintf(out, "%s\n", font);
    std::fprintf(out, "%s\n", shown);
}

void write_marks(std::FILE* out, const card_deck& deck, int p) {
    if (is_stationary_pair(*deck.movement, p)) {
        if (p == deck.director) {
            write_text(out, 129, 260, "klisofont", "(\\247) show ");
        } else {
            write_text(out, 129, 258, "normfont", "(S) show ");
        }
    }
    if (is_director_last_opponent(deck, p)) {
        write_text(out, 128, 252, "normbfont", "(*) show ");
    }
    if (p == deck.extra_pair) {
        write_text(out, 127, 258, "/Helvetica findfont 5 scalefont setfont", "(+) show ");
    }
}

void write_table_count(std::FILE* out, const card_deck& deck) {
    int tables = tables_in_play(deck);
    if (deck.extra_pair == 0) {
        std::fprintf(out, "%.2f %.2f  moveto\n", x_for_number(tables, 155, 150), y_of(253));
        std::fprintf(out, "normbfont\n");
        std::fprintf(out, "(%d) show \n", tables);
    } else {
        std::fprintf(out, "%.2f %.2f  moveto\n", x_for_number(tables, 152, 147), y_of(253));
        std::fprintf(out, "normbfont\n");
        std::fprintf(out, "(%d+) show \n", tables);
    }
    write_text(out, 138, 237, "/Helvetica findfont 5 scalefont setfont", "(Tische) show ");
}

void write_round_rules(std::FILE* out, const card_deck& deck) {
    for (int i = 1; i < deck.rows_per_card; ++i) {
        std::fprintf(out, "0 %.2f  moveto\n", (215.0 / deck.rows_per_card) * i * y_scale);
        std::fprintf(out, "%.2f 0 rlineto\n", x_of(184));
        std::fprintf(out, "stroke\n");
    }
}

void write_column_rule(std::FILE* out, double x, const std::vector<rule_span>& spans) {
    for (const rule_span& span : spans) {
        std::fprintf(out, "%.2f %.2f  moveto\n", x_of(x), y_of(span.from));
        std::fprintf(out, "0 %.2f rlineto\n", y_of(span.to - span.from));
        std::fprintf(out, "stroke\n");
    }
}

void write_column_headings(std::FILE* out, const card_deck& deck, int p) {
    const std::vector<rule_span> whole = {{0, 232}};
    const std::vector<rule_span> inner = inner_rule_spans(deck, p);
    write_text(out, 3, 220, "normsfont", "(RUNDE) show");
    write_column_rule(out, 28, whole);
    write_text(out, 32, 220, "normsfont", "(AM TISCH ALS) show");
    write_column_rule(out, 76, inner);
    write_text(out, 77.5, 220, "normsfont", "(GEGNER) show");
    write_column_rule(out, 104, inner);
    write_text(out, 110, 220, "normsfont", "(2 BOARDS) show");
    write_column_rule(out, 144, inner);
    write_text(out, 150, 220, "normsfont", "(3 BOARDS) show");
    std::fprintf(out, "owfont\n");
}

// A number in a round row; the baseline y is already in output units.
void write_row_number(std::FILE* out, double x, double y, int number) {
    std::fprintf(out, "%.2f %.2f  moveto\n", x, y);
    std::fprintf(out, "(%d) show\n", number);
}

void write_row_text(std::FILE* out, double x, double y, const char* shown) {
    std::fprintf(out, "%.2f %.2f  moveto\n", x, y);
    std::fprintf(out, "%s\n", shown);
}

void write_round_row(std::FILE* out, const card_deck& deck, int p, int r) {
    const chart_entry& e = deck.movement->at(p, r);
    int b = e.board_set;
    int rows = deck.rows_per_card;
    // The middle of the round's band, less 1.5 output units (not design units).
    double y = ((rows - r) + 0.5) * (215.0 / rows) * y_scale - 1.5;
    int table = shown_table(deck, p, r);

    write_row_number(out, x_for_number(r, 15, 9), y, r);
    if (sits_out(*deck.movement, p, r)) {
        // Centred on the middle of the columns from the table to the last
        // board column, 28 to 184, by the width the word has in its font.
        write_row_text(out, x_of(106), y, "(Pause) dup stringwidth pop 2 div neg 0 rmoveto show");
        return;
    }
    write_row_number(out, x_for_number(table, 41, 35), y, table);
    write_row_text(out, x_of(52), y, e.north_south == 1 ? "(NS) show" : "(OW) show");
    write_row_number(out, x_for_number(e.versus, 90, 84), y, e.versus);

    write_row_text(out, x_of(124), y, "(-) show");
    write_row_number(out, x_for_number(2 * b - 1, 116, 110), y, 2 * b - 1);
    write_row_number(out, x_of(128), y, 2 * b);

    if (shows_three_boards(deck)) {
        write_row_text(out, x_of(164), y, "(-) show");
        write_row_number(out, x_for_number(3 * b - 2, 156, 150), y, 3 * b - 2);
        write_row_number(out, x_of(168), y, 3 * b);
    }
}

}  // namespace

void write_postscript_card(std::FILE* out, const card_deck& deck, int p, int w, int c) {
    write_outline(out, w, c);
    write_title(out, p);
    write_marks(out, deck, p);
    write_table_count(out, deck);
    write_round_rules(out, deck);
    write_column_headings(out, deck, p);
    for (int r = 1; r <= deck.movement->rounds; ++r) {
        write_round_row(out, deck, p, r);
    }
    std::fprintf(out, "grestore\n");
}
