// The director's prints beside the cards as PostScript, the travellers and
// the set-up: one document of the print's pages, each A4 portrait, drawn in
// millimetres in Helvetica and Helvetica-Bold re-encoded as ISO Latin 1,
// each text shown at its start, middle or end by its width.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "print_page.h"

// Writes the whole document of the pages to out, titled title.
void write_postscript_print(std::FILE* out, const std::vector<print_page>& pages,
                            const std::string& title);
