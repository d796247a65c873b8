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

#include <string>

#include "card_files.h"
#include "pdf_card.h"
#include "pdf_document.h"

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

// The PDF card file for write_card_files (card_files.h): one file of every
// page, pdf_file_name's (file_names.h), headed by the catalog, the document
// information with the file's name as its title and the fonts; a content
// stream a page, every card spelt by write_pdf_card; the page tree and the
// cross-reference table at its end.
extern const card_format<pdf_card_file> pdf_format;

// The same for the table cards, in pdf_table_file_name's file.
extern const card_format<pdf_card_file> pdf_table_format;
