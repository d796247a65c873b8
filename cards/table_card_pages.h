// The table cards as large frames, two to an A4 page (print_page.h), for
// pdfcards: each a table card (table_cards.h) of its own frame, titled
// "Tischkarte" and "Tisch 7", with a row a round: the round, the
// North-South and the East-West pair, the boards (at two and, up to 11 board
// sets, at three boards a round, or the one column of "-aN"), where they come
// from ("von Tisch": the table that played them in the round before, or
// "Ablage") and where they go next ("an Tisch"), all 4.2 mm tall; "frei"
// where the table is empty. A card of more rounds than a frame holds goes on
// in the next frames, its rounds shared evenly, each frame titled with its
// part, "Teil 1/2". In English "Table card", "Table 7", "from table", "to
// table", "Stand", "free" and "Part 1/2". The page is A4, Letter or not.
#pragma once

#include <vector>

#include "guide_cards.h"
#include "print_page.h"
#include "table_cards.h"

// The rounds a frame holds, the bands below the frame's top: the title line,
// the part's line, the grid's top, its heading row, and a row a round.
constexpr int table_frame_rows = 14;
constexpr double table_frame_title_middle = 9;
constexpr double table_frame_label_middle = 19;
constexpr double table_frame_grid_top = 25;
constexpr double table_frame_heading_height = 8;
constexpr double table_frame_row_height = 6.8;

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
// its boards a round and its three-board column, in German or English.
std::vector<print_page> lay_out_table_card_frames(const card_deck& deck, bool english);

// Writes the table cards of the deck's movement, made once, into the file
// name through write_document (write_print_file), titled title.
void write_table_card_frame_file(const card_deck& deck, bool english, const std::string& name,
                                 const std::string& title, print_document_writer write_document);
