// The set-up page: before the first round, which board set goes to which
// table and which wait on the stand. Under the title, "Aufbau vor der ersten
// Runde", two sections: "An die Tische", a row a table with the table, its
// set and the set's boards ("frei" for a table empty in the first round),
// and "Auf die Ablage", a row a set with the set and its boards. The rows of
// a section stand three across, in reading order, under the column headings
// of each of the three blocks; a section that does not fit on a page goes on
// on the next, which repeats the title and the headings.
#pragma once

#include <vector>

#include "guide_cards.h"
#include "print_page.h"
#include "set_up.h"

// The blocks across a page, their width and the gap between two, the row
// height, and the top of the first line of a page under its title.
constexpr int set_up_blocks = 3;
constexpr double set_up_block_width = 60;
constexpr double set_up_block_gap = 5;
constexpr double set_up_row_height = 7;
constexpr double set_up_title_middle = print_margin + 5;
constexpr double set_up_lines_top = print_margin + 14;

// The pages of the set-up, the boards numbered with boards_a_round boards to
// a set.
std::vector<print_page> lay_out_set_up(const set_up& first, int boards_a_round);

// Writes the set-up of the deck's movement, made from its table cards, with
// the boards of the deck's boards a round (two without "-aN"), into
// set_up_file_name's file with the extension, through write_document
// (write_print_file).
void write_set_up_file(const card_deck& deck, const char* extension,
                       print_document_writer write_document);
