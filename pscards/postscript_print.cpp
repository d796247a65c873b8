/*
 * Turns a print_document into one PostScript file, built up in a text block and written out at the
 * end. The prolog must come first, since it defines the font, alignment and rule procedures that
 * the pages then call by name. Both sides take those names from the same two arrays, indexed by
 * the values of style and alignment. Pages arrive in millimetres measured down from the top and
 * are flipped to PostScript's upward y.
 */
#include "postscript_print.h"

#include "text_block.h"

namespace {

// The height of Helvetica's digits against its size, and the points of a
// millimetre.
constexpr double digit_height = 0.72;
constexpr double points_per_mm = 2.8346;

// The font procedure of every style, and the procedure that shows a text at
// its start, middle or end, by the values of style and alignment.
const char* const font_procedures[] = {"titlefont",   "boardfont",  "sectionfont", "labelfont",
                                       "headingfont", "numberfont", "largefont",   "notefont"};
// The order must follow the enumerators of the alignment, as the value is used as an index
// unchecked.
const char* const align_procedures[] = {"starting", "centred", "ending"};

// Rounds to the nearest whole point, for sizes that are not negative: 210 mm gives 595 and 297 mm
// gives 842.
int points(double mm) {
    return static_cast<int>(mm * points_per_mm + 0.5);
}

// A text as a PostScript string's contents: every byte outside ASCII, as
// the u and the a with diaeresis, as its octal escape, and the string's own
// delimiters escaped.
std::string spelled(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Where char is signed, a byte such as 0xfc would be negative and fail the test against
        // 0x80 without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte >= 0x80) {
            // Three octal digits in every case, so that a digit following in the text is not read
            // as part of the escape. Byte 0xfc gives 3, 7 and 4, thus \374, which the Latin 1
            // encoding shows as u with diaeresis.
            const char octal[] = {'\\', static_cast<char>('0' + (byte >> 6)),
                                  static_cast<char>('0' + ((byte >> 3) & 7)),
                                  static_cast<char>('0' + (byte & 7)), 0};
            out += octal;
        } else {
            out += c;
        }
    }
    return out;
}

void write_prolog(text_block& out, int pages, const print_paper& paper,
                  const std::string& title) {
    append_formatted(out, "%%!PS-Adobe-3.0\n");
    append_formatted(out, "%%%%Title: %s\n", title.c_str());
    append_formatted(out, "%%%%Pages: %d\n", pages);
    append_formatted(out, "%%%%BoundingBox: 0 0 %d %d\n", points(paper.width),
                     points(paper.height));
    append_formatted(out, "%%%%EndComments\n");
    append_formatted(out, "%%%%BeginProlog\n");
    // Copies each font's dictionary without its FID, which definefont supplies anew, and replaces
    // the copied Encoding. This has to precede the style procedures, which find the fonts under
    // their -Latin1 names.
    for (const char* font : {"Helvetica", "Helvetica-Bold"}) {
        append_formatted(out, "/%s-Latin1 /%s findfont dup length dict begin\n", font, font);
        append_formatted(out, " {1 index /FID ne {def} {pop pop} ifelse} forall\n");
        append_formatted(out, " /Encoding ISOLatin1Encoding def currentdict end definefont pop\n");
    }
    // The size is in millimetres, because pages call these procedures under the millimetre scale.
    // Digits 3.6 mm high need size 3.6 / 0.72 = 5.00.
    for (print_style style : print_styles) {
        append_formatted(out, "/%s{/%s findfont %.2f scalefont setfont}def\n",
                         font_procedures[static_cast<int>(style)],
                         is_bold(style) ? "Helvetica-Bold-Latin1" : "Helvetica-Latin1",
                         print_digit_height(style) / digit_height);
    }
    // Each of the three takes x, y and the string, and rolls the string below the coordinates for
    // moveto. A text 20 mm wide placed at x 100 starts at 100, 90 or 80.
    append_formatted(out, "/starting{3 1 roll moveto show}def\n");
    append_formatted(out,
                     "/centred{3 1 roll moveto dup stringwidth pop 2 div neg 0 rmoveto show}def\n");
    append_formatted(out, "/ending{3 1 roll moveto dup stringwidth pop neg 0 rmoveto show}def\n");
    append_formatted(out, "/rule{4 2 roll moveto lineto stroke}def\n");
    append_formatted(out, "%%%%EndProlog\n");
    append_formatted(out, "%%%%BeginSetup\n");
    // An interpreter that lacks setpagedevice skips the request.
    append_formatted(out, "/setpagedevice where{pop<</PageSize[%d %d]>>setpagedevice}if\n",
                     points(paper.width), points(paper.height));
    append_formatted(out, "%%%%EndSetup\n");
}

void write_page(text_block& out, const print_paper& paper, const print_page& page, int number) {
    // The page's y upwards from its foot, in millimetres.
    auto up = [&paper](double down) { return paper.height - down; };
    append_formatted(out, "%%%%Page: %d %d\n", number, number);
    // Repeated on every page, as showpage resets the scale and the line width. The number has to
    // agree with points_per_mm, or the drawing no longer fits the page size.
    append_formatted(out, "2.8346 2.8346 scale\n");
    append_formatted(out, "0.2 setlinewidth\n");
    for (const print_rule& rule : page.rules) {
        append_formatted(out, "%.2f %.2f %.2f %.2f rule\n", rule.x1, up(rule.y1), rule.x2,
                         up(rule.y2));
    }
    // No style has this value, so the first text of a page selects its font and no page relies on
    // the one before.
    int font = -1;
    for (const print_text& text : page.texts) {
        if (static_cast<int>(text.style) != font) {
            font = static_cast<int>(text.style);
            append_formatted(out, "%s\n", font_procedures[font]);
        }
        // The baseline half the digits' height below their middle.
        append_formatted(out, "%.2f %.2f (%s) %s\n", text.x,
                         up(text.middle + print_digit_height(text.style) / 2),
                         spelled(text.text).c_str(),
                         align_procedures[static_cast<int>(text.align)]);
    }
    append_formatted(out, "showpage\n");
}

}  // namespace

void write_postscript_print(std::FILE* out, const print_document& document) {
    text_block block = open_text_block(out, false);
    write_prolog(block, static_cast<int>(document.pages.size()), document.paper, document.title);
    for (std::size_t k = 0; k < document.pages.size(); ++k) {
        write_page(block, document.paper, document.pages[k], static_cast<int>(k + 1));
    }
    append_formatted(block, "%%%%Trailer\n%%%%EOF\n");
    write_text_block(block);
}
