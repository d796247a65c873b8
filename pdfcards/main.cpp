// pdfcards: reads a movement file, prints its analysis, and writes a guide
// card for every pair, nine to a page, as one PDF file; with -t a table card
// for every table and with -m the director's movement sheet instead, each
// as a PDF file of its own.
#include "card_deck.h"
#include "card_files.h"
#include "chart.h"
#include "command_line.h"
#include "fatal.h"
#include "pdf_page.h"
#include "pdf_sheet.h"
#include "standard_output.h"

int main(int argc, char** argv) {
    guard_standard_output();
    set_program_name(argv[0]);
    settings options = scan_arguments(argc, argv, program_kind::pdfcards);
    check_counts(options, program_kind::pdfcards);
    print_count_line(options);
    // The chart lives until the program ends; static storage keeps it
    // reachable to the very end, so a leak checker does not count it.
    static chart movement = allocate_chart(options.pairs, options.rounds);
    card_deck deck = read_card_deck(options, movement, report_form::pscards);
    // -t and -m write what they name instead of the guide cards.
    if (!options.table_cards && !options.movement_sheet) {
        write_card_files(options, deck, pdf_format);
    }
    if (options.table_cards) {
        write_card_files(options, deck, pdf_table_format);
    }
    if (options.movement_sheet) {
        write_sheet_file(options, deck, ".pdf", write_pdf_sheet);
    }
    close_standard_output();
    return 0;
}
