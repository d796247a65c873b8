#include "postscript_sheet.h"

#include "file_names.h"
#include "text_block.h"

namespace {

// The height of Helvetica's digits against its size, and the points of a
// millimetre.
constexpr double digit_height = 0.72;
constexpr double points_per_mm = 2.8346;

// The procedure that shows a text at its start, middle or end, by the value
// of its alignment. The sheet's fonts are the procedures font0, font1, ...
const char* const align_procedures[] = {"starting", "centred", "ending"};

// The page size in points, as wide and as high as the sheet's pages.
int points(double mm) {
    return static_cast<int>(mm * points_per_mm + 0.5);
}

void write_prolog(text_block& out, const settings& options, const movement_sheet& sheet) {
    append_formatted(out, "%%!PS-Adobe-3.0\n");
    append_formatted(out, "%%%%Title: %s\n",
                     sheet_file_name(options.tables, sheet.rounds, ".ps").c_str());
    append_formatted(out, "%%%%Pages: %d\n", sheet.pages);
    append_formatted(out, "%%%%BoundingBox: 0 0 %d %d\n", points(sheet.page_width),
                     points(sheet.page_height));
    append_formatted(out, "%%%%EndComments\n");
    append_formatted(out, "%%%%BeginProlog\n");
    const std::vector<sheet_font> fonts = sheet_fonts(sheet);
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        append_formatted(out, "/font%d{/%s findfont %.2f scalefont setfont}def\n",
                         static_cast<int>(i),
                         is_bold(fonts[i].style) ? "Helvetica-Bold" : "Helvetica",
                         fonts[i].digit_height / digit_height);
    }
    append_formatted(out, "/starting{3 1 roll moveto show}def\n");
    append_formatted(out,
                     "/centred{3 1 roll moveto dup stringwidth pop 2 div neg 0 rmoveto show}def\n");
    append_formatted(out, "/ending{3 1 roll moveto dup stringwidth pop neg 0 rmoveto show}def\n");
    append_formatted(out, "/rule{4 2 roll moveto lineto stroke}def\n");
    append_formatted(out, "%%%%EndProlog\n");
    append_formatted(out, "%%%%BeginSetup\n");
    append_formatted(out, "/setpagedevice where{pop<</PageSize[%d %d]>>setpagedevice}if\n",
                     points(sheet.page_width), points(sheet.page_height));
    append_formatted(out, "%%%%EndSetup\n");
}

// The page's y upwards from its foot, in millimetres.
double up(const movement_sheet& sheet, double down) {
    return sheet.page_height - down;
}

void write_page(text_block& out, const movement_sheet& sheet, int page) {
    append_formatted(out, "%%%%Page: %d %d\n", page, page);
    // The millimetre scale and the line width of the guide cards.
    append_formatted(out, "2.8346 2.8346 scale\n");
    append_formatted(out, "0.2 setlinewidth\n");
    for (const sheet_rule& rule : sheet_page_rules(sheet, page)) {
        append_formatted(out, "%.2f %.2f %.2f %.2f rule\n", rule.x1, up(sheet, rule.y1), rule.x2,
                         up(sheet, rule.y2));
    }
    const std::vector<sheet_font> fonts = sheet_fonts(sheet);
    int font = -1;
    for (const sheet_text& text : sheet_page_texts(sheet, page)) {
        if (text.font != font) {
            append_formatted(out, "font%d\n", text.font);
            font = text.font;
        }
        // The baseline half the digits' height below their middle.
        append_formatted(out, "%.2f %.2f (%s) %s\n", text.x,
                         up(sheet, text.middle + fonts[text.font].digit_height / 2),
                         text.text.c_str(), align_procedures[static_cast<int>(text.align)]);
    }
    append_formatted(out, "showpage\n");
}

}  // namespace

void write_postscript_sheet(std::FILE* out, const settings& options, const movement_sheet& sheet) {
    text_block block = open_text_block(out, false);
    write_prolog(block, options, sheet);
    for (int page = 1; page <= sheet.pages; ++page) {
        write_page(block, sheet, page);
    }
    append_formatted(block, "%%%%Trailer\n%%%%EOF\n");
    write_text_block(block);
}
