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
