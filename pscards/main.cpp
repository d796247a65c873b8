// pscards: reads a movement file, prints its analysis, and writes a guide card
// for every pair, nine to a page, as PostScript; with -t a table card for
// every table, with -m the director's movement sheet and with -z a traveller
// for every board and the set-up of the first round instead.
#include "card_deck.h"
#include "card_files.h"
#include "chart.h"
#include "command_line.h"
#include "fatal.h"
#include "postscript_page.h"
#include "postscript_print.h"
#include "postscript_sheet.h"
#include "set_up_page.h"
#include "standard_output.h"
#include "traveller_pages.h"

int main(int argc, char** argv) {
    guard_standard_output();
    set_program_name(argv[0]);
    settings options = scan_arguments(argc, argv, program_kind::pscards);
    check_counts(options, program_kind::pscards);
    print_count_line(options);
    // The chart lives until the program ends; static storage keeps it
    // reachable to the very end, so a leak checker does not count it.
    static chart movement = allocate_chart(options.pairs, options.rounds);
    card_deck deck = read_card_deck(options, movement, report_form::pscards);
    // -t, -m and -z write what they name instead of the guide cards.
    if (!options.table_cards && !options.movement_sheet && !options.travellers) {
        write_card_files(options, deck, postscript_format);
    }
    if (options.table_cards) {
        write_card_files(options, deck, postscript_table_format);
    }
    if (options.movement_sheet) {
        write_sheet_file(options, deck, ".ps", write_postscript_sheet);
    }
    if (options.travellers) {
        write_traveller_file(options, deck, ".ps", write_postscript_print);
        write_set_up_file(options, deck, ".ps", write_postscript_print);
    }
    close_standard_output();
    return 0;
}
