/*
 * Writes a laid-out print_document as one LaTeX document, each page a picture the size of the
 * paper. The preamble removes TeX's margins and defines a font for each print style, which the
 * pages then use by name, so it has to be written first. Page coordinates run down from the top in
 * millimetres and are turned over for LaTeX, whose pictures count up from the foot. Everything
 * gathers in one text block that goes to the stream at the end.
 */
#include "latex_print.h"

#include "text_block.h"

namespace {

// The height of the digits of cmssbx10 and of cmss10 against their size, and
// the points of a millimetre.
constexpr double bold_digit_height = 0.6944;
constexpr double regular_digit_height = 0.6556;
// TeX's point, 72.27 to the inch, which is the unit of the \newfont sizes below.
constexpr double points_per_mm = 72.27 / 25.4;
constexpr double line_width = 0.2;

// Indexed by the value of print_style, as box_positions is by the alignment, so both lists have to
// keep the order of their enums.
const char* const font_commands[] = {"\\printtitle",   "\\printboard",  "\\printsection",
                                     "\\printlabel",   "\\printheading", "\\printnumber",
                                     "\\printlarge",   "\\printnote"};
const char* const box_positions[] = {"[l]", "", "[r]"};

// A text in LaTeX: the bytes 0xE4 and 0xFC, the a and the u with diaeresis,
// as \"a and \"u, and the characters LaTeX reads as commands, which a file
// name of the notes may hold, as the commands that print them in the
// fonts' own encoding (the tilde and the circumflex as accents).
std::string spelled(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Where char is signed, 0xE4 would be a negative number and match no case; the cast
        // prevents that. The text is read byte by byte, and bytes not listed pass unchanged.
        switch (static_cast<unsigned char>(c)) {
            case 0xE4:
                out += "\\\"a";
                break;
            case 0xFC:
                out += "\\\"u";
                break;
            case '#':
            case '$':
            case '%':
            case '&':
            case '_':
            case '{':
            case '}':
                out += '\\';
                out += c;
                break;
            case '\\':
                // The empty braces end the command's name, so that a letter after it is not drawn
                // into the name and a space after it is not swallowed.
                out += "\\textbackslash{}";
                break;
            case '~':
                out += "\\~{}";
                break;
            case '^':
                out += "\\^{}";
                break;
            case '<':
                out += "\\textless{}";
                break;
            case '>':
                out += "\\textgreater{}";
                break;
            case '|':
                out += "\\textbar{}";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void write_preamble(text_block& out, const print_paper& paper, const std::string& title) {
    append_formatted(out, "%% %s\n", title.c_str());
    append_formatted(out, "\\documentclass{article}\n");
    append_formatted(out, "\\pagestyle{empty}\n");
    // The text area is the whole page, its corner at the page's corner.
    append_formatted(out, "\\setlength{\\paperwidth}{%.2fmm}\n", paper.width);
    append_formatted(out, "\\setlength{\\paperheight}{%.2fmm}\n", paper.height);
    // Engines that know \pdfpagewidth get the paper size from it. Where \pdfoutput exists and is
    // 0, the output is DVI, and the \special passes the size on to the driver instead.
    append_formatted(out, "\\ifdefined\\pdfpagewidth\n");
    append_formatted(out, "\\pdfpagewidth=\\paperwidth \\pdfpageheight=\\paperheight\n");
    append_formatted(out, "\\fi\n");
    append_formatted(out, "\\ifdefined\\pdfoutput\\ifnum\\pdfoutput=0\n");
    append_formatted(out, "\\special{papersize=%.2fmm,%.2fmm}\n", paper.width, paper.height);
    append_formatted(out, "\\fi\\fi\n");
    // Cancels the inch that TeX leaves at the top and left by itself; the lengths set to zero next
    // remove what the class adds.
    append_formatted(out, "\\hoffset=-1in \\voffset=-1in\n");
    for (const char* length : {"oddsidemargin", "evensidemargin", "topmargin", "headheight",
                               "headsep", "footskip", "parindent", "parskip", "topskip"}) {
        append_formatted(out, "\\setlength{\\%s}{0mm}\n", length);
    }
    append_formatted(out, "\\setlength{\\textwidth}{\\paperwidth}\n");
    append_formatted(out, "\\setlength{\\textheight}{\\paperheight}\n");
    append_formatted(out, "\\setlength{\\unitlength}{1mm}\n");
    for (print_style style : print_styles) {
        const bool bold = is_bold(style);
        // A font's size follows from the digit height wanted: 3 mm are 8.54 points, and divided by
        // 0.6944 that makes cmssbx10 at 12.29pt, or by 0.6556 cmss10 at 13.02pt.
        append_formatted(out, "\\newfont{%s}{%s at %.2fpt}\n",
                         font_commands[static_cast<int>(style)], bold ? "cmssbx10" : "cmss10",
                         print_digit_height(style) * points_per_mm /
                             (bold ? bold_digit_height : regular_digit_height));
    }
    append_formatted(out, "\\begin{document}\n");
}

void write_page(text_block& out, const print_paper& paper, const print_page& page) {
    // The page's y upwards from its foot, in millimetres.
    auto up = [&paper](double down) { return paper.height - down; };
    append_formatted(out, "\\begin{picture}(%.2f,%.2f)\n", paper.width, paper.height);
    append_formatted(out, "\\linethickness{%.2fmm}\n", line_width);
    for (const print_rule& rule : page.rules) {
        if (rule.y1 == rule.y2) {
            append_formatted(out, "\\put(%.2f,%.2f){\\line(1,0){%.2f}}\n", rule.x1, up(rule.y1),
                             rule.x2 - rule.x1);
        } else {
            // An upright rule starts at y2, its lower end, and is drawn upwards: on paper 297
            // high, 20 to 50 starts at 247 and is 30 long. This needs y1 above y2 on the page.
            append_formatted(out, "\\put(%.2f,%.2f){\\line(0,1){%.2f}}\n", rule.x1, up(rule.y2),
                             rule.y2 - rule.y1);
        }
    }
    for (const print_text& text : page.texts) {
        // The spelled text is passed as an argument, not as part of the format, so a percent sign
        // in it is not taken for a conversion.
        append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0)%s{%s %s}}\n", text.x,
                         up(text.middle), box_positions[static_cast<int>(text.align)],
                         font_commands[static_cast<int>(text.style)], spelled(text.text).c_str());
    }
    append_formatted(out, "\\end{picture}\n");
}

}  // namespace

void write_latex_print(std::FILE* out, const print_document& document) {
    text_block block = open_text_block(out, false);
    write_preamble(block, document.paper, document.title);
    for (std::size_t k = 0; k < document.pages.size(); ++k) {
        if (k > 0) {
            append_formatted(block, "\\newpage\n");
        }
        write_page(block, document.paper, document.pages[k]);
    }
    append_formatted(block, "\\end{document}\n");
    write_text_block(block);
}
