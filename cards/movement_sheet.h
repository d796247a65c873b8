// The director's movement sheet, which the card programs write with "-m": the
// whole movement for the wall, in two grids. The grid by table has a row a
// round and a column a table; each cell holds the two pairs that play there,
// "NS-EW", over the boards of the table's board set as the guide cards number
// them for two boards a round (set k is boards 2k - 1 to 2k, "1-2"), or for
// N with "-aN" (set k is boards (k - 1) x N + 1 to k x N, "7-9", "7" for
// one board a round). In an
// odd field the table at which a pair meets the sit-out pair shows that pair
// over "Pause". With an extra-table pair its games stand in one more column,
// the extra table, and the table they came from stays blank in those rounds.
// The grid by pair has a row a real pair and a column a round, so that a
// player finds the next table at a glance: each cell holds the table as the
// pair's guide card shows it over the pair's direction, "NS" or "OW", or
// "Pause" in the round the pair sits out.
// With "-e" (texcards: "-E") every word is English.
//
// The sheet goes on A4 pages (US Letter with "-l"), all of one orientation,
// the pages of the grid by table first, then those of the grid by pair. A
// grid's columns and rows are shared evenly over as few pages as hold them
// at the least size (the sizes below), so that no two pages of a grid differ
// by more than one column or one row; the grid then takes the largest size,
// up to most_sheet_scale times the least, at which a page holds its share.
// The orientation is the one that needs fewer pages, and of two that need
// as many the one at which the two grids' sizes add up to more. A grid's
// pages run first across its columns and then down its rows. Every page
// repeats the title line, the column numbers over its columns and the row
// numbers beside its rows.
//
// All geometry is in millimetres from the top left corner of the page, down
// and to the right; each format turns it into its own coordinates. The text
// sizes are given as the height of their digits, which each format turns into
// a size of its own fonts.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "boards.h"
#include "card_deck.h"

// The A4 page and US Letter, and the margin kept free on every side.
constexpr double a4_short_side = 210;
constexpr double a4_long_side = 297;
constexpr double letter_short_side = 215.9;
constexpr double letter_long_side = 279.4;
constexpr double sheet_margin = 10;

// The title line: "Bewegungsplan", the counts after it, the page's number at
// the right; its baseline below the top margin, and the band it takes above
// the grid.
constexpr double title_baseline_drop = 7;
constexpr double title_band_height = 14;
constexpr double title_digit_height = 4.5;  // "Bewegungsplan"
constexpr double counts_digit_height = 3;   // "14 Paare, 7 Tische, 13 Runden", "Seite 1/2"
// The counts start this far right of the title's start, clear of the title
// in the fonts of every format (47.9 mm in Helvetica-Bold).
constexpr double counts_indent = 55;

// The grid at its least size: the heading row of column numbers over the
// cells, the column of row numbers at their left, and the rows.
constexpr double heading_row_height = 9;
constexpr double round_column_width = 14;
constexpr double sheet_row_height = 10;

// The sizes of the grid's texts at its least size. Every digit on the sheet
// is at least 2 mm tall.
constexpr double heading_digit_height = 2.8;  // the column and the row numbers
constexpr double label_digit_height = 2.2;    // "Tisch" and "Runde" in the corner
constexpr double pair_digit_height = 2.8;     // "14-13", a pair's table
constexpr double board_digit_height = 2.3;    // "1-2", "NS", "Pause"

// The middles of the texts below the top of their row: the upper text over
// the lower, the row number halfway down, a cell's only text ("Pause" in the
// grid by pair) too; the column numbers halfway down the heading row, and in
// the corner the columns' word at the top right over the rows' word at the
// bottom left.
constexpr double pair_middle_drop = 3.4;
constexpr double board_middle_drop = 7.2;
constexpr double round_middle_drop = sheet_row_height / 2;
constexpr double table_middle_drop = heading_row_height / 2;
constexpr double table_label_middle_drop = 2.6;
constexpr double round_label_middle_drop = 6.4;

