// The LaTeX documents that hold the guide cards: one page picture of nine
// cards, in three rows of three, for every nine pairs. Each page is a document
// of its own ("bri0713a.tex", "bri0713b.tex", ...), or in single-file mode all
// pages stand in one document ("brip0713.tex"), "\newpage" between them.
#pragma once

#include <cstdio>
#include <string>

#include "command_line.h"
#include "guide_cards.h"

// What the pages are drawn from, and the single file once it is open.
struct latex_document {
    card_deck deck;
    bool single_file = false;    // "-s": all pages in one file
    bool article_class = false;  // "-e": \documentclass instead of \documentstyle
    bool font_2488 = false;      // "-2488": the smaller pair-number font
    std::FILE* single_stream = nullptr;
    std::string single_name;
};

// Writes page g (from 1) with the cards of its pairs. Its file is opened,
// with the preamble, for every page, or in single-file mode on page 1 only;
// later pages go on in it after "\newpage". Without single-file mode the
// document is ended and closed. Ends the program when a file cannot be
// opened or written.
void write_latex_page(latex_document& document, int page);

// Writes the cards of all pairs, page after page, with the document switches
// of the command line ("-s", "-e", "-2488"); the single file gets its
// "\end{document}" and is closed. Ends the program when a file cannot be
// opened or written.
void write_latex_pages(const settings& options, const card_deck& deck);
