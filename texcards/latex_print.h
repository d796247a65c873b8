// The director's prints beside the cards as LaTeX, the travellers and the
// set-up: one document of the print's pages, each A4 portrait and one
// picture in millimetres, in cmss10 and cmssbx10, each text in a zero-sized
// box at its start, middle or end.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "print_page.h"

// Writes the whole document of the pages to out; title names it in a
// comment on its first line.
void write_latex_print(std::FILE* out, const std::vector<print_page>& pages,
                       const std::string& title);
