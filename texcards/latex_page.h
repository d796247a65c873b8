// The LaTeX documents that hold the guide cards: one page picture of nine
// cards, in three rows of three, for every nine pairs. Each page is a document
// of its own ("bri0713a.tex", "bri0713b.tex", ...), or in single-file mode all
// pages stand in one document ("brip0713.tex"), "\newpage" between them. The
// pages themselves are laid out by write_card_files (card_files.h) and
// every card spelt by write_latex_card.
#pragma once

#include "card_files.h"
#include "text_block.h"

// The LaTeX card files for write_card_files: the preamble (with "-e" and
// "-2488" from the command line) heads every file, each page is a picture,
// and "\end{document}" ends every file.
extern const card_format<text_block> latex_format;

// The same for the table cards, whose preamble also defines \wort.
extern const card_format<text_block> latex_table_format;
