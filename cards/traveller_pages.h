// The travellers' pages: two travellers to a page, one above the other,
// each in a frame of its own along which it is cut. A traveller's frame holds
// its title, "Laufzettel", the board, "Board 7", the dealer and the
// vulnerability, "Teiler: Süd" and "Gefahr: alle", and a grid of a row a
// game: the round, the table, the North-South and the East-West pair, and
// empty cells for the contract, the declarer ("von"), the tricks, the
// North-South and the East-West score and match points. A traveller of more
// games than a frame holds goes on in the next frames, its games shared
// evenly over them, each frame titled with its part, "Teil 1/2". In English
// "Traveller", "Dealer: South", "Vulnerable: All", "Part 1/2" and the
// headings of print_words.h. The frames stand as pdfcards' table cards'
// (table_card_pages.h), with their cut marks, and under them on every page
// the notes: with the movement's note, 8 mm from the top and, under the
// note, from the foot of A4 or Letter, 132.4 mm tall on A4 and 123.6 mm on
// Letter, where the rows are lower.
#pragma once

#include <string>
#include <vector>

#include "guide_cards.h"
#include "print_page.h"
#include "print_words.h"
#include "travellers.h"

// The rows of games a frame (print_page.h) holds.
constexpr int traveller_rows = 14;

// A frame's bands below its top: the title line and the dealer's line, the
// grid's top, its two heading rows, and the room below the grid's foot; the
// rows share the rest of the frame (6.5 mm each on A4, 5.87 mm on Letter).
constexpr double traveller_title_middle = 9;
constexpr double traveller_label_middle = 20;
constexpr double traveller_grid_top = 28;
constexpr double traveller_heading_height = 6;
constexpr double traveller_foot_room = 2.5;
double traveller_row_height(const frame_places& places);

// The grid's columns from the left margin, each a width: the round, the
// table, the pairs, the contract, the declarer, the tricks, the two scores
// and the two match points.
constexpr int traveller_columns = 11;
constexpr double traveller_column_widths[traveller_columns] = {16, 14, 14, 14, 28, 12,
                                                               14, 19, 19, 20, 20};

// One frame: part `part` of `parts` of a traveller, with the rows first_row
// to last_row (from 0) of its games.
struct traveller_frame {
    const traveller* slip;
    int part;
    int parts;
    int first_row;
    int last_row;
};

// Every traveller's frames in board order, its games shared evenly.
std::vector<traveller_frame> traveller_frames(const std::vector<traveller>& travellers);

// The pages of the travellers on the paper in the words, every page's
// frames drawn, with their cut marks and the notes under them.
std::vector<print_page> lay_out_travellers(const std::vector<traveller>& travellers,
                                           const print_paper& paper, const print_words& words,
                                           const std::vector<std::string>& notes);

// The boards a round of the deck's travellers: its "-aN", else
// standard_boards_a_round.
int traveller_boards_a_round(const card_deck& deck);

// Writes the travellers of the deck's movement, made from its table cards,
// on the options' paper ("-l") in their language ("-e", "-E") with the
// movement's note (movement_note) under every page, into
// traveller_file_name's file with the extension, through write_document
// (write_print_file), titled title (none: the file's name).
void write_traveller_file(const settings& options, const card_deck& deck, const char* extension,
                          print_document_writer write_document, const std::string& title = "");
