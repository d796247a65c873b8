// The two fonts of the PDF cards, Helvetica and Helvetica-Bold: the standard
// Type 1 fonts that every PDF reader has, named in the file but not embedded,
// with the WinAnsiEncoding that holds the u with diaeresis (0xFC) and the
// section sign (0xA7) beside ASCII.
//
// Their advance widths, in thousandths of the font size, go into each font's
// dictionary and place the texts that are right-aligned or centred, as
// PostScript's stringwidth places them on the PostScript cards.
#pragma once

#include <cstdint>
#include <string_view>

enum class pdf_font { helvetica, helvetica_bold };

// The first and the last character code that the widths cover.
constexpr int first_width_code = 32;
constexpr int last_width_code = 255;

// The name under which the page resources hold the font: "F1" or "F2".
const char* font_resource(pdf_font font);

// The font's PostScript name: "Helvetica" or "Helvetica-Bold".
const char* font_base_name(pdf_font font);

// The advance width of character code, first_width_code to last_width_code,
// in thousandths of the font size; 0 for a code outside them.
std::int16_t character_width(pdf_font font, int code);

// The advance width of text, one WinAnsiEncoding byte a character, in
// thousandths of the font size.
int text_width(pdf_font font, std::string_view text);
