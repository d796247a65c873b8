#include "movement_sheet.h"

#include <algorithm>
#include <cmath>

#include "card_files.h"
#include "chart.h"
#include "file_names.h"

namespace {

std::string range_text(int first, int last) {
    return std::to_string(first) + "-" + std::to_string(last);
}

sheet_cell& cell_of(movement_sheet& sheet, int r, int t) {
    return sheet.cells[static_cast<std::size_t>((r - 1) * sheet.columns + (t - 1))];
}

// The game of every table in every round as the movement file gave it: the
// North-South pair's cell names the table, its opponent and the board set.
void fill_games(movement_sheet& sheet, const chart& movement) {
    for (int p = 1; p <= movement.seated_pairs; ++p) {
        for (int r = 1; r <= movement.rounds; ++r) {
            const chart_entry& e = movement.at(p, r);
            if (e.north_south != 1 || e.table < 1 || e.table > movement.tables) {
                continue;
            }
            sheet_cell& cell = cell_of(sheet, r, e.table);
            cell.kind = sheet_cell_kind::game;
            cell.north_south = static_cast<std::int16_t>(p);
            cell.east_west = e.versus;
            cell.board_set = e.board_set;
        }
    }
}

// A game against the sit-out pair is the other pair's pause.
void mark_pauses(movement_sheet& sheet, const chart& movement) {
    const int sit_out = movement.sit_out_pair;
    for (sheet_cell& cell : sheet.cells) {
        if (sit_out == 0 || cell.kind != sheet_cell_kind::game) {
            continue;
        }
        if (cell.north_south == sit_out || cell.east_west == sit_out) {
            cell.kind = sheet_cell_kind::pause;
            cell.north_south = cell.north_south == sit_out ? cell.east_west : cell.north_south;
            cell.east_west = 0;
        }
    }
}

// The games of the extra-table pair move to the last column.
void move_extra_table_games(movement_sheet& sheet, int extra_pair, int movement_tables) {
    for (int r = 1; r <= sheet.rounds; ++r) {
        for (int t = 1; t <= movement_tables; ++t) {
            sheet_cell& cell = cell_of(sheet, r, t);
            if (cell.kind == sheet_cell_kind::game &&
                (cell.north_south == extra_pair || cell.east_west == extra_pair)) {
                cell_of(sheet, r, sheet.columns) = cell;
                cell = sheet_cell{};
            }
        }
    }
}

// The width of a text of digits and hyphens at the digit height, as the
// layout reckons it.
double number_text_width(const std::string& text, double digit_height) {
    double width = 0;
    for (char c : text) {
        width += (c == '-' ? hyphen_advance : digit_advance) * digit_height;
    }
    return width;
}

// The widest text of the cells and of the table numbers over them.
double widest_cell_text(const movement_sheet& sheet) {
    double widest = number_text_width(std::to_string(sheet.columns), heading_digit_height);
    for (const sheet_cell& cell : sheet.cells) {
        widest = std::max(widest, number_text_width(sheet_pairs_text(cell), pair_digit_height));
        widest =
            cell.kind == sheet_cell_kind::pause
                ? std::max(widest, pause_advance * board_digit_height)
                : std::max(widest, number_text_width(sheet_boards_text(cell), board_digit_height));
    }
    return widest;
}

int fitting(double room, double each) {
    return std::max(static_cast<int>(std::floor(room / each)), 1);
}

int bands(int count, int per_band) {
    return (count + per_band - 1) / per_band;
}

// Lays out the pages of a sheet whose cells are all set: the cell width of
// the widest cell text, the orientation, the tables and the rounds a page
// holds, and the pages.
void lay_out_sheet(movement_sheet& sheet) {
    sheet.cell_width = widest_cell_text(sheet) + 2 * cell_padding;
    auto tables_across = [&](double page_width) {
        return fitting(page_width - 2 * sheet_margin - round_column_width, sheet.cell_width);
    };
    sheet.landscape = tables_across(a4_short_side) < sheet.columns;
    sheet.page_width = sheet.landscape ? a4_long_side : a4_short_side;
    sheet.page_height = sheet.landscape ? a4_short_side : a4_long_side;
    int across = std::min<int>(tables_across(sheet.page_width), sheet.columns);
    int down =
        fitting(sheet.page_height - 2 * sheet_margin - title_band_height - heading_row_height,
                sheet_row_height);
    down = std::min<int>(down, sheet.rounds);
    sheet.tables_per_page = static_cast<std::int16_t>(across);
    sheet.rounds_per_page = static_cast<std::int16_t>(down);
    sheet.table_bands = static_cast<std::int16_t>(bands(sheet.columns, across));
    sheet.round_bands = static_cast<std::int16_t>(bands(sheet.rounds, down));
    sheet.pages = static_cast<std::int16_t>(sheet.table_bands * sheet.round_bands);
}

}  // namespace

