// A page of the director's prints beside the cards, the travellers and the
// set-up: its texts and its rules, laid out once in the card layer, which
// each format only spells. The page is A4 portrait; all geometry is in
// millimetres from its top left corner, down and to the right, and a text's
// size is the height of its digits, which each format turns into a size of
// its own fonts.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The A4 page of the prints and the margin every text and rule keeps from
// its edges.
constexpr double print_page_width = 210;
constexpr double print_page_height = 297;
constexpr double print_margin = 10;

// The prints of cards cut from the page, the travellers and pdfcards'
// table cards: two frames of the full width between the margins to a page,
// one above the other, each this tall, with this gap between them.
constexpr int frames_per_page = 2;
constexpr double frame_height = 133.5;
constexpr double frame_gap = 10;
constexpr double frame_width = print_page_width - 2 * print_margin;

// The top of frame i (from 0) of its page.
double frame_top(int i);

// How a text of a print looks.
enum class print_style : std::int8_t {
    title,    // bold: "Laufzettel", "Aufbau vor der ersten Runde"
    board,    // bold, large: "Board 7"
    section,  // bold: "An die Tische", "Auf die Ablage"
    label,    // regular: "Teiler: Süd", "Gefahr: alle", "Seite 1/2"
    heading,  // regular, small: the column headings
    number,   // regular: the numbers of a row
    large,    // regular, large: the numbers and words of a table card's rows
};

// Every style, in the order of their values.
constexpr print_style print_styles[] = {print_style::title,   print_style::board,
                                        print_style::section, print_style::label,
                                        print_style::heading, print_style::number,
                                        print_style::large};

// The digits' height of a style in millimetres: 2.6 mm at the least, and
// 4.2 mm on a table card's rows, which are to stand at least 4 mm tall.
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

// "Seite k/n" for page k of n pages; empty when n is 1.
std::string print_page_label(int page, int pages);

// Writes the pages into the file name through write_document, which writes
// the whole document, titled with title or, when that is empty, the file's
// name, to the stream it is given. The file is a replacement file, as every card file: it takes the
// name only once complete. Ends the program with "Unable to write to file
// '<name>'" when it cannot be opened or written.
using print_document_writer = void (*)(std::FILE* out, const std::vector<print_page>& pages,
                                       const std::string& title);
void write_print_file(const std::string& name, const std::vector<print_page>& pages,
                      print_document_writer write_document, const std::string& title = "");
