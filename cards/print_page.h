// A page of the director's prints beside the cards, the travellers, the
// set-up and pdfcards' table cards: its texts and its rules, laid out once in
// the card layer, which each format only spells. The page is A4 portrait, or
// US Letter with "-l"; all geometry is in millimetres from its top left
// corner, down and to the right, and a text's size is the height of its
// digits, which each format turns into a size of its own fonts.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The paper of a print: A4, or US Letter with "-l".
struct print_paper {
    double width;
    double height;
};
constexpr print_paper a4_paper = {210, 297};
constexpr print_paper letter_paper = {215.9, 279.4};
print_paper print_paper_of(bool letter);

// The margin every text and rule keeps from the paper's top and foot, and
// the width of every print's frames, grids and blocks, which stand centred
// across the paper: 10 mm from the sides of A4, 12.95 mm from those of
// Letter.
constexpr double print_margin = 10;
constexpr double print_width = 190;
double print_left(const print_paper& paper);

// The prints of frames cut from the page, the travellers and pdfcards'
// table cards: two frames of print_width to a page, one above the other,
// frame_gap between them.
constexpr int frames_per_page = 2;
constexpr double frame_gap = 10;
constexpr double frame_width = print_width;

// Where the frames of a page stand: their left edge, their height and the
// top of each. Centred across the paper; down, the two frames and
// notes_depth below them fill the paper but for margin at its top and foot
// (the travellers on A4: frames of 133.5 mm from 10 and 153.5 mm down; on
// Letter 124.7 mm from 10 and 144.7 mm).
struct frame_places {
    double left;
    double height;
    double tops[frames_per_page];
};
frame_places frame_places_on(const print_paper& paper, double margin, double notes_depth);

// How a text of a print looks.
enum class print_style : std::int8_t {
    title,    // bold: "Laufzettel", "Aufbau vor der ersten Runde"
    board,    // bold, large: "Board 7"
    section,  // bold: "An die Tische", "Auf die Ablage"
    label,    // regular: "Teiler: Süd", "Gefahr: alle", "Seite 1/2"
    heading,  // regular, small: the column headings
    number,   // regular: the numbers of a row
    large,    // regular, large: the numbers and words of a table card's rows
    note,     // regular, small: the note under a page's frames
};

// Every style, in the order of their values.
constexpr print_style print_styles[] = {print_style::title,   print_style::board,
                                        print_style::section, print_style::label,
                                        print_style::heading, print_style::number,
                                        print_style::large,   print_style::note};

// The digits' height of a style in millimetres: 2.6 mm at the least, and
// 4.2 mm on a table card's rows, which are to stand at least 4 mm tall; a
// note's 2.2 mm, as the notes under pdfcards' guide cards.
double print_digit_height(print_style style);
bool is_bold(print_style style);

enum class print_align : std::int8_t { left, centre, right };

// A text: x is where it starts, its middle or its end, and middle the height
// of the middle of its digits below the page's top. The text is in ISO 8859-1
// (the u with diaeresis is the byte 0xFC).
struct print_text {
    print_style style;
    print_align align;
    double x;
    double middle;
    std::string text;
};

// A rule from one point to another.
struct print_rule {
    double x1;
    double y1;
    double x2;
    double y2;
};

struct print_page {
    std::vector<print_text> texts;
    std::vector<print_rule> rules;
};

// The cut marks of a page of frames, as on pdfcards' pages of guide cards:
// short rules from cut_mark_gap to cut_mark_gap + cut_mark_length outside
// the frames, in the margins beside them continuing the top and the foot of
// every frame of the page, above the first and below the last continuing
// their sides.
constexpr double print_cut_mark_gap = 1;
constexpr double print_cut_mark_length = 2;
void add_cut_marks(print_page& page, const frame_places& places, int frames);

// The note lines under the frames of a page, each starting at the frames'
// left edge: the first baseline print_note_drop below the lower frame's
// foot, the next print_note_pitch below it; print_notes_depth(n) from the
// foot to the lowest descender of n lines.
constexpr double print_note_drop = 5.5;
constexpr double print_note_pitch = 3.3;
double print_notes_depth(int lines);
void add_notes(print_page& page, const frame_places& places, const std::vector<std::string>& notes);

// A print: its pages on its paper, and its title.
struct print_document {
    print_paper paper = a4_paper;
    std::string title;
    std::vector<print_page> pages;
};

// Writes the document into the file name through write_document, which
// writes the whole document to the stream it is given, titled with its title
// or, when that is empty, the file's name. The file is a replacement file,
// as every card file: it takes the name only once complete. Ends the program
// with "Unable to write to file '<name>'" when it cannot be opened or
// written.
using print_document_writer = void (*)(std::FILE* out, const print_document& document);
void write_print_file(const std::string& name, print_document document,
                      print_document_writer write_document);