movement_sheet make_movement_sheet(const card_deck& deck) {
    const chart& movement = *deck.movement;
    movement_sheet sheet;
    sheet.pairs = real_pair_count(movement);
    sheet.rounds = movement.rounds;
    sheet.columns = static_cast<std::int16_t>(movement.tables + (deck.extra_pair != 0 ? 1 : 0));
    sheet.cells.resize(static_cast<std::size_t>(sheet.rounds) * sheet.columns);
    fill_games(sheet, movement);
    mark_pauses(sheet, movement);
    if (deck.extra_pair != 0) {
        move_extra_table_games(sheet, deck.extra_pair, movement.tables);
    }
    lay_out_sheet(sheet);
    return sheet;
}

const sheet_cell& sheet_cell_at(const movement_sheet& sheet, int r, int t) {
    return sheet.cells[static_cast<std::size_t>((r - 1) * sheet.columns + (t - 1))];
}

sheet_page sheet_page_at(const movement_sheet& sheet, int page) {
    int round_band = (page - 1) / sheet.table_bands;
    int table_band = (page - 1) % sheet.table_bands;
    sheet_page part;
    part.first_round = round_band * sheet.rounds_per_page + 1;
    part.last_round = std::min<int>(part.first_round + sheet.rounds_per_page - 1, sheet.rounds);
    part.first_table = table_band * sheet.tables_per_page + 1;
    part.last_table = std::min<int>(part.first_table + sheet.tables_per_page - 1, sheet.columns);
    return part;
}

double sheet_column_left(const movement_sheet& sheet, int i) {
    return sheet_margin + round_column_width + i * sheet.cell_width;
}

double sheet_grid_top() {
    return sheet_margin + title_band_height;
}

double sheet_row_top(int i) {
    return sheet_grid_top() + heading_row_height + i * sheet_row_height;
}

std::string sheet_pairs_text(const sheet_cell& cell) {
    switch (cell.kind) {
        case sheet_cell_kind::game:
            return range_text(cell.north_south, cell.east_west);
        case sheet_cell_kind::pause:
            return std::to_string(cell.north_south);
        case sheet_cell_kind::empty:
            break;
    }
    return "";
}

std::string sheet_boards_text(const sheet_cell& cell) {
    switch (cell.kind) {
        case sheet_cell_kind::game:
            return range_text(2 * cell.board_set - 1, 2 * cell.board_set);
        case sheet_cell_kind::pause:
            return "Pause";
        case sheet_cell_kind::empty:
            break;
    }
    return "";
}

std::string sheet_counts_text(const movement_sheet& sheet) {
    auto counted = [](int count, const char* one, const char* more) {
        return std::to_string(count) + " " + (count == 1 ? one : more);
    };
    return counted(sheet.pairs, "Paar", "Paare") + ", " +
           counted(sheet.columns, "Tisch", "Tische") + ", " +
           counted(sheet.rounds, "Runde", "Runden");
}

std::string sheet_page_label(const movement_sheet& sheet, int page) {
    if (sheet.pages <= 1) {
        return "";
    }
    return "Seite " + std::to_string(page) + "/" + std::to_string(sheet.pages);
}

double sheet_digit_height(sheet_style style) {
    switch (style) {
        case sheet_style::title:
            return title_digit_height;
        case sheet_style::counts:
            return counts_digit_height;
        case sheet_style::heading:
            return heading_digit_height;
        case sheet_style::label:
            return label_digit_height;
        case sheet_style::pairs:
            return pair_digit_height;
        case sheet_style::boards:
            break;
    }
    return board_digit_height;
}

