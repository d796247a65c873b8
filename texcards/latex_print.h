// The director's prints beside the cards as LaTeX, the travellers and the
// set-up: one document of the print's pages, each A4 or Letter portrait and one
// picture in millimetres, in cmss10 and cmssbx10, each text in a zero-sized
// box at its start, middle or end.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "print_page.h"

// Writes the whole document to out; its title names it in a comment on its
// first line.
void write_latex_print(std::FILE* out, const print_document& document);
