// The director's prints beside the cards as PDF, the travellers and the
// set-up and the table cards: one document of the print's pages, each A4
// or Letter portrait, with the objects and the two fonts of the guide cards'
// document (pdf_page.h); each text placed by its width in its font, as the
// movement sheet's, and written as a PDF string (pdf_string).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "print_page.h"

// Writes the whole document to out; its title must be a PDF string's text
// already.
void write_pdf_print(std::FILE* out, const print_document& document);