bool is_bold(sheet_style style) {
    return style == sheet_style::title || style == sheet_style::heading ||
           style == sheet_style::pairs;
}

std::vector<sheet_text> sheet_page_texts(const movement_sheet& sheet, int page) {
    const sheet_page part = sheet_page_at(sheet, page);
    const double title_middle = sheet_margin + title_baseline_drop - title_digit_height / 2;
    const double counts_middle = sheet_margin + title_baseline_drop - counts_digit_height / 2;
    std::vector<sheet_text> texts = {
        {sheet_style::title, sheet_align::left, sheet_margin, title_middle, "Bewegungsplan"},
        {sheet_style::counts, sheet_align::left, sheet_margin + counts_indent, counts_middle,
         sheet_counts_text(sheet)},
    };
    std::string label = sheet_page_label(sheet, page);
    if (!label.empty()) {
        texts.push_back({sheet_style::counts, sheet_align::right, sheet.page_width - sheet_margin,
                         counts_middle, label});
    }
    const double top = sheet_grid_top();
    texts.push_back({sheet_style::label, sheet_align::right,
                     sheet_margin + round_column_width - cell_padding,
                     top + table_label_middle_drop, "Tisch"});
    texts.push_back({sheet_style::label, sheet_align::left, sheet_margin + cell_padding,
                     top + round_label_middle_drop, "Runde"});
    for (int t = part.first_table; t <= part.last_table; ++t) {
        double middle = sheet_column_left(sheet, t - part.first_table) + sheet.cell_width / 2;
        texts.push_back({sheet_style::heading, sheet_align::centre, middle, top + table_middle_drop,
                         std::to_string(t)});
    }
    for (int r = part.first_round; r <= part.last_round; ++r) {
        double row = sheet_row_top(r - part.first_round);
        texts.push_back({sheet_style::heading, sheet_align::centre,
                         sheet_margin + round_column_width / 2, row + round_middle_drop,
                         std::to_string(r)});
        for (int t = part.first_table; t <= part.last_table; ++t) {
            const sheet_cell& cell = sheet_cell_at(sheet, r, t);
            if (cell.kind == sheet_cell_kind::empty) {
                continue;
            }
            double middle = sheet_column_left(sheet, t - part.first_table) + sheet.cell_width / 2;
            texts.push_back({sheet_style::pairs, sheet_align::centre, middle,
                             row + pair_middle_drop, sheet_pairs_text(cell)});
            texts.push_back({sheet_style::boards, sheet_align::centre, middle,
                             row + board_middle_drop, sheet_boards_text(cell)});
        }
    }
    return texts;
}

std::vector<sheet_rule> sheet_page_rules(const movement_sheet& sheet, int page) {
    const sheet_page part = sheet_page_at(sheet, page);
    const int columns = part.last_table - part.first_table + 1;
    const int rows = part.last_round - part.first_round + 1;
    const double left = sheet_margin;
    const double right = sheet_column_left(sheet, columns);
    const double top = sheet_grid_top();
    const double bottom = sheet_row_top(rows);
    std::vector<sheet_rule> rules = {{left, top, right, top}};
    for (int i = 0; i <= rows; ++i) {
        rules.push_back({left, sheet_row_top(i), right, sheet_row_top(i)});
    }
    rules.push_back({left, top, left, bottom});
    for (int i = 0; i <= columns; ++i) {
        rules.push_back({sheet_column_left(sheet, i), top, sheet_column_left(sheet, i), bottom});
    }
    return rules;
}

void write_sheet_file(const settings& options, const card_deck& deck, const char* extension,
                      void (*write_document)(std::FILE* out, const settings& options,
                                             const movement_sheet& sheet)) {
    const movement_sheet sheet = make_movement_sheet(deck);
    replacement_file file = open_card_file(sheet_file_name(deck.tables, sheet.rounds, extension));
    write_document(file.stream, options, sheet);
    close_card_file(file);
}
