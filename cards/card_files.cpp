/*
 * Chooses a card file's name from the deck's tables, rounds and card kind, and handles opening the
 * file, pointing the text block at its stream and closing it. A failed open or close ends the
 * program, so callers get no error to pass on.
 */
#include "card_files.h"

#include "fatal.h"
#include "file_names.h"

std::string card_file_name(const card_deck& deck, bool single_file, int page, const char* extension,
                           card_kind kind, bool one_file) {
    std::int16_t rounds = deck.movement->rounds;
    const bool extra_table = deck.extra_pair != 0;
    const int pages = page_count(deck, kind);
    // Tested before single_file and so wins over it; page and extension then play no part in the
    // name.
    if (one_file) {
        return kind == card_kind::table ? pdf_table_file_name(deck.tables, rounds)
                                        : pdf_file_name(deck.tables, rounds);
    }
    if (kind == card_kind::table) {
        return single_file
                   ? table_single_file_name(deck.tables, rounds, extension)
                   : table_page_file_name(deck.tables, rounds, page, pages, extra_table, extension);
    }
    return single_file ? brip_file_name(deck.tables, rounds, extension)
                       : page_file_name(deck.tables, rounds, page, pages, extra_table, extension);
}

void start_text_file(text_block& out, std::FILE* stream) {
    // A block with text in it is kept for the next file, and only its stream changes.
    if (out.text.empty()) {
        out = open_text_block(stream, false);
    } else {
        out.out = stream;
    }
}

replacement_file open_card_file(const std::string& name) {
    replacement_file file;
    if (!open_replacement(file, name, "w")) {
        fatal_without_name("Unable to write to file '%s'\n", name.c_str());
    }
    return file;
}

void close_card_file(replacement_file& file) {
    if (!finish_replacement(file)) {
        fatal_without_name("Unable to write to file '%s'\n", file.name.c_str());
    }
}
