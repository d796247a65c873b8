/*
 * Supplies the LaTeX around the cards as a table of functions, one for each point of a file: its
 * head, the break between pages, the start and end of a page, the card and the file's foot. The
 * two formats differ in the preamble, which takes its fonts from a function passed in.
 */
#include "latex_page.h"

#include "latex_card.h"

namespace {

// The preamble, with the fonts that write_fonts gives the deck's cards.
void write_preamble_with(text_block& out, const settings& options, const card_deck& deck,
                         void (*write_fonts)(text_block& out, const card_deck& deck)) {
    append_formatted(
        out, "%s\n",
        options.article_class ? "\\documentclass{article}" : "\\documentstyle{article}");
    append_formatted(out, "\\pagestyle{empty}\n");
    append_formatted(out, "\\headheight         0pt\n");
    append_formatted(out, "\\headsep            0pt\n");
    append_formatted(out, "\\parindent          0em\n");
    append_formatted(out, "\\textwidth        209mm\n");
    append_formatted(out, "\\textheight       295mm\n");
    // TeX starts 25.4 mm in from the paper's top and left edges. With no header height or
    // separation, these margins leave 5.0 mm at the top and 3.0 mm at the left.
    append_formatted(out, "\\topmargin       -20.4mm\n");
    append_formatted(out, "\\oddsidemargin   -22.4mm\n");
    append_formatted(out, "\\newcommand{\\0}{\\hphantom{0}}\n");
    append_formatted(out, "\\newfont{\\riesig}{cmssbx10 scaled %s}\n",
                     options.font_2488 ? "2488" : "3583");
    append_formatted(out, "\\newfont{\\lfett}{cmssbx10 scaled 1200}\n");
    append_formatted(out, "\\newfont{\\fett}{cmssbx10 scaled 1000}\n");
    write_fonts(out, deck);
    append_formatted(out, "\\setlength{\\unitlength}{1mm}\n");
    append_formatted(out, "\\begin{document}\n");
}

void write_preamble(text_block& out, const settings& options, const card_deck& deck,
                    const std::string&) {
    write_preamble_with(out, options, deck, write_latex_card_fonts);
}

void write_table_card_preamble(text_block& out, const settings& options, const card_deck& deck,
                               const std::string&) {
    write_preamble_with(out, options, deck, write_latex_table_card_fonts);
}

void write_new_page(text_block& out) {
    append_formatted(out, "\\newpage\n");
}

void write_picture_head(text_block& out, int) {
    // The page's size is given in design units and scaled like the cards' coordinates, so the \put
    // of each card counts from this picture's lower left corner.
    append_formatted(out, "\\begin{picture}(%.2f,%.2f)\n", 567 * x_scale, 831 * y_scale);
}

void write_picture_foot(text_block& out, int) {
    append_formatted(out, "\\end{picture}\n");
}

// The end of the document, and the file's text to its stream.
void write_document_end(text_block& out, int) {
    append_formatted(out, "\\end{document}\n");
    // Has to come last, since text appended after it would miss this write.
    write_text_block(out);
}

constexpr card_format<text_block> latex_cards = {
    .extension = ".tex",
    .layout = &latex_card_layout,
    .start_file = start_text_file,
    .write_file_head = write_preamble,
    .write_page_break = write_new_page,
    .write_page_head = write_picture_head,
    .write_page_foot = write_picture_foot,
    .write_file_foot = write_document_end,
    .write_card = write_latex_card,
};

}  // namespace

// A const at namespace scope is local to its file by default; the extern declarations in the
// header make both formats visible elsewhere.
const card_format<text_block> latex_format = latex_cards;
const card_format<text_block> latex_table_format =
    table_card_format(latex_cards, write_table_card_preamble);
