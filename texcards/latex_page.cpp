#include "latex_page.h"

#include "latex_card.h"

namespace {

void write_preamble(std::FILE* out, const latex_document& document) {
    std::fprintf(out, "%s\n",
                 document.article_class ? "\\documentclass{article}" : "\\documentstyle{article}");
    std::fprintf(out, "\\pagestyle{empty}\n");
    std::fprintf(out, "\\headheight         0pt\n");
    std::fprintf(out, "\\headsep            0pt\n");
    std::fprintf(out, "\\parindent          0em\n");
    std::fprintf(out, "\\textwidth        209mm\n");
    std::fprintf(out, "\\textheight       295mm\n");
    std::fprintf(out, "\\topmargin       -20.4mm\n");
    std::fprintf(out, "\\oddsidemargin   -22.4mm\n");
    std::fprintf(out, "\\newcommand{\\0}{\\hphantom{0}}\n");
    std::fprintf(out, "\\newfont{\\riesig}{cmssbx10 scaled %s}\n",
                 document.font_2488 ? "2488" : "3583");
    std::fprintf(out, "\\newfont{\\lfett}{cmssbx10 scaled 1200}\n");
    std::fprintf(out, "\\newfont{\\fett}{cmssbx10 scaled 1000}\n");
    std::fprintf(out, "\\setlength{\\unitlength}{1mm}\n");
    std::fprintf(out, "\\begin{document}\n");
}

}  // namespace

void write_latex_page(latex_document& document, int page) {
    const card_deck& deck = document.deck;
    std::FILE* out = document.single_stream;
    std::string name;
    if (out != nullptr) {
        std::fprintf(out, "\\newpage\n");
    } else {
        name = card_file_name(deck, document.single_file, page, ".tex");
        out = open_card_file(name);
        if (document.single_file) {
            document.single_stream = out;
            document.single_name = name;
        }
        write_preamble(out, document);
    }

    std::fprintf(out, "\\begin{picture}(%.2f,%.2f)\n", 567 * x_scale, 831 * y_scale);
    for (int w = 0; w < 3; ++w) {
        for (int c = 0; c < 3; ++c) {
            int p = pair_at_position(page, w, c);
            if (p <= deck.movement->pairs) {
                write_latex_card(out, deck, p, (187 * c + 3) * x_scale,
                                 (272 * (2 - w) + 20) * y_scale);
            }
        }
    }
    std::fprintf(out, "\\end{picture}\n");

    if (!document.single_file) {
        std::fprintf(out, "\\end{document}\n");
        close_card_file(out, name);
    }
}

void write_latex_pages(const settings& options, const card_deck& deck) {
    latex_document document;
    document.deck = deck;
    document.single_file = options.single_file;
    document.article_class = options.article_class;
    document.font_2488 = options.font_2488;
    for (int page = 1; page <= page_count(deck.movement->pairs); ++page) {
        write_latex_page(document, page);
    }
    if (document.single_file) {
        std::fprintf(document.single_stream, "\\end{document}\n");
        close_card_file(document.single_stream, document.single_name);
    }
}
