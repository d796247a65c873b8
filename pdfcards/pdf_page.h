// The PDF file of the guide cards: one A4 file (US Letter with "-l") that
// holds every page, nine card places to a page as on the PostScript pages,
// with the two standard fonts that every page shares.
//
// A page of cards frames its places: they stand centred on the page, on A4
// at least frame_margin from every edge; short cut marks in the margins
// continue every edge of the places; below them the notes name the
// movement (pairs, tables in play, rounds, board sets and the file it was
// read from) and, under the guide cards, say what the marks mean. The
// document's title names the cards and the movement. With "-e" (texcards:
// "-E") the notes and the title are English.
//
// Its objects, in the order they are written: 1 the catalog, 3 the document
// information, 4 and 5 the fonts Helvetica and Helvetica-Bold, then for page
// k (from 1) the page 3k + 3, its content stream 3k + 4 and that stream's
// length 3k + 5; last 2, the page tree, which lists them all and gives every
// page its size and its fonts.
#pragma once

#include <string>
#include <vector>

#include "card_files.h"
#include "pdf_card.h"
#include "pdf_document.h"

// A4 in points, as Ghostscript sizes the PostScript cards' page: the cards'
// pages, and the movement sheet's in either orientation; and US Letter.
constexpr int a4_width_points = 595;
constexpr int a4_height_points = 842;
constexpr int letter_width_points = 612;
constexpr int letter_height_points = 792;

// The paper of a document, in millimetres and in points: A4, or US Letter
// with "-l".
struct pdf_paper {
    double width;
    double height;
    int width_points;
    int height_points;
};
pdf_paper paper_of(const settings& options);

// The frame of a page of cards: the room kept free at every edge of A4, the
// cut marks from cut_mark_gap to cut_mark_gap + cut_mark_length outside the
// places, and the notes' lines below the places, their digits note_height
// tall, the first baseline first_note_drop below the places' foot and the
// next note_pitch below that; notes_depth from the places' foot to the
// lowest descender.
constexpr double frame_margin = 8;
constexpr double cut_mark_gap = 1;
constexpr double cut_mark_length = 2;
constexpr double note_height = 2.2;
constexpr double first_note_drop = 5.5;
constexpr double note_pitch = 3.3;
constexpr double notes_depth = first_note_drop + note_pitch + 0.7;

// Where the card places stand on a page: the cards, at the size of the
// PostScript page, are moved by shift (millimetres, right and up), so that
// the box of the places runs from left to right and from foot to top. They
// stand centred across; down, centred where that leaves the notes
// frame_margin clear of the foot, as on A4, else with as much room above the
// places as below the notes (on Letter, 6.1 mm). The shift is a whole number
// of 1/150 inch, so that the cards fall on the pixels of a rendering at 150
// or 300 dpi as on the PostScript page.
struct pdf_page_frame {
    double shift_x;
    double shift_y;
    double left;
    double foot;
    double right;
    double top;
};
pdf_page_frame card_page_frame(const pdf_paper& paper);

// The notes of a page of cards of the kind, in WinAnsiEncoding: the
// movement's line, "Bewegung: 14 Paare, 7 Tische, 13 Runden, 13 Boardsätze,
// aus brip0713.tue" ("Movement: 14 pairs, 7 tables, 13 rounds, 13 board
// sets, from brip0713.tue"), with ", Paar N am Zusatztisch" (", pair N at
// the extra table") for an extra-table pair, and under guide cards the
// meaning of the marks.
std::vector<std::string> card_page_notes(const settings& options, const card_deck& deck,
                                         card_kind kind);

// A text as a PDF string's contents: "(", ")" and the backslash escaped,
// every byte outside printable ASCII as an octal escape.
std::string pdf_string(const std::string& text);

// The title of the document of the kind: "Laufkarten" ("Guide cards"),
// "Tischkarten" ("Table cards") or "Bewegungsplan" ("Movement sheet"), a
// colon and the movement's line without its first word.
std::string document_title(const settings& options, const card_deck& deck, const char* cards);

// The parts of every document of pdfcards, the cards' and the movement
// sheet's, in the order they are written. The head: the catalog, the
// document information with the title, and the two fonts.
void write_pdf_document_head(pdf_document& document, const std::string& title);

// Page k's object (from 1) and the start and the end of its content stream,
// which the start scales from points to millimetres, as the PostScript
// prolog does, and gives the cards' line width.
void begin_pdf_page(pdf_document& document, int page);
void end_pdf_page(pdf_document& document, int page);

// The page tree of pages pages, each width by height points, with the two
// fonts as every page's resources.
void write_pdf_page_tree(pdf_document& document, int pages, int width, int height);

// The cross-reference table and the trailer, naming the catalog and the
// document information; the document is then complete.
void finish_pdf_pages(pdf_document& document);

// A PDF file of cards being written: the cards' file (pdf_card.h), and the
// frame of its pages, the paper and the notes, which its head sets for every
// page.
struct pdf_page_file {
    pdf_card_file cards;
    pdf_paper paper = {};
    pdf_page_frame frame = {};
    std::vector<std::string> notes;
    // What every page writes alike, spelt once by the head: the move of the
    // places into the frame, and from the end of the places to the notes'
    // end the cut marks and the notes.
    std::string page_move;
    std::string page_marks;
};

// The PDF card file for write_card_files (card_files.h): one file of every
// page, pdf_file_name's (file_names.h), headed by the catalog, the document
// information with the cards and the movement as its title and the fonts; a
// content stream a page on the options' paper, its cards spelt by
// write_pdf_card in the page's frame with the cut marks and the notes; the
// page tree and the cross-reference table at its end.
extern const card_format<pdf_page_file> pdf_format;
