// The director's prints beside the cards as PostScript, the travellers and
// the set-up: one document of the print's pages, each A4 or Letter portrait, drawn in
// millimetres in Helvetica and Helvetica-Bold re-encoded as ISO Latin 1,
// each text shown at its start, middle or end by its width.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "print_page.h"

// Writes the whole document to out, its title in the %%Title comment and
// its paper the page size.
void write_postscript_print(std::FILE* out, const print_document& document);
