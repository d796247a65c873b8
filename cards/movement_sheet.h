// The director's movement sheet, which the card programs write with "-m": the
// whole movement as one table for the wall, a row a round and a column a
// table. Each cell holds the two pairs that play there, "NS-EW", over the
// boards of the table's board set as the guide cards number them for two
// boards a round (set k is boards 2k - 1 to 2k, "1-2"). In an odd field the
// table at which a pair meets the sit-out pair shows that pair over "Pause".
// With an extra-table pair its games stand in one more column, the extra
// table, and the table they came from stays blank in those rounds.
//
// The sheet goes on A4 pages, as many as it needs. A page holds as many table
// columns as its width takes at the cell width of the widest cell text, and
// as many rounds as its height takes; the pages are landscape when the tables
// do not all fit across a portrait page, which a landscape page fits more of.
// Pages run first across the tables and then down the rounds: the pages of
// rounds 1 to n, table after table, then those of the next rounds. Every page
// repeats the title line, the table numbers over its columns and the round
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

#include "card_deck.h"

// The A4 page and the margin kept free on every side.
constexpr double a4_short_side = 210;
constexpr double a4_long_side = 297;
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

// The grid: the heading row of table numbers over the cells, the column of
// round numbers at their left, and a row a round.
constexpr double heading_row_height = 9;
constexpr double round_column_width = 14;
constexpr double sheet_row_height = 10;

// The sizes of the grid's texts. Every digit on the sheet is at least 2 mm
// tall.
constexpr double heading_digit_height = 2.8;  // the table and the round numbers
constexpr double label_digit_height = 2.2;    // "Tisch" and "Runde" in the corner
constexpr double pair_digit_height = 2.8;     // "14-13"
constexpr double board_digit_height = 2.3;    // "1-2", "Pause"

// The middles of the texts below the top of their row: the pairs over the
// boards, the round number halfway down; the table numbers halfway down the
// heading row, and in the corner "Tisch" at the top right over "Runde" at the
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

// The widths of texts against their digit height, wide enough for the fonts
// of every format: a digit (Helvetica's advance 0.556 of a size whose digits
// are 0.72 of it tall, cmssbx10's 0.55 of 0.694), the hyphen between two
// numbers, and the word "Pause".
constexpr double digit_advance = 0.8;
constexpr double hyphen_advance = 0.55;
constexpr double pause_advance = 4.0;

// What stands in a cell.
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

struct movement_sheet {
    std::int16_t pairs = 0;  // the real pairs
    std::int16_t rounds = 0;
    std::int16_t columns = 0;       // the movement's tables, and the extra table
    std::vector<sheet_cell> cells;  // round r, table t at (r - 1) x columns + (t - 1)

    // The pages.
    bool landscape = false;
    double page_width = a4_short_side;
    double page_height = a4_long_side;
    double cell_width = 0;
    std::int16_t tables_per_page = 0;
    std::int16_t rounds_per_page = 0;
    std::int16_t table_bands = 0;  // the pages across the tables
    std::int16_t round_bands = 0;  // the pages down the rounds
    std::int16_t pages = 0;
};

// The part of the sheet that a page shows.
struct sheet_page {
    int first_round;
    int last_round;
    int first_table;
    int last_table;
};

// The sheet of the deck's movement: its cells, and its pages laid out for the
// widest of their texts.
movement_sheet make_movement_sheet(const card_deck& deck);

// The cell of round r (from 1) and table t (from 1).
const sheet_cell& sheet_cell_at(const movement_sheet& sheet, int r, int t);

// The rounds and tables of page k (from 1).
sheet_page sheet_page_at(const movement_sheet& sheet, int page);

// Where the grid's parts stand on every page: the left edge of the column
// of the page's i-th table (from 0), the grid's top, and the top of the
// page's i-th round row (from 0).
double sheet_column_left(const movement_sheet& sheet, int i);
double sheet_grid_top();
double sheet_row_top(int i);

// How a text of the sheet looks: each format sets it in a font of its own
// whose digits are as tall as sheet_digit_height gives.
enum class sheet_style : std::int8_t {
    title,    // bold
    counts,   // regular: the counts and the page's number
    heading,  // bold: the table and the round numbers
    label,    // regular: "Tisch" and "Runde"
    pairs,    // bold
    boards,   // regular: the boards and "Pause"
};

// Every style, in the order of their values: a table indexed by a style's
// value has an entry for each.
constexpr sheet_style sheet_styles[] = {sheet_style::title,   sheet_style::counts,
                                        sheet_style::heading, sheet_style::label,
                                        sheet_style::pairs,   sheet_style::boards};

double sheet_digit_height(sheet_style style);
bool is_bold(sheet_style style);

enum class sheet_align : std::int8_t { left, centre, right };

// A text of a page: x is where it starts, its middle or its end, and middle
// is the height of the middle of its digits, in millimetres from the page's
// top.
struct sheet_text {
    sheet_style style;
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
// table and the round numbers, the cells' texts (empty ones left out), and
// the rules of the grid: its outline, a rule under the heading row, right of
// the round column, between every two rows and every two columns.
std::vector<sheet_text> sheet_page_texts(const movement_sheet& sheet, int page);
std::vector<sheet_rule> sheet_page_rules(const movement_sheet& sheet, int page);

// The texts of a cell: the pairs over the boards, "14-13" over "1-2", the
// pair that sits out over "Pause", nothing in an empty cell.
std::string sheet_pairs_text(const sheet_cell& cell);
std::string sheet_boards_text(const sheet_cell& cell);

// The counts after the title: "14 Paare, 7 Tische, 13 Runden", the tables as
// the sheet's columns.
std::string sheet_counts_text(const movement_sheet& sheet);

// "Seite k/n" on a sheet of several pages; empty on a sheet of one.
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
