#include "pdf_print.h"

#include "pdf_document.h"
#include "pdf_fonts.h"
#include "pdf_page.h"

namespace {

// The height of Helvetica's digits against its size, and the points of a
// millimetre.
constexpr double digit_height = 0.72;
constexpr double points_per_mm = 2.8346;

// The part of a text's width left of its place, by its alignment's value.
const double width_before[] = {0, 0.5, 1};

int points(double mm) {
    return static_cast<int>(mm * points_per_mm + 0.5);
}

void write_page(pdf_document& document, const print_paper& paper, const print_page& page,
                int number) {
    // The page's y upwards from its foot, in millimetres.
    auto up = [&paper](double down) { return paper.height - down; };
    begin_pdf_page(document, number);
    for (const print_rule& rule : page.rules) {
        write_pdf_formatted(document, "%.2f %.2f m %.2f %.2f l S\n", rule.x1, up(rule.y1),
                            rule.x2, up(rule.y2));
    }
    write_pdf_text(document, "BT\n");
    for (const print_text& text : page.texts) {
        const pdf_font font = is_bold(text.style) ? pdf_font::helvetica_bold : pdf_font::helvetica;
        const double digits = print_digit_height(text.style);
        const double size = digits / digit_height;
        const double width = text_width(font, text.text) * size / 1000;
        // The baseline half the digits' height below their middle.
        write_pdf_formatted(document, "/%s %.2f Tf 1 0 0 1 %.2f %.2f Tm (%s) Tj\n",
                            font_resource(font), size,
                            text.x - width_before[static_cast<int>(text.align)] * width,
                            up(text.middle + digits / 2), pdf_string(text.text).c_str());
    }
    write_pdf_text(document, "ET\n");
    end_pdf_page(document, number);
}

}  // namespace

void write_pdf_print(std::FILE* out, const print_document& print) {
    pdf_document document = start_pdf(out);
    write_pdf_document_head(document, print.title);
    const int count = static_cast<int>(print.pages.size());
    for (int k = 1; k <= count; ++k) {
        write_page(document, print.paper, print.pages[static_cast<std::size_t>(k - 1)], k);
    }
    write_pdf_page_tree(document, count, points(print.paper.width), points(print.paper.height));
    finish_pdf_pages(document);
}
