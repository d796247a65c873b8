#include "traveller_pages.h"

#include <algorithm>
#include <numeric>

#include "file_names.h"

namespace {

constexpr double grid_width = frame_width;

// The left edge of column i (from 0; traveller_columns is the grid's right
// edge).
double column_left(int i) {
    return print_margin + std::accumulate(traveller_column_widths, traveller_column_widths + i, 0.0);
}

double column_middle(int i) {
    return column_left(i) + traveller_column_widths[i] / 2;
}

// The grid's headings: the round and the table over both heading rows, the
// groups over the first and the columns of each group under them.
struct group_heading {
    int first_column;
    int last_column;
    const char* word;
};
constexpr group_heading groups[] = {
    {2, 3, "Paare"}, {4, 6, "Ergebnis"}, {7, 8, "Punkte"}, {9, 10, "Matchpunkte"}};
const char* const column_words[traveller_columns] = {
    "Runde", "Tisch", "NS", "OW", "Kontrakt", "von", "Stiche", "NS", "OW", "NS", "OW"};

bool starts_a_group(int i) {
    return std::any_of(std::begin(groups), std::end(groups),
                       [i](const group_heading& g) { return g.first_column == i; });
}

void add_rule(print_page& page, double x1, double y1, double x2, double y2) {
    page.rules.push_back({x1, y1, x2, y2});
}

void add_text(print_page& page, print_style style, print_align align, double x, double middle,
              std::string text) {
    page.texts.push_back({style, align, x, middle, std::move(text)});
}

void draw_grid(print_page& page, double top, int rows) {
    const double left = print_margin;
    const double right = print_margin + grid_width;
    const double group_foot = top + traveller_heading_height;
    const double heading_foot = top + 2 * traveller_heading_height;
    const double foot = heading_foot + rows * traveller_row_height;
    add_rule(page, left, top, right, top);
    add_rule(page, column_left(2), group_foot, right, group_foot);
    for (int i = 0; i <= rows; ++i) {
        const double y = heading_foot + i * traveller_row_height;
        add_rule(page, left, y, right, y);
    }
    for (int i = 1; i < traveller_columns; ++i) {
        // The rules within a group start under its heading.
        const double from = i < 2 || starts_a_group(i) ? top : group_foot;
        add_rule(page, column_left(i), from, column_left(i), foot);
    }
    const double heading_middle = top + traveller_heading_height;
    for (int i = 0; i < 2; ++i) {
        add_text(page, print_style::heading, print_align::centre, column_middle(i), heading_middle,
                 column_words[i]);
    }
    for (const group_heading& g : groups) {
        const double middle = (column_left(g.first_column) + column_left(g.last_column + 1)) / 2;
        add_text(page, print_style::heading, print_align::centre, middle,
                 top + traveller_heading_height / 2, g.word);
    }
    for (int i = 2; i < traveller_columns; ++i) {
        add_text(page, print_style::heading, print_align::centre, column_middle(i),
                 group_foot + traveller_heading_height / 2, column_words[i]);
    }
}

void draw_frame(print_page& page, const traveller_frame& frame, double top) {
    const traveller& slip = *frame.slip;
    const double left = print_margin;
    const double right = print_margin + grid_width;
    const double foot = top + frame_height;
    add_rule(page, left, top, right, top);
    add_rule(page, left, foot, right, foot);
    add_rule(page, left, top, left, foot);
    add_rule(page, right, top, right, foot);
    const double inset = 4;
    add_text(page, print_style::title, print_align::left, left + inset,
             top + traveller_title_middle, "Laufzettel");
    add_text(page, print_style::board, print_align::right, right - inset,
             top + traveller_title_middle, "Board " + std::to_string(slip.board));
    add_text(page, print_style::label, print_align::left, left + inset,
             top + traveller_label_middle, "Teiler: " + dealer_word(slip.dealer));
    add_text(page, print_style::label, print_align::left, left + 70, top + traveller_label_middle,
             "Gefahr: " + vulnerability_word(slip.vulnerability));
    if (frame.parts > 1) {
        add_text(page, print_style::label, print_align::right, right - inset,
                 top + traveller_label_middle,
                 "Teil " + std::to_string(frame.part) + "/" + std::to_string(frame.parts));
    }
    const double grid_top = top + traveller_grid_top;
    draw_grid(page, grid_top, traveller_rows);
    const double rows_top = grid_top + 2 * traveller_heading_height;
    for (int i = frame.first_row; i <= frame.last_row; ++i) {
        const traveller_row& row = slip.rows[static_cast<std::size_t>(i)];
        const double middle =
            rows_top + (i - frame.first_row + 0.5) * traveller_row_height;
        const int numbers[] = {row.round, row.table, row.north_south, row.east_west};
        for (int c = 0; c < 4; ++c) {
            add_text(page, print_style::number, print_align::centre, column_middle(c), middle,
                     std::to_string(numbers[c]));
        }
    }
}

}  // namespace

std::string dealer_word(compass dealer) {
    switch (dealer) {
        case compass::north:
            return "Nord";
        case compass::east:
            return "Ost";
        case compass::south:
            return "S\xfc" "d";
        case compass::west:
            return "West";
    }
    return "";
}

std::string vulnerability_word(vulnerable vulnerability) {
    switch (vulnerability) {
        case vulnerable::none:
            return "keine";
        case vulnerable::north_south:
            return "NS";
        case vulnerable::east_west:
            return "OW";
        case vulnerable::all:
            return "alle";
    }
    return "";
}

std::vector<traveller_frame> traveller_frames(const std::vector<traveller>& travellers) {
    std::vector<traveller_frame> frames;
    for (const traveller& slip : travellers) {
        const int games = static_cast<int>(slip.rows.size());
        const int parts = std::max(1, (games + traveller_rows - 1) / traveller_rows);
        int first = 0;
        for (int part = 1; part <= parts; ++part) {
            const int rows = games / parts + (part <= games % parts ? 1 : 0);
            frames.push_back({&slip, part, parts, first, first + rows - 1});
            first += rows;
        }
    }
    return frames;
}

std::vector<print_page> lay_out_travellers(const std::vector<traveller>& travellers) {
    const std::vector<traveller_frame> frames = traveller_frames(travellers);
    std::vector<print_page> pages((frames.size() + frames_per_page - 1) / frames_per_page);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        draw_frame(pages[i / frames_per_page], frames[i], frame_top(static_cast<int>(i)));
    }
    return pages;
}

int traveller_boards_a_round(const card_deck& deck) {
    return deck.boards_a_round != 0 ? deck.boards_a_round : standard_boards_a_round;
}

void write_traveller_file(const card_deck& deck, const char* extension,
                          print_document_writer write_document) {
    const std::vector<traveller> travellers =
        make_travellers(make_table_cards(deck), traveller_boards_a_round(deck));
    write_print_file(traveller_file_name(deck.tables, deck.movement->rounds, extension),
                     lay_out_travellers(travellers), write_document);
}
