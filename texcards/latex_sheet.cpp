/*
 * Writes a movement_sheet as one LaTeX document, a picture in millimetres for each of its pages.
 * The preamble asks sheet_fonts for the fonts and names each by its place in that list; a text
 * later carries the same place as its font number, so the two have to agree. The rules and texts
 * of a page are fetched by page number, and their heights, counted down from the top, are turned
 * over for LaTeX.
 */
#include "latex_sheet.h"

#include "text_block.h"

namespace {

// The height of the digits of cmssbx10 and of cmss10 against their size, and
// the points of a millimetre.
constexpr double bold_digit_height = 0.6944;
constexpr double regular_digit_height = 0.6556;
constexpr double points_per_mm = 72.27 / 25.4;
constexpr double line_width = 0.2;

// The position of a text in its zero-sized box, its start, middle or end at
// the point, by the value of its alignment. The sheet's fonts are the
// commands \sheetfonta, \sheetfontb, ...
const char* const box_positions[] = {"[l]", "", "[r]"};

// Numbers the fonts by letters, because a TeX command name made of letters cannot hold a digit.
// Font 0 gives a and font 25 gives z; beyond that the result is no letter, so font has to stay
// within 0 to 25.
char font_letter(int font) {
    return static_cast<char>('a' + font);
}

void write_preamble(text_block& out, const settings& options, const movement_sheet& sheet) {
    append_formatted(
        out, "%s\n",
        options.article_class ? "\\documentclass{article}" : "\\documentstyle{article}");
    append_formatted(out, "\\pagestyle{empty}\n");
    // The text area is the whole page, its corner at the page's corner.
    append_formatted(out, "\\setlength{\\paperwidth}{%.2fmm}\n", sheet.page_width);
    append_formatted(out, "\\setlength{\\paperheight}{%.2fmm}\n", sheet.page_height);
    append_formatted(out, "\\ifdefined\\pdfpagewidth\n");
    append_formatted(out, "\\pdfpagewidth=\\paperwidth \\pdfpageheight=\\paperheight\n");
    append_formatted(out, "\\fi\n");
    append_formatted(out, "\\ifdefined\\pdfoutput\\ifnum\\pdfoutput=0\n");
    append_formatted(out, "\\special{papersize=%.2fmm,%.2fmm}\n", sheet.page_width,
                     sheet.page_height);
    append_formatted(out, "\\fi\\fi\n");
    // TeX's origin lies an inch in from the top and left of the paper. Taking that back and
    // clearing the lengths below puts the picture's corner on the page's corner.
    append_formatted(out, "\\hoffset=-1in \\voffset=-1in\n");
    for (const char* length : {"oddsidemargin", "evensidemargin", "topmargin", "headheight",
                               "headsep", "footskip", "parindent", "parskip", "topskip"}) {
        append_formatted(out, "\\setlength{\\%s}{0mm}\n", length);
    }
    append_formatted(out, "\\setlength{\\textwidth}{\\paperwidth}\n");
    append_formatted(out, "\\setlength{\\textheight}{\\paperheight}\n");
    append_formatted(out, "\\setlength{\\unitlength}{1mm}\n");
    const std::vector<sheet_font> fonts = sheet_fonts(sheet);
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        bool bold = is_bold(fonts[i].style);
        // A string of one letter and its end, as %s needs. The size is the digit height in points
        // over the digits' share of the font: 2 mm in cmss10 is 5.69 / 0.6556, so 8.68pt.
        char letter[2] = {font_letter(static_cast<int>(i)), '\0'};
        append_formatted(out, "\\newfont{\\sheetfont%s}{%s at %.2fpt}\n", letter,
                         bold ? "cmssbx10" : "cmss10",
                         fonts[i].digit_height * points_per_mm /
                             (bold ? bold_digit_height : regular_digit_height));
    }
    append_formatted(out, "\\begin{document}\n");
}

// The page's y upwards from its foot, in millimetres.
double up(const movement_sheet& sheet, double down) {
    return sheet.page_height - down;
}

void write_page(text_block& out, const movement_sheet& sheet, int page) {
    append_formatted(out, "\\begin{picture}(%.2f,%.2f)\n", sheet.page_width, sheet.page_height);
    append_formatted(out, "\\linethickness{%.2fmm}\n", line_width);
    for (const sheet_rule& rule : sheet_page_rules(sheet, page)) {
        // Equal heights mean a level rule; any other rule is drawn upright at x1, and its x2 is
        // not looked at. The upright one begins at y2, the end nearer the foot, because \line(0,1)
        // runs upwards.
        if (rule.y1 == rule.y2) {
            append_formatted(out, "\\put(%.2f,%.2f){\\line(1,0){%.2f}}\n", rule.x1,
                             up(sheet, rule.y1), rule.x2 - rule.x1);
        } else {
            append_formatted(out, "\\put(%.2f,%.2f){\\line(0,1){%.2f}}\n", rule.x1,
                             up(sheet, rule.y2), rule.y2 - rule.y1);
        }
    }
    for (const sheet_text& text : sheet_page_texts(sheet, page)) {
        char letter[2] = {font_letter(text.font), '\0'};
        append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0)%s{\\sheetfont%s %s}}\n", text.x,
                         up(sheet, text.middle), box_positions[static_cast<int>(text.align)],
                         letter, text.text.c_str());
    }
    append_formatted(out, "\\end{picture}\n");
}

}  // namespace

void write_latex_sheet(std::FILE* out, const settings& options, const movement_sheet& sheet) {
    text_block block = open_text_block(out, false);
    write_preamble(block, options, sheet);
    // Pages count from 1, as sheet_page_rules and sheet_page_texts are asked for them. The break
    // comes before each page but the first, so none trails after the last.
    for (int page = 1; page <= sheet.pages; ++page) {
        if (page > 1) {
            append_formatted(block, "\\newpage\n");
        }
        write_page(block, sheet, page);
    }
    append_formatted(block, "\\end{document}\n");
    write_text_block(block);
}
