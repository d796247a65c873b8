#include "pdf_sheet.h"

#include "pdf_document.h"
#include "pdf_fonts.h"
#include "pdf_page.h"

namespace {

// The height of Helvetica's digits against its size, and the points of a
// millimetre.
constexpr double digit_height = 0.72;
constexpr double points_per_mm = 2.8346;

// The part of a text's width left of its place: none, half or all of it, by
// the value of its alignment.
const double width_before[] = {0, 0.5, 1};

int points(double mm) {
    return static_cast<int>(mm * points_per_mm + 0.5);
}

// The page's y upwards from its foot, in millimetres.
double up(const movement_sheet& sheet, double down) {
    return sheet.page_height - down;
}

void write_page(pdf_document& document, const movement_sheet& sheet, int page) {
    begin_pdf_page(document, page);
    for (const sheet_rule& rule : sheet_page_rules(sheet, page)) {
        write_pdf_formatted(document, "%.2f %.2f m %.2f %.2f l S\n", rule.x1, up(sheet, rule.y1),
                            rule.x2, up(sheet, rule.y2));
    }
    write_pdf_text(document, "BT\n");
    const std::vector<sheet_font> fonts = sheet_fonts(sheet);
    for (const sheet_text& text : sheet_page_texts(sheet, page)) {
        const sheet_font& face = fonts[text.font];
        pdf_font font = is_bold(face.style) ? pdf_font::helvetica_bold : pdf_font::helvetica;
        double size = face.digit_height / digit_height;
        double width = text_width(font, text.text) * size / 1000;
        // The baseline half the digits' height below their middle.
        write_pdf_formatted(
            document, "/%s %.2f Tf 1 0 0 1 %.2f %.2f Tm (%s) Tj\n", font_resource(font), size,
            text.x - width_before[static_cast<int>(text.align)] * width,
            up(sheet, text.middle + face.digit_height / 2), text.text.c_str());
    }
    write_pdf_text(document, "ET\n");
    end_pdf_page(document, page);
}

}  // namespace

void write_pdf_sheet(std::FILE* out, const settings& /*options*/, const movement_sheet& sheet) {
    pdf_document document = start_pdf(out);
    write_pdf_document_head(document, (sheet.english ? "Movement sheet: " : "Bewegungsplan: ") +
                                          sheet_counts_text(sheet));
    for (int page = 1; page <= sheet.pages; ++page) {
        write_page(document, sheet, page);
    }
    write_pdf_page_tree(document, sheet.pages, points(sheet.page_width), points(sheet.page_height));
    finish_pdf_pages(document);
}
