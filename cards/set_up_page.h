// The set-up page: before the first round, which board set goes to which
// table and which wait on the stand. Under the title, "Aufbau vor der ersten
// Runde", two sections: "An die Tische", a row a table with the table, its
// set and the set's boards ("frei" for a table empty in the first round),
// and "Auf die Ablage", a row a set with the set and its boards. The rows of
// a section stand in three blocks across, each under its column headings
// and read top to bottom: on a page the first block holds the first rows,
// the second the next, the third the rest (7 tables: 1-3, 4-6 and 7). A
// section that does not fit on a page goes on on the next, which repeats
// the title and the headings. In English "Set-up before the first round",
// "To the tables", "To the stand", "Table", "Set", "Boards", "free" and
// "Page 1/2". The blocks stand centred across A4 or Letter, their lines
// from 10 mm below its top down to where pdfcards' table cards end
// (table_card_pages.h), and under them on every page its notes, 8 mm clear
// of the foot.
#pragma once

#include <string>
#include <vector>

#include "guide_cards.h"
#include "print_page.h"
#include "print_words.h"
#include "set_up.h"

// The blocks across a page, their width and the gap between two, the row
// height, and the top of the first line of a page under its title.
constexpr int set_up_blocks = 3;
constexpr double set_up_block_width = 60;
constexpr double set_up_block_gap = 5;
constexpr double set_up_row_height = 7;
constexpr double set_up_title_middle = print_margin + 5;
constexpr double set_up_lines_top = print_margin + 14;

// The rows of each block on a page with room for `lines` lines of rows
// under the headings, of `rows` rows still to place: the page holds as many
// as three blocks of that many lines take, each block as many as the
// page's rows shared over three blocks need, the last block the rest; a
// block with none is left out (7 rows on a page of 20 lines: 3, 3 and 1).
std::vector<int> set_up_block_rows(int rows, int lines);

// The pages of the set-up on the paper in the words, the boards numbered
// with boards_a_round boards to a set, the notes under every page.
std::vector<print_page> lay_out_set_up(const set_up& first, int boards_a_round,
                                       const print_paper& paper, const print_words& words,
                                       const std::vector<std::string>& notes);

// Writes the set-up of the deck's movement, made from its table cards, with
// the boards of the deck's boards a round (two without "-aN"), on the
// options' paper in their language with the movement's note
// (movement_note) under every page, into set_up_file_name's file with the
// extension, through write_document (write_print_file), titled title (none:
// the file's name).
void write_set_up_file(const settings& options, const card_deck& deck, const char* extension,
                       print_document_writer write_document, const std::string& title = "");