// The room kept between a cell's text and the rules at either side, and
// between a corner label and the grid's outline.
constexpr double cell_padding = 1.5;

// The most a grid grows beyond its least size, so that a short movement
// stays a table rather than a poster (8.4 mm digits).
constexpr double most_sheet_scale = 3;

// The widths of texts against their digit height, wide enough for the fonts
// of every format: a digit (Helvetica's advance 0.556 of a size whose digits
// are 0.72 of it tall, cmssbx10's 0.55 of 0.694), the hyphen between two
// numbers, the word for a pause ("Pause" 3.94 in Helvetica, 3.76 in cmss10;
// "Sit out" 3.94 and 4.37), and the direction of the widest letters ("OW"
// 2.39 in Helvetica, 2.0 in cmss10).
constexpr double digit_advance = 0.8;
constexpr double hyphen_advance = 0.55;
constexpr double pause_advance = 4.0;
constexpr double sit_out_advance = 4.5;
constexpr double direction_advance = 2.6;

// What stands in a cell of the grid by table.
enum class sheet_cell_kind : std::int8_t {
    empty,  // no pair plays here this round
    game,   // north_south plays east_west on board_set
    pause,  // north_south, a real pair, meets the sit-out pair and sits out
};

struct sheet_cell {
    sheet_cell_kind kind = sheet_cell_kind::empty;
    std::int16_t north_south = 0;
    std::int16_t east_west = 0;
    std::int16_t board_set = 0;
};

// What stands in a cell of the grid by pair.
enum class sheet_seat_kind : std::int8_t {
    empty,  // the movement seats the pair nowhere this round
    seat,   // the pair plays at table, North-South or East-West
    pause,  // the pair sits out
};

struct sheet_seat {
    sheet_seat_kind kind = sheet_seat_kind::empty;
    std::int16_t table = 0;
    bool north_south = false;
};

// The two grids of the sheet.
enum class sheet_grid_kind : std::int8_t { by_table, by_pair };

// How a grid goes on its pages: its size against the least, its cell width
// at that size, and its columns and rows shared over its pages.
struct sheet_grid {
    sheet_grid_kind kind = sheet_grid_kind::by_table;
    std::int16_t columns = 0;  // tables or rounds
    std::int16_t rows = 0;     // rounds or real pairs
    double least_cell_width = 0;
    double scale = 1;
    double cell_width = 0;  // least_cell_width x scale
    std::int16_t column_bands = 0;  // the pages across the columns
    std::int16_t row_bands = 0;     // the pages down the rows
    std::int16_t pages = 0;
};

struct movement_sheet {
    std::int16_t pairs = 0;  // the real pairs
    std::int16_t rounds = 0;
    std::int16_t columns = 0;         // by table: the movement's tables, and the extra table
    std::int16_t tables_in_play = 0;  // as the cards' header counts them
    std::int16_t boards_a_round = standard_boards_a_round;  // the boards of a board set
    bool english = false;
    std::vector<sheet_cell> cells;  // round r, table t at (r - 1) x columns + (t - 1)
    std::vector<sheet_seat> seats;  // pair p, round r at (p - 1) x rounds + (r - 1)

    // The pages.
    bool letter = false;
    bool landscape = false;
    double page_width = a4_short_side;
    double page_height = a4_long_side;
    sheet_grid by_table;
    sheet_grid by_pair;
    std::int16_t pages = 0;
};

// The part of a grid that a page shows.
struct sheet_page {
    const sheet_grid* grid;
    int first_row;
    int last_row;
    int first_column;
    int last_column;
};

// The sheet of the deck's movement: its cells, and its pages laid out for the
// widest of their texts, on the paper and in the language of the options.
movement_sheet make_movement_sheet(const card_deck& deck, const settings& options);

// The cell of round r (from 1) and table t (from 1), and pair p's (from 1)
// of round r.
const sheet_cell& sheet_cell_at(const movement_sheet& sheet, int r, int t);
const sheet_seat& sheet_seat_at(const movement_sheet& sheet, int p, int r);

