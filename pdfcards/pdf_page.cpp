#include "pdf_page.h"

#include "file_names.h"
#include "pdf_card.h"
#include "pdf_document.h"
#include "pdf_fonts.h"
#include "pdf_table_card.h"
#include "replacement_file.h"
#include "table_cards.h"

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

// A page of the cards, in A4, 595 by 842 points, as Ghostscript sizes the
// PostScript cards' page. The cards are those of the kind, each drawn by
// write_card with the layout of the deck's cards.
template <typename card_layout>
void write_page(pdf_document& document, const card_deck& deck, const card_layout& layout,
                card_kind kind, int page,
                void (*write_card)(pdf_document& out, const card_deck& deck,
                                   const card_layout& layout, card_place card, int w, int c)) {
    const int cards = card_count(deck, kind);
    begin_pdf_page(document, page);
    for (int w = 0; w < places_down; ++w) {
        for (int c = 0; c < places_across; ++c) {
            card_place card = card_at_position(deck, page, w, c);
            if (card.pair <= cards) {
                write_card(document, deck, layout, card, w, c);
            }
        }
    }
    end_pdf_page(document, page);
}

// The document of the deck's cards of the kind, laid out once.
template <typename card_layout>
void write_pdf_pages(std::FILE* out, const card_deck& deck, const std::string& title,
                     card_kind kind, const card_layout& layout,
                     void (*write_card)(pdf_document& out, const card_deck& deck,
                                        const card_layout& layout, card_place card, int w, int c)) {
    pdf_document document = start_pdf(out);
    write_pdf_document_head(document, title);
    int pages = page_count(deck, kind);
    for (int page = 1; page <= pages; ++page) {
        write_page(document, deck, layout, kind, page, write_card);
    }
    write_pdf_page_tree(document, pages, a4_width_points, a4_height_points);
    finish_pdf_pages(document);
}

// Writes the file name as a replacement file with write_document.
void write_pdf_file(const std::string& name, const card_deck& deck,
                    void (*write_document)(std::FILE* out, const card_deck& deck,
                                           const std::string& title)) {
    replacement_file file = open_card_file(name);
    write_document(file.stream, deck, name);
    close_card_file(file);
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

std::string pdf_file_name(std::int16_t tables, std::int16_t rounds) {
    return page_file_stem(tables, rounds) + ".pdf";
}

void write_pdf_document(std::FILE* out, const card_deck& deck, const std::string& title) {
    write_pdf_pages(out, deck, title, card_kind::guide, layout_pdf_cards(deck),
                    write_pdf_card_part);
}

void write_pdf_cards(const card_deck& deck) {
    write_pdf_file(pdf_file_name(deck.tables, deck.movement->rounds), deck, write_pdf_document);
}

std::string pdf_table_file_name(std::int16_t tables, std::int16_t rounds) {
    return table_file_stem(tables, rounds) + ".pdf";
}

void write_pdf_table_document(std::FILE* out, const card_deck& deck, const std::string& title) {
    write_pdf_pages(out, deck, title, card_kind::table, layout_pdf_table_cards(deck),
                    write_pdf_table_card_part);
}

void write_pdf_table_cards(const card_deck& deck) {
    const std::vector<table_card> cards = make_table_cards(deck);
    card_deck tables = deck;
    tables.table_cards = &cards;
    write_pdf_file(pdf_table_file_name(deck.tables, deck.movement->rounds), tables,
                   write_pdf_table_document);
}
