#include "pdf_page.h"

#include "file_names.h"
#include "pdf_card.h"
#include "pdf_document.h"
#include "pdf_fonts.h"
#include "replacement_file.h"

namespace {

constexpr int catalog_object = 1;
constexpr int page_tree_object = 2;
constexpr int information_object = 3;
constexpr int helvetica_object = 4;
constexpr int helvetica_bold_object = 5;

int page_object(int page) {
    return 3 * page + 3;
}

int content_object(int page) {
    return 3 * page + 4;
}

int length_object(int page) {
    return 3 * page + 5;
}

// A standard font with its widths, sixteen to a line.
void write_font(pdf_document& document, int number, pdf_font font) {
    begin_object(document, number);
    write_pdf_formatted(document,
                        "<< /Type /Font /Subtype /Type1 /BaseFont /%s /Encoding /WinAnsiEncoding\n"
                        "/FirstChar %d /LastChar %d /Widths [",
                        font_base_name(font), first_width_code, last_width_code);
    for (int code = first_width_code; code <= last_width_code; ++code) {
        write_pdf_formatted(document, (code - first_width_code) % 16 == 0 ? "\n%d" : " %d",
                            character_width(font, code));
    }
    write_pdf_text(document, "\n] >>\n");
    end_object(document);
}

void write_document_head(pdf_document& document, const std::string& title) {
    begin_object(document, catalog_object);
    write_pdf_formatted(document, "<< /Type /Catalog /Pages %d 0 R >>\n", page_tree_object);
    end_object(document);
    begin_object(document, information_object);
    write_pdf_formatted(document, "<< /Title (%s) /Producer (pdfcards) >>\n", title.c_str());
    end_object(document);
    write_font(document, helvetica_object, pdf_font::helvetica);
    write_font(document, helvetica_bold_object, pdf_font::helvetica_bold);
}

// A page in A4, 595 by 842 points, as Ghostscript sizes the PostScript
// cards' page; the contents scale the points to millimetres, as the
// PostScript prolog does, and draw with its line width.
void write_page(pdf_document& document, const card_deck& deck, const pdf_card_layout& layout,
                int page) {
    begin_object(document, page_object(page));
    write_pdf_formatted(document, "<< /Type /Page /Parent %d 0 R /Contents %d 0 R >>\n",
                        page_tree_object, content_object(page));
    end_object(document);
    begin_stream(document, content_object(page), length_object(page));
    write_pdf_text(document, "2.8346 0 0 2.8346 0 0 cm\n0.2 w\n");
    for (int w = 0; w < places_down; ++w) {
        for (int c = 0; c < places_across; ++c) {
            card_place card = card_at_position(deck, page, w, c);
            if (card.pair <= real_pair_count(*deck.movement)) {
                write_pdf_card_part(document, deck, layout, card, w, c);
            }
        }
    }
    end_stream(document, length_object(page));
}

void write_page_tree(pdf_document& document, int pages) {
    begin_object(document, page_tree_object);
    write_pdf_formatted(document, "<< /Type /Pages /Count %d\n/MediaBox [0 0 595 842]\n", pages);
    write_pdf_formatted(document, "/Resources << /Font << /%s %d 0 R /%s %d 0 R >> >>\n/Kids [",
                        font_resource(pdf_font::helvetica), helvetica_object,
                        font_resource(pdf_font::helvetica_bold), helvetica_bold_object);
    for (int page = 1; page <= pages; ++page) {
        write_pdf_formatted(document, (page - 1) % 10 == 0 ? "\n%d 0 R" : " %d 0 R",
                            page_object(page));
    }
    write_pdf_text(document, "\n] >>\n");
    end_object(document);
}

}  // namespace

std::string pdf_file_name(std::int16_t tables, std::int16_t rounds) {
    return page_file_stem(tables, rounds) + ".pdf";
}

void write_pdf_document(std::FILE* out, const card_deck& deck, const std::string& title) {
    pdf_document document = start_pdf(out);
    write_document_head(document, title);
    int pages = page_count(deck);
    const pdf_card_layout layout = layout_pdf_cards(deck);
    for (int page = 1; page <= pages; ++page) {
        write_page(document, deck, layout, page);
    }
    write_page_tree(document, pages);
    finish_pdf(document, catalog_object, information_object);
}

void write_pdf_cards(const card_deck& deck) {
    std::string name = pdf_file_name(deck.tables, deck.movement->rounds);
    replacement_file file = open_card_file(name);
    write_pdf_document(file.stream, deck, name);
    close_card_file(file);
}
