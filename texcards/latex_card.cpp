#include "latex_card.h"

#include <vector>

#include "analysis_report.h"

namespace {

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

void write_outline(std::FILE* out, double x, double y) {
    std::fprintf(out, "\\put(%.2f,%.2f){\n", x, y);
    std::fprintf(out, "\\makebox(0,0)[bl]{\\begin{picture}(%.2f,%.2f)\n", across(184), up(269));
    std::fprintf(out, "\\put(0,0){\\line(1,0){%.2f}}\n", across(184));
    std::fprintf(out, "\\put(0,0){\\line(0,1){%.2f}}\n", up(269));
    std::fprintf(out, "\\put(0,%.2f){\\line(1,0){%.2f}}\n", up(269), across(184));
    std::fprintf(out, "\\put(%.2f,0){\\line(0,1){%.2f}}\n", across(184), up(269));
    std::fprintf(out, "\\put(%.2f,%.2f){\\line(0,1){%.2f}}\n", across(136), up(232), up(37));
}

void write_title(std::FILE* out, int p) {
    std::fprintf(out, "\\put(%.2f,%.2f){\\makebox(0,0)[l]{{\\LARGE\\sf Laufkarte}}}\n", across(9),
                 up(259));
    std::fprintf(out, "\\put(%.2f,%.2f){\\makebox(0,0)[l]{{\\LARGE\\sf f\\\"ur Paar}}}\n",
                 across(9), up(242));
    std::fprintf(out, "\\put(%.2f,%.2f){\\makebox(0,0)[r]{{\\riesig %d}}}\n", across(128), up(251),
                 p);
    std::fprintf(out, "\\put(%.2f,%.2f){\\line(1,0){%.2f}}\n", 0.0, up(232), across(184));
    std::fprintf(out, "\\put(%.2f,%.2f){\\line(1,0){%.2f}}\n", 0.0, up(215), across(184));
}

// The marks share one corner, so a pair that earns several carries them one
// over the other.
void write_marks(std::FILE* out, const card_deck& deck, int p) {
    double x = across(135);
    double y = up(268);
    if (is_stationary_pair(*deck.movement, p)) {
        if (p == deck.director) {
            std::fprintf(out, "\\put(%.2f,%.2f){\\makebox(0,0)[tr]{{\\large\\sf\\boldmath\\S}}}\n",
                         x, y);
        } else {
            std::fprintf(out, "\\put(%.2f,%.2f){\\makebox(0,0)[tr]{{\\large\\sf S}}}\n", x, y);
        }
    }
    if (is_director_last_opponent(deck, p)) {
        std::fprintf(out, "\\put(%.2f,%.2f){\\makebox(0,0)[tr]{{\\large\\boldmath$\\star$}}}\n", x,
                     y);
    }
    if (p == deck.extra_pair) {
        std::fprintf(out, "\\put(%.2f,%.2f){\\makebox(0,0)[tr]{{\\fett+}}}\n", x, y);
    }
}

// With an extra-table pair the count reads "7+1": the tables and the one
// extra table.
void write_table_count(std::FILE* out, const card_deck& deck) {
    int tables = tables_in_play(deck);
    if (deck.extra_pair == 0) {
        std::fprintf(out, "\\put(%.2f,%.2f){\\makebox(0,0){{\\huge\\sf %d}}}\n", across(160),
                     up(259), tables);
    } else {
        std::fprintf(out, "\\put(%.2f,%.2f){\\makebox(0,0){\\huge\\sf %d", across(160), up(259),
                     tables);
        std::fprintf(out, "\\raisebox{0.35ex}{\\lfett+}");
        std::fprintf(out, "\\raisebox{0.20ex}{\\large\\sf 1}}}\n");
    }
    std::fprintf(out, "\\put(%.2f,%.2f){\\makebox(0,0){{\\LARGE\\sf Tische}}}\n", across(160),
                 up(242));
}

void write_row_rules(std::FILE* out, const card_deck& deck) {
    for (int i = 1; i < deck.rows_per_card; ++i) {
        std::fprintf(out, "\\put(0,%.2f){\\line(1,0){%.2f}}\n",
                     (215.0 / deck.rows_per_card) * i * y_scale, across(184));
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
    {14, "RUN-", 14, "DE", 28, false},        {52, "AM TISCH", 60, "ALS", 76, true},
    {90, "GEG-", 90, "NER", 104, true},       {124, "BEI~~2", 124, "BOARDS", 144, true},
    {164, "BEI~~3", 164, "BOARDS", 0, false},
};

void write_headings(std::FILE* out, const card_deck& deck, int p) {
    const std::vector<rule_span> whole = {{0, 232}};
    const std::vector<rule_span> inner = inner_rule_spans(deck, p);
    for (const column& heading : columns) {
        std::fprintf(out, "\\put(%.2f,%.2f){\\makebox(0,0){\\footnotesize\\sf %s}}\n",
                     across(heading.top_x), up(228), heading.top);
        std::fprintf(out, "\\put(%.2f,%.2f){\\makebox(0,0){\\footnotesize\\sf %s}}\n",
                     across(heading.bottom_x), up(219), heading.bottom);
        if (heading.rule_x == 0) {
            continue;
        }
        for (const rule_span& span : heading.inner_rule ? inner : whole) {
            std::fprintf(out, "\\put(%.2f,%.2f){\\line(0,1){%.2f}}\n", across(heading.rule_x),
                         up(span.from), up(span.to - span.from));
        }
    }
}

// Two hyphens, which LaTeX sets as an en dash, between the first and the last
// board of a range.
void write_board_range(std::FILE* out, double x, double y, int first, int last) {
    std::fprintf(out, "\\put(%.2f,%.2f){\\makebox(0,0){\\Large\\sf %s%d--%d%s}}\n", x, y,
                 filler(first), first, last, filler(last));
}

void write_round_row(std::FILE* out, const card_deck& deck, int p, int r) {
    const chart_entry& cell = deck.movement->at(p, r);
    int rows = deck.rows_per_card;
    double y = ((rows - r) + 0.5) * (215.0 / rows) * y_scale;
    int k = cell.board_set;
    std::fprintf(out, "\\put(%.2f,%.2f){\\makebox(0,0)[r]{\\Large\\sf %d}}\n", across(21), y, r);
    if (sits_out(*deck.movement, p, r)) {
        // Centred on the middle of the columns from the table to the last
        // board column, 28 to 184.
        std::fprintf(out, "\\put(%.2f,%.2f){\\makebox(0,0){\\Large\\sf Pause}}\n", across(106), y);
        return;
    }
    std::fprintf(out, "\\put(%.2f,%.2f){\\makebox(0,0)[r]{\\Large\\sf %d}}\n", across(45), y,
                 shown_table(deck, p, r));
    if (cell.north_south == 1) {
        std::fprintf(out, "\\put(%.2f,%.2f){\\makebox(0,0){\\Large\\sf NS}}\n", across(61), y);
    } else {
        std::fprintf(out, "\\put(%.2f,%.2f){\\makebox(0,0){\\Large\\sf OW}}\n", across(61), y);
    }
    std::fprintf(out, "\\put(%.2f,%.2f){\\makebox(0,0) {\\Large\\sf %s%d}}\n", across(90), y,
                 filler(cell.versus), cell.versus);
    write_board_range(out, across(124), y, 2 * k - 1, 2 * k);
    if (shows_three_boards(deck)) {
        write_board_range(out, across(164), y, 3 * k - 2, 3 * k);
    }
}

}  // namespace

void write_latex_card(std::FILE* out, const card_deck& deck, int p, double x, double y) {
    write_outline(out, x, y);
    write_title(out, p);
    write_marks(out, deck, p);
    write_table_count(out, deck);
    write_row_rules(out, deck);
    write_headings(out, deck, p);
    for (int r = 1; r <= deck.movement->rounds; ++r) {
        write_round_row(out, deck, p, r);
    }
    std::fprintf(out, "\\end{picture}}}\n");
}
