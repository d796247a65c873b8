// Fuzzes the card programs from the count check and the movement file to
// their card files: PostScript, LaTeX and the one PDF file, whose every
// cross-reference entry must point at its object. The input's first four
// bytes choose the counts (2 to 20 pairs, an odd count with its sit-out pair,
// 1 to 40 rounds, so that cards of more than 23 rounds go on over two
// places), the switches
// "-s", "-e", "-2488" and "-t" (the table cards besides the guide cards), and
// the extra-table pair (-2 to 21, so none, real ones, the sit-out pair and
// pairs that do not exist); the rest is the file, of any length. A file whose length is not 10 x
// tables x rounds must be refused before any record is looked at.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "card_deck.h"
#include "card_files.h"
#include "chart.h"
#include "command_line.h"
#include "fatal.h"
#include "file_names.h"
#include "fuzz_directory.h"
#include "latex_page.h"
#include "movement_file.h"
#include "pdf_page.h"
#include "pdf_print.h"
#include "postscript_page.h"
#include "table_card_pages.h"
#include "table_cards.h"

namespace {

// Aborts, so that the fuzzer reports it, unless the named card file was
// written and holds something.
void expect_card_file(const std::string& name) {
    if (fuzz_file_size(name.c_str()) <= 0) {
        std::fprintf(stderr, "card file missing or empty: %s\n", name.c_str());
        __builtin_trap();
    }
}

void expect_card_files(const settings& options) {
    for (const char* extension : {".ps", ".tex"}) {
        if (options.single_file) {
            expect_card_file(brip_file_name(options.tables, options.rounds, extension));
            continue;
        }
        // A card of more than 23 rounds takes two places.
        const std::int16_t pages = page_count(options.pairs, card_parts(options.rounds));
        for (int k = 1; k <= pages; ++k) {
            expect_card_file(page_file_name(options.tables, options.rounds, k, pages,
                                            options.extra_pair != 0, extension));
        }
        // The sit-out pair gets no card, so it never makes a page of its own.
        std::string beyond = page_file_name(options.tables, options.rounds, pages + 1, pages,
                                            options.extra_pair != 0, extension);
        if (fuzz_file_size(beyond.c_str()) >= 0) {
            std::fprintf(stderr, "card file for a page without pairs: %s\n", beyond.c_str());
            __builtin_trap();
        }
    }
}

// Aborts unless the named PDF file ends with a cross-reference table that
// startxref points at and whose every entry points at its object.
void expect_pdf_file(const std::string& name) {
    std::string file;
    if (std::FILE* in = std::fopen(name.c_str(), "rb")) {
        char block[65536];
        for (std::size_t got; (got = std::fread(block, 1, sizeof block, in)) > 0;) {
            file.append(block, got);
        }
        std::fclose(in);
    }
    std::size_t start = file.rfind("startxref\n");
    long table = start == std::string::npos ? -1 : std::atol(file.c_str() + start + 10);
    bool whole = file.starts_with("%PDF-1.4\n") && file.ends_with("%%EOF\n") && table > 0 &&
                 file.compare(static_cast<std::size_t>(table), 7, "xref\n0 ") == 0;
    int objects = whole ? std::atoi(file.c_str() + table + 7) : 0;
    std::size_t entries = file.find('\n', static_cast<std::size_t>(table) + 5) + 1;
    for (int n = 1; whole && n < objects; ++n) {
        long offset = std::atol(file.c_str() + entries + 20 * static_cast<std::size_t>(n));
        std::string head = std::to_string(n) + " 0 obj\n";
        whole =
            offset > 0 && file.compare(static_cast<std::size_t>(offset), head.size(), head) == 0;
    }
    if (!whole || objects < 6) {
        std::fprintf(stderr, "PDF file without its objects in place: %s\n", name.c_str());
        __builtin_trap();
    }
}

// True when every field of every cell is still 0.
bool is_clear(const chart& movement) {
    for (int p = 1; p <= movement.seated_pairs; ++p) {
        for (int r = 1; r <= movement.rounds; ++r) {
            const chart_entry& cell = movement.at(p, r);
            if ((cell.table | cell.versus | cell.north_south | cell.board_set) != 0) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    set_program_name("cards");
    enter_fuzz_directory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    settings options;
    options.pairs = static_cast<std::int16_t>(2 + data[0] % 19);
    options.rounds = static_cast<std::int16_t>(1 + data[1] % 40);
    options.tables = table_count(options.pairs);
    options.single_file = (data[2] & 1) != 0;
    options.article_class = (data[2] & 2) != 0;
    options.font_2488 = (data[2] & 4) != 0;
    options.table_cards = (data[2] & 8) != 0;
    options.letter = (data[2] & 16) != 0;
    options.english = (data[2] & 32) != 0;
    options.extra_pair = static_cast<std::int16_t>(data[3] % 24 - 2);
    options.input_name = "movement.tue";
    clear_fuzz_directory("");
    write_fuzz_file(options.input_name, data + 4, size - 4);

    chart movement = allocate_chart(options.pairs, options.rounds);
    bool read = false;
    bool written = false;
    try {
        check_counts(options, program_kind::pscards);
        card_deck deck = read_card_deck(options, movement, report_form::pscards);
        read = true;
        write_card_files(options, deck, postscript_format);
        write_card_files(options, deck, latex_format);
        write_card_files(options, deck, pdf_format);
        if (options.table_cards) {
            write_card_files(options, deck, postscript_table_format);
            write_card_files(options, deck, latex_table_format);
            write_table_card_frame_file(
                options, deck, pdf_table_file_name(deck.tables, deck.movement->rounds),
                document_title(options, deck, options.english ? "Table cards" : "Tischkarten"),
                card_page_notes(options, deck, card_kind::table), write_pdf_print);
        }
        written = true;
    } catch (const fatal_error&) {
    }
    long expected = static_cast<long>(record_size) * options.tables * options.rounds;
    if (static_cast<long>(size - 4) != expected && (read || !is_clear(movement))) {
        std::fprintf(stderr, "a file of %zu bytes, expected %ld, got past the size check\n",
                     size - 4, expected);
        __builtin_trap();
    }
    release_chart(movement);
    if (written) {
        expect_card_files(options);
        expect_pdf_file(pdf_file_name(options.tables, options.rounds));
        if (options.table_cards) {
            expect_pdf_file(pdf_table_file_name(options.tables, options.rounds));
        }
    }
    return 0;
}
