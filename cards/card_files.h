// The card files: which file a page of the deck's cards goes to, the format
// record that says how a format writes around its cards and draws each, and
// the page loop that every card program writes its cards through, nine card
// places to a page. Each file is gathered in the format's output (a text
// block, or a PDF document around one) and written out whole, every write
// checked.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "card_deck.h"
#include "card_drawing.h"
#include "command_line.h"
#include "replacement_file.h"
#include "table_cards.h"
#include "text_block.h"

// The file that page k of the deck's cards of the kind goes to: with
// one_file (pdfcards) the one file of every page, pdf_file_name's or
// pdf_table_file_name's; else the single file (brip_file_name,
// table_single_file_name) in single-file mode, or the page's own file
// (page_file_name, table_page_file_name).
std::string card_file_name(const card_deck& deck, bool single_file, int page, const char* extension,
                           card_kind kind = card_kind::guide, bool one_file = false);

// What a card format writes around its cards, into its output: a text block
// for PostScript and LaTeX, the PDF document for PDF.
template <typename output>
struct card_format {
    const char* extension;  // ".ps", ".tex" or ".pdf"
    // The layout the format draws its cards in.
    const card_layout* layout;
    // Starts the output of a card file on its stream.
    void (*start_file)(output& out, std::FILE* stream);
    // The head of every card file: prolog or preamble; name is the file's.
    void (*write_file_head)(output& out, const settings& options, const card_deck& deck,
                            const std::string& name);
    // Between two pages of one file.
    void (*write_page_break)(output& out);
    // Around the cards of page k (from 1).
    void (*write_page_head)(output& out, int page);
    void (*write_page_foot)(output& out, int page);
    // The end of every card file, of a run of pages pages, and the handing
    // of everything to the stream.
    void (*write_file_foot)(output& out, int pages);
    // Spells a card as it is drawn.
    void (*write_card)(output& out, const card_drawing& drawing);
    // The cards it writes, which also name its files.
    card_kind kind = card_kind::guide;
    // Every page goes to one file, whatever "-s" says.
    bool one_file = false;
};

// The format for the table cards that a guide cards' format gives: the same
// record but for its kind, and for its head where write_head is given.
template <typename output>
constexpr card_format<output> table_card_format(
    card_format<output> format,
    void (*write_head)(output& out, const settings& options, const card_deck& deck,
                       const std::string& name) = nullptr) {
    format.kind = card_kind::table;
    if (write_head != nullptr) {
        format.write_file_head = write_head;
    }
    return format;
}

// The start_file of the text formats: the block, opened on the first file,
// turns to the stream of each next one.
void start_text_file(text_block& out, std::FILE* stream);

// Opens a card file for writing in text mode, as a replacement file: it
// takes the name only once complete. Ends the program with "Unable to write
// to file '<name>'" when it cannot be opened, or an existing file of that
// name may not be written.
replacement_file open_card_file(const std::string& name);

// Flushes and closes a card file and gives it its name. Ends the program with
// "Unable to write to file '<name>'", the file removed, when any write to it,
// the flush, the close or the rename failed.
void close_card_file(replacement_file& file);

// Draws the card at place (row w, column c) with the drawing and writes it
// in the format: what the page loop does for every place that holds a card.
template <typename output>
void write_card_at(output& out, const card_format<output>& format, card_drawing& drawing,
                   const card_deck& deck, card_place place, int w, int c) {
    draw_card(drawing, deck, place, w, c);
    format.write_card(out, drawing);
}

// Draws the one card at place in the format as the page loop draws it among
// the deck's cards, and writes it.
template <typename output>
void write_single_card(output& out, const card_format<output>& format, const card_deck& deck,
                       card_place place, int w, int c) {
    card_drawing drawing = start_card_drawing(deck, *format.layout, format.kind);
    write_card_at(out, format, drawing, deck, place, w, c);
}

// Writes the cards of the format's kind: the guide cards of all real pairs,
// or the table cards, made once here. Nine card places go to a page, page
// after page, a card of several parts over as many places one after the
// other: each page in a file of its own, or with "-s" (or one_file) all
// pages in one file, with the format's page break between them. Every file
// gets the format's head and foot and is closed once written. Ends the
// program when a file cannot be opened or written; the files of earlier
// pages stay.
template <typename output>
void write_card_files(const settings& options, const card_deck& guide_deck,
                      const card_format<output>& format) {
    std::vector<table_card> tables;
    card_deck deck = guide_deck;
    if (format.kind == card_kind::table) {
        tables = make_table_cards(guide_deck);
        deck.table_cards = &tables;
    }
    const bool one_file = options.single_file || format.one_file;
    const int pages = page_count(deck, format.kind);
    const int cards = card_count(deck, format.kind);
    card_drawing drawing = start_card_drawing(deck, *format.layout, format.kind);
    replacement_file file;  // its stream is open while the next page goes on in it
    output out{};
    const auto start = [&](int page) {
        const std::string name = card_file_name(deck, options.single_file, page, format.extension,
                                                format.kind, format.one_file);
        file = open_card_file(name);
        format.start_file(out, file.stream);
        format.write_file_head(out, options, deck, name);
    };
    if (pages == 0 && format.one_file) {
        // The one file is written even without a card.
        start(1);
        format.write_file_foot(out, 0);
        close_card_file(file);
        return;
    }
    for (int page = 1; page <= pages; ++page) {
        if (file.stream == nullptr) {
            start(page);
        } else {
            format.write_page_break(out);
        }
        format.write_page_head(out, page);
        for (int w = 0; w < places_down; ++w) {
            for (int c = 0; c < places_across; ++c) {
                const card_place place = card_at_position(deck, page, w, c);
                if (place.card <= cards) {
                    write_card_at(out, format, drawing, deck, place, w, c);
                }
            }
        }
        format.write_page_foot(out, page);
        if (!one_file || page == pages) {
            format.write_file_foot(out, pages);
            close_card_file(file);
        }
    }
}
