// The PostScript document around the guide cards: the prolog with the page
// size and the font procedures, nine cards to a page, and the files the pages
// go to, one per page or all in one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "command_line.h"
#include "guide_cards.h"

// Everything the pages of one run are written from, and the one file of
// single-file mode once page 1 has opened it.
struct postscript_document {
    card_deck deck;
    bool single_file = false;
    std::FILE* single_stream = nullptr;  // open from page 1 to the end of the run
    std::string single_name;
};

// Writes the prolog that every output file begins with: the header comments
// (the same in every file of a run), the millimetre scale and the font
// procedures the cards call.
void write_postscript_prolog(std::FILE* out, std::int16_t tables, std::int16_t rounds,
                             std::int16_t page_count);

// Writes page k (from 1) with the cards of pairs 9 (k - 1) + 1 onwards. In
// per-page mode it goes to a file of its own, which is closed with its
// "showpage"; in single-file mode page 1 opens the single file and later pages
// end the page before them and set the page's scale again. Ends the program
// when a file cannot be opened or written.
void write_postscript_page(postscript_document& document, int page);

// Writes the cards of all pairs, page after page, one file a page or, with
// "-s", all in one file, which then gets its last "showpage" and is closed.
// Ends the program when a file cannot be opened or written.
void write_postscript_pages(const settings& options, const card_deck& deck);
