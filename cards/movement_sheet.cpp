/*
 * Turns a deck's movement into two filled grids, shares them over pages, and works out the texts
 * and rules of a given page in millimetres for a format's writer to draw. make_movement_sheet
 * fills the cells and seats first and lays out the pages last, because the cell widths are
 * measured from the finished texts. The page functions then read that sheet without changing it: a
 * page number leads to a grid and one band of its rows and columns, and from there to positions on
 * the paper. Pairs, rounds, tables and pages count from 1, bands from 0. Texts name their font by
 * its index in sheet_fonts, so grid_font and sheet_fonts have to agree on the order.
 */
#include "movement_sheet.h"

#include <algorithm>
#include <cmath>

#include "card_files.h"
#include "chart.h"
#include "file_names.h"
#include "guide_cards.h"

namespace {

std::string range_text(int first, int last) {
    return std::to_string(first) + "-" + std::to_string(last);
}

// The writable counterpart of sheet_cell_at, with the same layout of one round after another: with
// 7 columns, round 2 and table 3 give index 1 x 7 + 2 = 9. Neither checks its range, so callers
// must keep r and t inside the grid.
sheet_cell& cell_of(movement_sheet& sheet, int r, int t) {
    return sheet.cells[static_cast<std::size_t>((r - 1) * sheet.columns + (t - 1))];
}

// The game of every table in every round as the movement file gave it: the
// North-South pair's cell names the table, its opponent and the board set.
void fill_games(movement_sheet& sheet, const chart& movement) {
    for (int p = 1; p <= movement.seated_pairs; ++p) {
        for (int r = 1; r <= movement.rounds; ++r) {
            const chart_entry& e = movement.at(p, r);
            // Writing from the North-South side alone enters a game once, though both its pairs
            // have an entry. The table test also keeps cell_of inside the grid; a pair without a
            // table in this round leaves its cells empty.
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
    // 0 stands for a field without a sit-out pair, and then no cell changes.
    const int sit_out = movement.sit_out_pair;
    for (sheet_cell& cell : sheet.cells) {
        if (sit_out == 0 || cell.kind != sheet_cell_kind::game) {
            continue;
        }
        if (cell.north_south == sit_out || cell.east_west == sit_out) {
            cell.kind = sheet_cell_kind::pause;
            // The real pair ends up in north_south whichever side it had: with sit-out pair 14,
            // both 14-3 and 3-14 become a pause of pair 3. east_west has to be read here before
            // the next line clears it.
            cell.north_south = cell.north_south == sit_out ? cell.east_west : cell.north_south;
            cell.east_west = 0;
        }
    }
}

// The games of the extra-table pair move to the last column.
void move_extra_table_games(movement_sheet& sheet, int extra_pair, int movement_tables) {
    for (int r = 1; r <= sheet.rounds; ++r) {
        // The loop stops at the movement's own tables. If it went on to the extra column, it would
        // find the game it had just moved there, copy it onto itself and then clear it.
        for (int t = 1; t <= movement_tables; ++t) {
            sheet_cell& cell = cell_of(sheet, r, t);
            // A cell that mark_pauses has already turned into a pause is no longer a game, so it
            // stays at its chart table even when the pair is the extra-table pair.
            if (cell.kind == sheet_cell_kind::game &&
                (cell.north_south == extra_pair || cell.east_west == extra_pair)) {
                // The copy must come before the reset, as cell refers to the place being emptied.
                // The last column is still free here, because fill_games writes no table beyond
                // movement.tables.
                cell_of(sheet, r, sheet.columns) = cell;
                cell = sheet_cell{};
            }
        }
    }
}

// The width of a text of digits and hyphens at the digit height, as the
// layout reckons it.
double number_text_width(const std::string& text, double digit_height) {
    // For example, "14-13" at a digit height of 2.8 takes (4 x 0.8 + 0.55) x 2.8 = 10.5 mm. Any
    // character but the hyphen counts as a digit, so words need their own widths, as in
    // pause_width.
    double width = 0;
    for (char c : text) {
        width += (c == '-' ? hyphen_advance : digit_advance) * digit_height;
    }
    return width;
}

// The games of every pair in every round as its guide card shows them: the
// table, the extra table for the extra-table pair's games, and the
// direction; the round a pair meets the sit-out pair is its pause.
void fill_seats(movement_sheet& sheet, const card_deck& deck) {
    const chart& movement = *deck.movement;
    for (int p = 1; p <= sheet.pairs; ++p) {
        for (int r = 1; r <= sheet.rounds; ++r) {
            const chart_entry& e = movement.at(p, r);
            sheet_seat& seat = sheet.seats[static_cast<std::size_t>((p - 1) * sheet.rounds + (r - 1))];
            // The pause is tested first because the entry against the sit-out pair can name a
            // valid table, and the pair would then be shown as playing there.
            if (sits_out(movement, p, r)) {
                seat.kind = sheet_seat_kind::pause;
            } else if (e.table >= 1 && e.table <= movement.tables) {
                seat.kind = sheet_seat_kind::seat;
                // For a game at the extra table this is tables + 1, the number of the last column
                // of the grid by table, so both grids send the pair to the same place.
                seat.table = shown_table(deck, p, r);
                seat.north_south = e.north_south == 1;
            }
        }
    }
}

const char* pause_word(const movement_sheet& sheet) {
    return sheet.english ? "Sit out" : "Pause";
}

// Measured at the boards' digit height, since the word is set in that style in both grids: 4.0 x
// 2.3 = 9.2 mm for "Pause", 4.5 x 2.3 = 10.35 mm for "Sit out".
double pause_width(const movement_sheet& sheet) {
    return (sheet.english ? sit_out_advance : pause_advance) * board_digit_height;
}

// The widest text of the cells and of the column numbers over them, at the
// least size.
double widest_table_cell_text(const movement_sheet& sheet) {
    // The highest column number stands for all of them: digits count as equally wide, and no lower
    // number has more digits.
    double widest = number_text_width(std::to_string(sheet.columns), heading_digit_height);
    for (const sheet_cell& cell : sheet.cells) {
        widest = std::max(widest, number_text_width(sheet_pairs_text(cell), pair_digit_height));
        // The lower text of a pause is a word and takes the word's width; an empty cell has empty
        // texts and adds nothing.
        widest = cell.kind == sheet_cell_kind::pause
                     ? std::max(widest, pause_width(sheet))
                     : std::max(widest, number_text_width(sheet_boards_text(sheet, cell),
                                                          board_digit_height));
    }
    return widest;
}

double widest_pair_cell_text(const movement_sheet& sheet) {
    double widest = number_text_width(std::to_string(sheet.rounds), heading_digit_height);
    // The direction is counted once for the whole grid at the width of its widest letters, so the
    // seats need not be asked which direction they show.
    widest = std::max(widest, direction_advance * board_digit_height);
    for (const sheet_seat& seat : sheet.seats) {
        widest = std::max(widest, number_text_width(sheet_table_text(seat), pair_digit_height));
        if (seat.kind == sheet_seat_kind::pause) {
            widest = std::max(widest, pause_width(sheet));
        }
    }
    return widest;
}

// The result is at least 1 even when a single cell is wider than the room, because bands divides
// by it.
int fitting(double room, double each) {
    return std::max(static_cast<int>(std::floor(room / each)), 1);
}

// Rounds up: 27 rows at 25 a page need (27 + 24) / 25 = 2 bands. The count must be at least 1,
// since a result of 0 would become a divisor in largest_share and in the band functions.
int bands(int count, int per_band) {
    return (count + per_band - 1) / per_band;
}

// The most columns or rows of one band when count are shared evenly over
// bands.
int largest_share(int count, int bands) {
    // Also rounds up: 27 rows over 2 bands give 14, the size of the larger band. The scale has to
    // suit that one, as all pages of a grid share one size.
    return (count + bands - 1) / bands;
}

// The room of a page for the grid, without the margins and the title band.
double grid_room_width(double page_width) {
    return page_width - 2 * sheet_margin;
}

double grid_room_height(double page_height) {
    return page_height - 2 * sheet_margin - title_band_height;
}

// Shares the grid's columns and rows over the fewest pages that hold them at
// the least size, and gives it the largest size at which a page holds its
// share.
void lay_out_grid(sheet_grid& grid, double page_width, double page_height) {
    const double width = grid_room_width(page_width);
    const double height = grid_room_height(page_height);
    // The column of row numbers and the heading row are repeated on every page, so their room
    // comes off before the cells are counted. A portrait A4 page leaves 263 - 9 = 254 mm for rows,
    // which is 25 rows of 10 mm.
    int across = fitting(width - round_column_width, grid.least_cell_width);
    int down = fitting(height - heading_row_height, sheet_row_height);
    grid.column_bands = static_cast<std::int16_t>(bands(grid.columns, across));
    grid.row_bands = static_cast<std::int16_t>(bands(grid.rows, down));
    grid.pages = static_cast<std::int16_t>(grid.column_bands * grid.row_bands);
    int columns = largest_share(grid.columns, grid.column_bands);
    int rows = largest_share(grid.rows, grid.row_bands);
    // Headings and cells grow together, so the scale is the room divided by the whole width or
    // height at the least size. On portrait A4, 7 columns of 13.5 mm and 13 rows give 190 / 108.5
    // = 1.75 and 263 / 139 = 1.89; the smaller one holds both ways.
    double scale =
        std::min(width / (round_column_width + columns * grid.least_cell_width),
                 height / (heading_row_height + rows * sheet_row_height));
    // The lower bound keeps the texts at their least size where fitting had to force a single
    // column or row that is too big for the page.
    grid.scale = std::clamp(scale, 1.0, most_sheet_scale);
    grid.cell_width = grid.least_cell_width * grid.scale;
}

// The page of the part of a grid, from its first page (from 1).
sheet_page grid_page(const sheet_grid& grid, int page) {
    // Pages run across the columns before going down the rows: with 2 column bands, page 3 is the
    // first column band of the second row band.
    int row_band = (page - 1) / grid.column_bands;
    int column_band = (page - 1) % grid.column_bands;
    sheet_page part;
    // The part points into the sheet's own grid, so the sheet must outlive it and must not be
    // moved meanwhile.
    part.grid = &grid;
    part.first_row = first_row_of_band(grid, row_band);
    // One less than the start of the next band. For the last band this relies on first_row_of_band
    // accepting the number of bands and returning rows + 1.
    part.last_row = first_row_of_band(grid, row_band + 1) - 1;
    part.first_column = first_column_of_band(grid, column_band);
    part.last_column = first_column_of_band(grid, column_band + 1) - 1;
    return part;
}

// The fonts of sheet_fonts: the title's and the counts', then each grid's
// in the order of the grid styles.
constexpr int title_font = 0;
constexpr int counts_font = 1;
// These must stay in the order of sheet_style without a gap, because grid_font finds a font by its
// distance from heading.
constexpr sheet_style grid_styles[] = {sheet_style::heading, sheet_style::label,
                                       sheet_style::pairs, sheet_style::boards};

// Two fonts of the title line come first, then four of each grid: the grid by table has 2 to 5,
// the grid by pair 6 to 9. The pairs style of the grid by pair is therefore 6 + 2 = 8.
int grid_font(const sheet_grid& grid, sheet_style style) {
    int first = grid.kind == sheet_grid_kind::by_table ? 2 : 6;
    return first + static_cast<int>(style) - static_cast<int>(sheet_style::heading);
}

double least_digit_height(sheet_style style) {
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

// The texts of the title line, on every page.
void add_title_line(std::vector<sheet_text>& texts, const movement_sheet& sheet, int page) {
    // Both texts share one baseline, but a sheet_text is placed by the middle of its digits, so
    // half of each text's own digit height comes off: 17 - 2.25 = 14.75 for the title and 17 - 1.5
    // = 15.5 for the counts.
    const double title_middle = sheet_margin + title_baseline_drop - title_digit_height / 2;
    const double counts_middle = sheet_margin + title_baseline_drop - counts_digit_height / 2;
    texts.push_back({title_font, sheet_align::left, sheet_margin, title_middle,
                     sheet.english ? "Movement" : "Bewegungsplan"});
    texts.push_back({counts_font, sheet_align::left, sheet_margin + counts_indent, counts_middle,
                     sheet_counts_text(sheet)});
    std::string label = sheet_page_label(sheet, page);
    if (!label.empty()) {
        texts.push_back({counts_font, sheet_align::right, sheet.page_width - sheet_margin,
                         counts_middle, label});
    }
}

// The words of a grid's corner: the columns' at the top right, the rows' at
// the bottom left.
const char* column_word(const movement_sheet& sheet, const sheet_grid& grid) {
    if (grid.kind == sheet_grid_kind::by_table) {
        return sheet.english ? "Table" : "Tisch";
    }
    return sheet.english ? "Round" : "Runde";
}

const char* row_word(const movement_sheet& sheet, const sheet_grid& grid) {
    if (grid.kind == sheet_grid_kind::by_table) {
        return sheet.english ? "Round" : "Runde";
    }
    return sheet.english ? "Pair" : "Paar";
}

// The two texts of the cell of row r and column c, empty where it has none;
// a text alone stands in the middle of the row.
struct cell_texts {
    std::string upper;
    std::string lower;
};

// The meaning of r and c depends on the grid: round and table in the grid by table, pair and round
// in the grid by pair. Both are numbers of the whole grid, not places on the page.
cell_texts texts_of_cell(const movement_sheet& sheet, const sheet_grid& grid, int r, int c) {
    if (grid.kind == sheet_grid_kind::by_table) {
        const sheet_cell& cell = sheet_cell_at(sheet, r, c);
        return {sheet_pairs_text(cell), sheet_boards_text(sheet, cell)};
    }
    const sheet_seat& seat = sheet_seat_at(sheet, r, c);
    return {sheet_table_text(seat), sheet_direction_text(sheet, seat)};
}

// Lays out the pages of a sheet whose cells are all set: each grid's least
// cell width, the orientation, each grid's pages and size.
void lay_out_sheet(movement_sheet& sheet) {
    sheet.by_table.kind = sheet_grid_kind::by_table;
    sheet.by_table.columns = sheet.columns;
    sheet.by_table.rows = sheet.rounds;
    // The least widths depend on the texts alone, so they are set once, before the two
    // orientations are tried. The padding counts twice, for the rules at either side.
    sheet.by_table.least_cell_width = widest_table_cell_text(sheet) + 2 * cell_padding;
    sheet.by_pair.kind = sheet_grid_kind::by_pair;
    sheet.by_pair.columns = sheet.rounds;
    sheet.by_pair.rows = sheet.pairs;
    sheet.by_pair.least_cell_width = widest_pair_cell_text(sheet) + 2 * cell_padding;
    const double short_side = sheet.letter ? letter_short_side : a4_short_side;
    const double long_side = sheet.letter ? letter_long_side : a4_long_side;
    movement_sheet best = sheet;
    for (bool landscape : {false, true}) {
        movement_sheet laid = sheet;
        laid.landscape = landscape;
        laid.page_width = landscape ? long_side : short_side;
        laid.page_height = landscape ? short_side : long_side;
        lay_out_grid(laid.by_table, laid.page_width, laid.page_height);
        lay_out_grid(laid.by_pair, laid.page_width, laid.page_height);
        laid.pages = static_cast<std::int16_t>(laid.by_table.pages + laid.by_pair.pages);
        // Portrait is tried first and taken unconditionally, since best has no pages yet to
        // compare with. Landscape must then need fewer pages, or as many at a larger sum of
        // scales; on a full tie portrait stays.
        if (!landscape || laid.pages < best.pages ||
            (laid.pages == best.pages &&
             laid.by_table.scale + laid.by_pair.scale > best.by_table.scale + best.by_pair.scale)) {
            best = std::move(laid);
        }
    }
    sheet = std::move(best);
}

}  // namespace

movement_sheet make_movement_sheet(const card_deck& deck, const settings& options) {
    const chart& movement = *deck.movement;
    movement_sheet sheet;
    sheet.pairs = real_pair_count(movement);
    sheet.rounds = movement.rounds;
    sheet.columns = static_cast<std::int16_t>(movement.tables + (deck.extra_pair != 0 ? 1 : 0));
    sheet.tables_in_play = tables_in_play(deck);
    // 0 means that no number of boards was asked for, and the sheet keeps its default of
    // standard_boards_a_round.
    if (deck.boards_a_round != 0) {
        sheet.boards_a_round = deck.boards_a_round;
    }
    sheet.english = options.english;
    sheet.letter = options.letter;
    // The new cells start out as empty, which is what a table without a game in a round keeps.
    sheet.cells.resize(static_cast<std::size_t>(sheet.rounds) * sheet.columns);
    fill_games(sheet, movement);
    // Pauses are marked before the extra-table games move, so that a game against the sit-out pair
    // is no longer taken for one to move.
    mark_pauses(sheet, movement);
    if (deck.extra_pair != 0) {
        move_extra_table_games(sheet, deck.extra_pair, movement.tables);
    }
    sheet.seats.resize(static_cast<std::size_t>(sheet.pairs) * sheet.rounds);
    fill_seats(sheet, deck);
    // Has to come last: it measures the texts of every cell and seat.
    lay_out_sheet(sheet);
    return sheet;
}

const sheet_cell& sheet_cell_at(const movement_sheet& sheet, int r, int t) {
    return sheet.cells[static_cast<std::size_t>((r - 1) * sheet.columns + (t - 1))];
}

const sheet_seat& sheet_seat_at(const movement_sheet& sheet, int p, int r) {
    return sheet.seats[static_cast<std::size_t>((p - 1) * sheet.rounds + (r - 1))];
}

// Multiplying before dividing spreads the remainder: 13 columns in 2 bands start at 1 and 7, with
// 14 as the end, giving bands of 6 and 7 columns. Dividing first would end the last band at column
// 12 and lose one.
int first_column_of_band(const sheet_grid& grid, int band) {
    return band * grid.columns / grid.column_bands + 1;
}

int first_row_of_band(const sheet_grid& grid, int band) {
    return band * grid.rows / grid.row_bands + 1;
}

// The pages of the grid by pair follow those of the grid by table and are numbered from 1 again
// within their own grid. The page must lie between 1 and sheet.pages; nothing here checks it.
sheet_page sheet_page_at(const movement_sheet& sheet, int page) {
    if (page <= sheet.by_table.pages) {
        return grid_page(sheet.by_table, page);
    }
    return grid_page(sheet.by_pair, page - sheet.by_table.pages);
}

// cell_width already includes the scale, while round_column_width is the least size and still
// needs it. With i equal to the page's number of columns this is the right edge of the grid, as
// sheet_page_rules uses it.
double sheet_column_left(const sheet_grid& grid, int i) {
    return sheet_margin + round_column_width * grid.scale + i * grid.cell_width;
}

// The title band does not grow with a grid's scale, so both grids start at the same height.
double sheet_grid_top() {
    return sheet_margin + title_band_height;
}

// With i equal to the page's number of rows this is the foot of the grid.
double sheet_row_top(const sheet_grid& grid, int i) {
    return sheet_grid_top() + (heading_row_height + i * sheet_row_height) * grid.scale;
}

std::string sheet_pairs_text(const sheet_cell& cell) {
    switch (cell.kind) {
        case sheet_cell_kind::game:
            return range_text(cell.north_south, cell.east_west);
        case sheet_cell_kind::pause:
            // mark_pauses has put the real pair into north_south, whichever side it had in the
            // chart.
            return std::to_string(cell.north_south);
        case sheet_cell_kind::empty:
            break;
    }
    return "";
}

std::string sheet_boards_text(const movement_sheet& sheet, const sheet_cell& cell) {
    switch (cell.kind) {
        case sheet_cell_kind::game: {
            const board_range boards = boards_of_set(cell.board_set, sheet.boards_a_round);
            // A set of one board gives "7" rather than "7-7".
            return boards.first == boards.last ? std::to_string(boards.first)
                                               : range_text(boards.first, boards.last);
        }
        case sheet_cell_kind::pause:
            return pause_word(sheet);
        case sheet_cell_kind::empty:
            break;
    }
    return "";
}

std::string sheet_table_text(const sheet_seat& seat) {
    return seat.kind == sheet_seat_kind::seat ? std::to_string(seat.table) : "";
}

std::string sheet_direction_text(const movement_sheet& sheet, const sheet_seat& seat) {
    switch (seat.kind) {
        case sheet_seat_kind::seat:
            return seat.north_south ? "NS" : sheet.english ? "EW" : "OW";
        case sheet_seat_kind::pause:
            return pause_word(sheet);
        case sheet_seat_kind::empty:
            break;
    }
    return "";
}

std::string sheet_counts_text(const movement_sheet& sheet) {
    auto counted = [](int count, const char* one, const char* more) {
        return std::to_string(count) + " " + (count == 1 ? one : more);
    };
    if (sheet.english) {
        return counted(sheet.pairs, "pair", "pairs") + ", " +
               counted(sheet.tables_in_play, "table", "tables") + ", " +
               counted(sheet.rounds, "round", "rounds");
    }
    return counted(sheet.pairs, "Paar", "Paare") + ", " +
           counted(sheet.tables_in_play, "Tisch", "Tische") + ", " +
           counted(sheet.rounds, "Runde", "Runden");
}

std::string sheet_page_label(const movement_sheet& sheet, int page) {
    if (sheet.pages <= 1) {
        return "";
    }
    return (sheet.english ? "Page " : "Seite ") + std::to_string(page) + "/" +
           std::to_string(sheet.pages);
}

bool is_bold(sheet_style style) {
    return style == sheet_style::title || style == sheet_style::heading ||
           style == sheet_style::pairs;
}

// The order is the one grid_font counts on: title, counts, then grid_styles for the grid by table
// and again for the grid by pair, ten fonts in all. The first two keep their size; the others grow
// with their grid.
std::vector<sheet_font> sheet_fonts(const movement_sheet& sheet) {
    std::vector<sheet_font> fonts = {{sheet_style::title, title_digit_height},
                                     {sheet_style::counts, counts_digit_height}};
    for (const sheet_grid* grid : {&sheet.by_table, &sheet.by_pair}) {
        for (sheet_style style : grid_styles) {
            fonts.push_back({style, least_digit_height(style) * grid->scale});
        }
    }
    return fonts;
}

std::vector<sheet_text> sheet_page_texts(const movement_sheet& sheet, int page) {
    const sheet_page part = sheet_page_at(sheet, page);
    const sheet_grid& grid = *part.grid;
    // Offsets inside the grid are given at the least size and need this factor; the margin and the
    // grid's top do not.
    const double s = grid.scale;
    std::vector<sheet_text> texts;
    add_title_line(texts, sheet, page);
    const double top = sheet_grid_top();
    const double corner_right = sheet_margin + round_column_width * s;
    texts.push_back({grid_font(grid, sheet_style::label), sheet_align::right,
                     corner_right - cell_padding * s, top + table_label_middle_drop * s,
                     column_word(sheet, grid)});
    texts.push_back({grid_font(grid, sheet_style::label), sheet_align::left,
                     sheet_margin + cell_padding * s, top + round_label_middle_drop * s,
                     row_word(sheet, grid)});
    for (int c = part.first_column; c <= part.last_column; ++c) {
        // The number shown is that of the whole grid, but the position counts from the page's
        // first column: on a page starting at column 7, column 7 stands at place 0.
        double middle = sheet_column_left(grid, c - part.first_column) + grid.cell_width / 2;
        texts.push_back({grid_font(grid, sheet_style::heading), sheet_align::centre, middle,
                         top + table_middle_drop * s, std::to_string(c)});
    }
    for (int r = part.first_row; r <= part.last_row; ++r) {
        double row = sheet_row_top(grid, r - part.first_row);
        texts.push_back({grid_font(grid, sheet_style::heading), sheet_align::centre,
                         sheet_margin + round_column_width * s / 2, row + round_middle_drop * s,
                         std::to_string(r)});
        for (int c = part.first_column; c <= part.last_column; ++c) {
            const cell_texts cell = texts_of_cell(sheet, grid, r, c);
            double middle = sheet_column_left(grid, c - part.first_column) + grid.cell_width / 2;
            if (!cell.upper.empty()) {
                texts.push_back({grid_font(grid, sheet_style::pairs), sheet_align::centre, middle,
                                 row + pair_middle_drop * s, cell.upper});
            }
            if (!cell.lower.empty()) {
                // A lower text without an upper one is the pause in the grid by pair, and it goes
                // halfway down the row, at 5 instead of 7.2. A pause in the grid by table has its
                // pair above it and keeps the lower place.
                double drop = cell.upper.empty() ? round_middle_drop : board_middle_drop;
                texts.push_back({grid_font(grid, sheet_style::boards), sheet_align::centre, middle,
                                 row + drop * s, cell.lower});
            }
        }
    }
    return texts;
}

std::vector<sheet_rule> sheet_page_rules(const movement_sheet& sheet, int page) {
    const sheet_page part = sheet_page_at(sheet, page);
    const sheet_grid& grid = *part.grid;
    const int columns = part.last_column - part.first_column + 1;
    const int rows = part.last_row - part.first_row + 1;
    const double left = sheet_margin;
    // One past the last column, which is the right outline; bottom below is found in the same way.
    const double right = sheet_column_left(grid, columns);
    const double top = sheet_grid_top();
    const double bottom = sheet_row_top(grid, rows);
    std::vector<sheet_rule> rules = {{left, top, right, top}};
    // The top outline is already in the list, so i = 0 is the rule under the heading row and i =
    // rows the bottom outline.
    for (int i = 0; i <= rows; ++i) {
        rules.push_back({left, sheet_row_top(grid, i), right, sheet_row_top(grid, i)});
    }
    rules.push_back({left, top, left, bottom});
    // In the same way i = 0 is the rule to the right of the row numbers and i = columns the right
    // outline. The left outline was added just before.
    for (int i = 0; i <= columns; ++i) {
        rules.push_back({sheet_column_left(grid, i), top, sheet_column_left(grid, i), bottom});
    }
    return rules;
}

void write_sheet_file(const settings& options, const card_deck& deck, const char* extension,
                      void (*write_document)(std::FILE* out, const settings& options,
                                             const movement_sheet& sheet)) {
    // The sheet is complete before the file is opened, so write_document has nothing left to
    // compute but its format.
    const movement_sheet sheet = make_movement_sheet(deck, options);
    // The name goes by deck.tables, not by the tables_in_play that the title line shows, and the
    // two can differ when a pair sits out.
    replacement_file file = open_card_file(sheet_file_name(deck.tables, sheet.rounds, extension));
    write_document(file.stream, options, sheet);
    // Must follow the whole document, as closing is what completes the replacement file;
    // write_document therefore leaves the stream open.
    close_card_file(file);
}
