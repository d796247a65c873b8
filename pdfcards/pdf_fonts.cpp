/*
 * Holds the advance widths of the two fonts in tables indexed by character code and adds them up
 * for whole texts. Both tables start at first_width_code and run in the same code order, so one
 * index serves either font. The widths are whole thousandths of the font size; a caller scales a
 * sum by the size it prints in.
 */
#include "pdf_fonts.h"

namespace {

// The advance widths of WinAnsiEncoding's codes 32 to 255, sixteen to a line,
// taken glyph name by glyph name from the AFM files of URW's Nimbus Sans,
// NimbusSans-Regular.afm and NimbusSans-Bold.afm, as Ghostscript ships them
// (/usr/share/fonts/type1/urw-base35): its metrics are those of Helvetica.
// The unused codes 127, 129, 141, 143, 144 and 157 show the bullet, as
// WinAnsiEncoding has it.
// clang-format off
const std::int16_t helvetica_widths[] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584, 350,
    556, 350, 222, 556, 333, 1000, 556, 556, 333, 1000, 667, 333, 1000, 350, 611, 350,
    350, 222, 222, 333, 333, 350, 556, 1000, 333, 1000, 500, 333, 944, 350, 500, 667,
    278, 333, 556, 556, 556, 556, 260, 556, 333, 737, 370, 556, 584, 333, 737, 333,
    400, 584, 333, 333, 333, 556, 537, 278, 333, 333, 365, 556, 834, 834, 834, 611,
    667, 667, 667, 667, 667, 667, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278,
    722, 722, 778, 778, 778, 778, 778, 584, 778, 722, 722, 722, 722, 667, 667, 611,
    556, 556, 556, 556, 556, 556, 889, 500, 556, 556, 556, 556, 278, 278, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 584, 611, 556, 556, 556, 556, 500, 556, 500,
};

// The order must match the table above entry for entry: "A", code 65, is entry 33 in both, 667
// there and 722 here.
const std::int16_t helvetica_bold_widths[] = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,
    975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,
    333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584, 350,
    556, 350, 278, 556, 500, 1000, 556, 556, 333, 1000, 667, 333, 1000, 350, 611, 350,
    350, 278, 278, 500, 500, 350, 556, 1000, 333, 1000, 556, 333, 944, 350, 500, 667,
    278, 333, 556, 556, 556, 556, 280, 556, 333, 737, 370, 556, 584, 333, 737, 333,
    400, 584, 333, 333, 333, 611, 556, 278, 333, 333, 365, 556, 834, 834, 834, 611,
    722, 722, 722, 722, 722, 722, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278,
    722, 722, 778, 778, 778, 778, 778, 584, 778, 722, 722, 722, 722, 667, 667, 611,
    556, 556, 556, 556, 556, 556, 889, 556, 556, 556, 556, 556, 278, 278, 278, 278,
    611, 611, 611, 611, 611, 611, 611, 584, 611, 611, 611, 611, 611, 556, 611, 556,
};
// clang-format on

static_assert(sizeof helvetica_widths / sizeof helvetica_widths[0] ==
              last_width_code - first_width_code + 1);
// Codes 32 to 255 make 224 entries; a width dropped or added while editing a table stops the build
// here, though two swapped ones would not.
static_assert(sizeof helvetica_bold_widths / sizeof helvetica_bold_widths[0] ==
              last_width_code - first_width_code + 1);

}  // namespace

// The page resources and the text operators must both take the name from here, or a text would
// select a font that its page doesn't hold.
const char* font_resource(pdf_font font) {
    return font == pdf_font::helvetica ? "F1" : "F2";
}

const char* font_base_name(pdf_font font) {
    return font == pdf_font::helvetica ? "Helvetica" : "Helvetica-Bold";
}

std::int16_t character_width(pdf_font font, int code) {
    // Keeps the index below inside the table; control characters such as a line feed therefore add
    // nothing to a text's width.
    if (code < first_width_code || code > last_width_code) {
        return 0;
    }
    const std::int16_t* widths =
        font == pdf_font::helvetica ? helvetica_widths : helvetica_bold_widths;
    return widths[code - first_width_code];
}

// The plain sum of the widths, with no kerning, which matches how the Tj operator advances when no
// extra spacing is set. "10" in Helvetica gives 556 + 556 = 1112, which is 4.448 units at size 4;
// an empty text gives 0.
int text_width(pdf_font font, std::string_view text) {
    int width = 0;
    for (char c : text) {
        // Where char is signed, the byte 0xFC would arrive as -4 and count as 0; the cast makes it
        // 252, entry 220, which is 556 in Helvetica.
        width += character_width(font, static_cast<unsigned char>(c));
    }
    return width;
}