// The first column (from 1) of column band i (from 0) of the grid, the first
// of band column_bands being one past its last column; the same for the rows.
int first_column_of_band(const sheet_grid& grid, int band);
int first_row_of_band(const sheet_grid& grid, int band);

// The grid and its columns and rows of page k (from 1).
sheet_page sheet_page_at(const movement_sheet& sheet, int page);

// Where the grid's parts stand on every page: the left edge of the column
// of the page's i-th column (from 0), the grid's top, and the top of the
// page's i-th row (from 0).
double sheet_column_left(const sheet_grid& grid, int i);
double sheet_grid_top();
double sheet_row_top(const sheet_grid& grid, int i);

// How a text of the sheet looks: each format sets it in a font of its own
// whose digits are as tall as the text's digit height.
enum class sheet_style : std::int8_t {
    title,    // bold
    counts,   // regular: the counts and the page's number
    heading,  // bold: the column and the row numbers
    label,    // regular: "Tisch" and "Runde"
    pairs,    // bold: the pairs, a pair's table
    boards,   // regular: the boards, the direction and "Pause"
};

bool is_bold(sheet_style style);

// A font of the sheet: a style at a digit height in millimetres.
struct sheet_font {
    sheet_style style;
    double digit_height;
};

// Every font of the sheet, each once: the title's, the counts', and the four
// grid styles' of each grid at its size. A text names its font by its place
// in this list.
std::vector<sheet_font> sheet_fonts(const movement_sheet& sheet);

enum class sheet_align : std::int8_t { left, centre, right };

// A text of a page: x is where it starts, its middle or its end, and middle
// is the height of the middle of its digits, in millimetres from the page's
// top.
struct sheet_text {
    int font;  // in sheet_fonts
    sheet_align align;
    double x;
    double middle;
    std::string text;
};

// A rule of the grid, from one point to another.
struct sheet_rule {
    double x1;
    double y1;
    double x2;
    double y2;
};

// Everything page k (from 1) shows: the title line, the corner labels, the
// column and the row numbers, the cells' texts (empty ones left out), and
// the rules of the grid: its outline, a rule under the heading row, right of
// the row numbers' column, between every two rows and every two columns.
std::vector<sheet_text> sheet_page_texts(const movement_sheet& sheet, int page);
std::vector<sheet_rule> sheet_page_rules(const movement_sheet& sheet, int page);

// The texts of a cell of the grid by table: the pairs over the boards,
// "14-13" over "1-2" ("7-9" or "7" with "-aN"), the pair that sits out over "Pause", nothing in an
// empty cell.
std::string sheet_pairs_text(const sheet_cell& cell);
std::string sheet_boards_text(const movement_sheet& sheet, const sheet_cell& cell);

// The texts of a cell of the grid by pair: the table over the direction,
// "7" over "NS" or "OW" ("EW" in English), nothing over "Pause" ("Sit
// out"), nothing in an empty cell.
std::string sheet_table_text(const sheet_seat& seat);
std::string sheet_direction_text(const movement_sheet& sheet, const sheet_seat& seat);

// The counts after the title: "14 Paare, 7 Tische, 13 Runden" ("14 pairs, 7
// tables, 13 rounds"), the tables as the cards' header counts them.
std::string sheet_counts_text(const movement_sheet& sheet);

// "Seite k/n" ("Page k/n") on a sheet of several pages; empty on a sheet of
// one.
std::string sheet_page_label(const movement_sheet& sheet, int page);

// Writes the deck's movement sheet, all its pages, into one file,
// sheet_file_name's with the extension, through write_document, which writes
// the whole document to the stream it is given. The file is a replacement
// file, as every card file: it takes the name only once complete. Ends the
// program with "Unable to write to file '<name>'" when it cannot be opened or
// written.
void write_sheet_file(const settings& options, const card_deck& deck, const char* extension,
                      void (*write_document)(std::FILE* out, const settings& options,
                                             const movement_sheet& sheet));
