/*
 * Checks the width lookup for single characters and whole texts in the two Helvetica fonts, and
 * the names a PDF file uses for them. Widths are in thousandths of the font size, and a text's
 * width is the plain sum over its bytes, each taken as a WinAnsi code.
 */
#include "pdf_fonts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct width_case {
    const char* row;
    pdf_font font;
    // An int rather than a char, so that the rows can also ask for 31 and 256, just outside the
    // range 32 to 255, where the width is 0.
    int code;
    int width;  // from the font's AFM file, by glyph name
};

TEST(character_width, gives_the_metrics_of_the_glyph_that_win_ansi_puts_at_each_code) {
    const width_case cases[] = {
        {"space", pdf_font::helvetica, 32, 278},
        {"zero", pdf_font::helvetica, '0', 556},
        {"nine, bold", pdf_font::helvetica_bold, '9', 556},
        {"hyphen", pdf_font::helvetica, '-', 333},
        {"P", pdf_font::helvetica, 'P', 667},
        {"a, bold", pdf_font::helvetica_bold, 'a', 556},
        {"u, bold", pdf_font::helvetica_bold, 'u', 611},
        {"quotesingle, not quoteright", pdf_font::helvetica, '\'', 191},
        {"section", pdf_font::helvetica, 0xa7, 556},
        {"udieresis", pdf_font::helvetica, 0xfc, 556},
        {"udieresis, bold", pdf_font::helvetica_bold, 0xfc, 611},
        {"Euro", pdf_font::helvetica, 0x80, 556},
        {"unused 127 is the bullet", pdf_font::helvetica, 127, 350},
        {"ydieresis, the last code", pdf_font::helvetica_bold, 255, 556},
        {"below the first code", pdf_font::helvetica, 31, 0},
        {"above the last code", pdf_font::helvetica, 256, 0},
    };
    for (const width_case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(character_width(c.font, c.code), c.width);
    }
}

TEST(text_width, adds_up_the_widths_of_its_bytes) {
    // P 667, a 556, u 556, s 500, e 556.
    EXPECT_EQ(text_width(pdf_font::helvetica, "Pause"), 2835);
    // Bold: P 667, a 556, u 611, s 556, e 556.
    EXPECT_EQ(text_width(pdf_font::helvetica_bold, "Pause"), 2946);
    EXPECT_EQ(text_width(pdf_font::helvetica, "253"), 3 * 556);
    EXPECT_EQ(text_width(pdf_font::helvetica, "-1"), 333 + 556);
    // The byte 0xfc has to be read as unsigned: as a negative char it would fall below code 32 and
    // add 0, giving 611 instead of 1167.
    EXPECT_EQ(text_width(pdf_font::helvetica, std::string("f\xfcr")), 278 + 556 + 333);
    EXPECT_EQ(text_width(pdf_font::helvetica, ""), 0);
}

TEST(font_names, name_the_standard_fonts_and_their_resources) {
    // The base name goes into the font's dictionary, while the resource name is what a page's
    // contents select the font by, so the two must stay in step for each font.
    EXPECT_STREQ(font_base_name(pdf_font::helvetica), "Helvetica");
    EXPECT_STREQ(font_base_name(pdf_font::helvetica_bold), "Helvetica-Bold");
    EXPECT_STREQ(font_resource(pdf_font::helvetica), "F1");
    EXPECT_STREQ(font_resource(pdf_font::helvetica_bold), "F2");
}

}  // namespace
