// pdfcards: reads a movement file, prints its analysis, and writes a guide
// card for every pair, nine to a page, as one PDF file.
#include "chart.h"
#include "command_line.h"
#include "fatal.h"
#include "guide_cards.h"
#include "pdf_page.h"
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
    write_pdf_cards(deck);
    close_standard_output();
    return 0;
}
