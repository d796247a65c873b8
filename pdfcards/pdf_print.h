// The director's prints beside the cards as PDF, the travellers and the
// set-up: one document of the print's pages, each A4 portrait, with the
// objects and the two fonts of the guide cards' document (pdf_page.h); each
// text placed by its width in its font, as the movement sheet's.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "print_page.h"

// Writes the whole document of the pages to out, titled title.
void write_pdf_print(std::FILE* out, const std::vector<print_page>& pages,
                     const std::string& title);
