// pdfcards: reads a movement file, prints its analysis, and writes a guide
// card for every pair, nine to a page, as one PDF file; with -t a table card
// for every table, two to a page, with -m the director's movement sheet and
// with -z a traveller for every board and the set-up of the first round
// instead, each as a PDF file of its own.
#include "card_deck.h"
#include "card_files.h"
#include "chart.h"
#include "command_line.h"
#include "fatal.h"
#include "file_names.h"
#include "pdf_page.h"
#include "pdf_print.h"
#include "pdf_sheet.h"
#include "set_up_page.h"
#include "standard_output.h"
#include "table_card_pages.h"
#include "traveller_pages.h"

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
    // -t, -m and -z write what they name instead of the guide cards.
    if (!options.table_cards && !options.movement_sheet && !options.travellers) {
        write_card_files(options, deck, pdf_format);
    }
    if (options.table_cards) {
        write_table_card_frame_file(
            options, deck, pdf_table_file_name(deck.tables, deck.movement->rounds),
            document_title(options, deck, options.english ? "Table cards" : "Tischkarten"),
            card_page_notes(options, deck, card_kind::table), write_pdf_print);
    }
    if (options.movement_sheet) {
        write_sheet_file(options, deck, ".pdf", write_pdf_sheet);
    }
    if (options.travellers) {
        write_traveller_file(options, deck, ".pdf", write_pdf_print,
                             document_title(options, deck,
                                            options.english ? "Travellers" : "Laufzettel"));
        write_set_up_file(options, deck, ".pdf", write_pdf_print,
                          document_title(options, deck, options.english ? "Set-up" : "Aufbau"));
    }
    close_standard_output();
    return 0;
}
