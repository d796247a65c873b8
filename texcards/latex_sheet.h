// The director's movement sheet as LaTeX: one document of all the sheet's
// pages, "brm<TT><RR>.tex", each page a picture in millimetres as large as
// the page, which the preamble sizes to A4 portrait or landscape as the
// sheet asks, for pdflatex and for latex with dvips. The texts are set in
// cmssbx10 and cmss10, the fonts of the guide cards, each at the size that
// gives its digits their height.
#pragma once

#include <cstdio>

#include "command_line.h"
#include "movement_sheet.h"

// Writes the whole document of the sheet to out: the preamble ("-e" chooses
// \documentclass over \documentstyle, as for the guide cards), and every
// page's picture, "\newpage" between them.
void write_latex_sheet(std::FILE* out, const settings& options, const movement_sheet& sheet);
