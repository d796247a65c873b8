// The PDF file of the guide cards: one A4 file that holds every page, nine
// card places to a page as on the PostScript pages, with the two standard
// fonts that every page shares.
//
// Its objects, in the order they are written: 1 the catalog, 3 the document
// information, 4 and 5 the fonts Helvetica and Helvetica-Bold, then for page
// k (from 1) the page 3k + 3, its content stream 3k + 4 and that stream's
// length 3k + 5; last 2, the page tree, which lists them all and gives every
// page its size and its fonts.
#pragma once

#include <cstdint>
#include <string>

#include "guide_cards.h"

struct pdf_document;

// A4 in points, as Ghostscript sizes the PostScript cards' page: the cards'
// pages, and the movement sheet's in either orientation.
constexpr int a4_width_points = 595;
constexpr int a4_height_points = 842;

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

// The name of the one file: "bri" with tables and rounds as two-digit
// numbers, and ".pdf".
std::string pdf_file_name(std::int16_t tables, std::int16_t rounds);

// Writes the PDF of the deck's cards to out, every page and the document's
// title. Write errors are left to the file's close.
void write_pdf_document(std::FILE* out, const card_deck& deck, const std::string& title);

// Writes the cards of all real pairs into pdf_file_name's file as a
// replacement file: it takes the name only once complete. Ends the program
// with "Unable to write to file '<name>'", the file removed, when it cannot
// be opened or written.
void write_pdf_cards(const card_deck& deck);

// The same for the table cards: the file "brt" with tables and rounds as
// two-digit numbers, and ".pdf"; the document of the table cards the deck
// holds; and the deck's table cards, made once, in that file.
std::string pdf_table_file_name(std::int16_t tables, std::int16_t rounds);
void write_pdf_table_document(std::FILE* out, const card_deck& deck, const std::string& title);
void write_pdf_table_cards(const card_deck& deck);
