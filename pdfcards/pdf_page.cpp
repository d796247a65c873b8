#include "pdf_page.h"

#include "pdf_card.h"
#include "pdf_document.h"
#include "pdf_fonts.h"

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

// A new document on the stream, and no place of its cards remembered yet.
void start_document(pdf_card_file& file, std::FILE* stream) {
    file.document = start_pdf(stream);
    file.places.clear();
    file.place_texts.clear();
    for (pdf_card_file::row_face& face : file.row_faces) {
        face = {};
    }
}

void write_head(pdf_card_file& file, const settings&, const card_deck&, const std::string& name) {
    write_pdf_document_head(file.document, name);
}

void write_no_break(pdf_card_file&) {}

void begin_page(pdf_card_file& file, int page) {
    begin_pdf_page(file.document, page);
}

void end_page(pdf_card_file& file, int page) {
    end_pdf_page(file.document, page);
}

// The pages of the cards, in A4, 595 by 842 points, as Ghostscript sizes
// the PostScript cards' page.
void write_foot(pdf_card_file& file, int pages) {
    write_pdf_page_tree(file.document, pages, a4_width_points, a4_height_points);
    finish_pdf_pages(file.document);
}

}  // namespace

void write_pdf_document_head(pdf_document& document, const std::string& title) {
    begin_object(document, catalog_object);
    write_pdf_formatted(document, "<< /Type /Catalog /Pages %d 0 R >>\n", page_tree_object);
    end_object(document);
    begin_object(document, information_object);
    write_pdf_formatted(document, "<< /Title (%s) /Producer (pdfcards) >>\n", title.c_str());
    end_object(document);
    write_font_object(document, helvetica_object, pdf_font::helvetica);
    write_font_object(document, helvetica_bold_object, pdf_font::helvetica_bold);
}

void begin_pdf_page(pdf_document& document, int page) {
    begin_object(document, page_object(page));
    write_pdf_formatted(document, "<< /Type /Page /Parent %d 0 R /Contents %d 0 R >>\n",
                        page_tree_object, content_object(page));
    end_object(document);
    begin_stream(document, content_object(page), length_object(page));
    write_pdf_text(document, "2.8346 0 0 2.8346 0 0 cm\n0.2 w\n");
}

void end_pdf_page(pdf_document& document, int page) {
    end_stream(document, length_object(page));
}

void write_pdf_page_tree(pdf_document& document, int pages, int width, int height) {
    begin_object(document, page_tree_object);
    write_pdf_formatted(document, "<< /Type /Pages /Count %d\n/MediaBox [0 0 %d %d]\n", pages,
                        width, height);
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

void finish_pdf_pages(pdf_document& document) {
    finish_pdf(document, catalog_object, information_object);
}

namespace {

constexpr card_format<pdf_card_file> pdf_cards = {
    .extension = ".pdf",
    .layout = &print_card_layout,
    .start_file = start_document,
    .write_file_head = write_head,
    .write_page_break = write_no_break,
    .write_page_head = begin_page,
    .write_page_foot = end_page,
    .write_file_foot = write_foot,
    .write_card = write_pdf_card,
    .one_file = true,
};

}  // namespace

const card_format<pdf_card_file> pdf_format = pdf_cards;
const card_format<pdf_card_file> pdf_table_format = table_card_format(pdf_cards);
