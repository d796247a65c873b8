// The PostScript document around the guide cards: the prolog with the page
// size and the font procedures, and what stands between and after the pages.
// The pages themselves, nine cards each, are laid out by write_card_files
// (card_files.h) and every card spelt by write_postscript_card.
#pragma once

#include <cstdint>
#include <string>

#include "card_files.h"
#include "text_block.h"

// Writes the prolog that every output file begins with: the header comments
// (the same in every file of a run), the millimetre scale and the font
// procedures the cards call.
void write_postscript_prolog(text_block& out, std::int16_t tables, std::int16_t rounds,
                             std::int16_t page_count);

// The same prolog with the title "<title>.ps".
void write_postscript_prolog(text_block& out, const std::string& title, std::int16_t page_count);

// The PostScript card files for write_card_files: the prolog heads every
// file, "showpage" ends every page, and in the single file each later page
// sets the prolog's scale and line width again.
extern const card_format<text_block> postscript_format;

// The same for the table cards: the prolog is titled "brt0713.ps" and counts
// the table cards' pages.
extern const card_format<text_block> postscript_table_format;
