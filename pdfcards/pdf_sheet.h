// The director's movement sheet as PDF: one document of all the sheet's
// pages, "brm<TT><RR>.pdf", each page's media box A4 portrait or landscape
// as the sheet asks. Its objects are those of the guide cards' document
// (pdf_page.h), with the same two fonts; the pages are drawn in millimetres,
// each text placed by its width in its font.
#pragma once

#include <cstdio>

#include "command_line.h"
#include "movement_sheet.h"

// Writes the whole document of the sheet to out, titled with its file name.
void write_pdf_sheet(std::FILE* out, const settings& options, const movement_sheet& sheet);
