// The table cards as large frames, two to a page (print_page.h), for
// pdfcards: each a table card (table_cards.h) of its own frame, titled
// "Tischkarte" and "Tisch 7", with a row a round: the round, the
// North-South and the East-West pair, the boards (at two and, up to 11 board
// sets, at three boards a round, or the one column of "-aN"), where they come
// from ("von Tisch": the table that played them in the round before, or
// "Ablage") and where they go next ("an Tisch"), all 4.2 mm tall; "frei"
// where the table is empty. A card of more rounds than a frame holds goes on
// in the next frames, its rounds shared evenly, each frame titled with its
// part, "Teil 1/2". In English "Table card", "Table 7", "from table", "to
// table", "Stand", "free" and "Part 1/2". Every page has the cut marks of
// print_page.h and, under the frames, the notes it is given: the frames and
// the notes stand 8 mm from the top and the foot of A4 or US Letter ("-l"),
// so that on A4 with one note line each frame is 132.4 mm tall (from 8 and
// 150.4 mm down), on Letter 123.6 mm (from 8 and 141.6 mm), 10 mm and 12.95
// mm from the sides.
#pragma once

#include <string>
#include <vector>

#include "guide_cards.h"
#include "print_page.h"
#include "table_cards.h"

// The rounds a frame holds, the bands below the frame's top: the title line,
// the part's line, the grid's top, its heading row, and a row a round, 6.8
// mm or less where the frame is too short for 14 such rows and
// table_frame_foot_room below them (on Letter 6.29 mm, the digits of the rows
// then 2/3 of a row).
constexpr int table_frame_rows = 14;
constexpr double table_frame_title_middle = 9;
constexpr double table_frame_label_middle = 19;
constexpr double table_frame_grid_top = 25;
constexpr double table_frame_heading_height = 8;
constexpr double table_frame_row_height = 6.8;
constexpr double table_frame_foot_room = 2.5;
constexpr double table_frame_margin = 8;
double table_frame_row_height_in(const frame_places& places);

// Where the frames stand on the paper with lines of notes under them.
frame_places table_frame_places(const print_paper& paper, int notes);

// One frame: part `part` of `parts` of a table card, with its rounds first
// to last.
struct table_card_frame {
    const table_card* card;
    int part;
    int parts;
    int first_round;
    int last_round;
};

// Every table card's frames in table order, its rounds shared evenly.
std::vector<table_card_frame> table_card_frames(const std::vector<table_card>& cards);

// The pages of the deck's table cards, which it holds (table_cards), with
// its boards a round and its three-board column, in German or English, on
// the paper, with the cut marks and the notes under the frames of every
// page.
std::vector<print_page> lay_out_table_card_frames(const card_deck& deck, bool english,
                                                  const print_paper& paper,
                                                  const std::vector<std::string>& notes);

// Writes the table cards of the deck's movement, made once, in the options'
// language on their paper with the notes, into the file name through
// write_document (write_print_file), titled title.
void write_table_card_frame_file(const settings& options, const card_deck& deck,
                                 const std::string& name, const std::string& title,
                                 const std::vector<std::string>& notes,
                                 print_document_writer write_document);
