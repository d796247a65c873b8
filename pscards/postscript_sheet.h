// The director's movement sheet as PostScript: one document of all the
// sheet's pages, "brm<TT><RR>.ps", in the page size the sheet asks for, A4
// portrait or landscape, which it requests with setpagedevice. As on the
// guide cards, the page is drawn in millimetres with the fonts Helvetica and
// Helvetica-Bold, each text through a procedure that starts, centres or ends
// it at its place.
#pragma once

#include <cstdio>

#include "command_line.h"
#include "movement_sheet.h"

// Writes the whole document of the sheet to out: the header comments, the
// prolog with a font procedure for every style of text, the page size, and
// every page, each ended by "showpage".
void write_postscript_sheet(std::FILE* out, const settings& options, const movement_sheet& sheet);
