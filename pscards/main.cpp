// pscards: reads a movement file, prints its analysis, and writes a guide card
// for every pair, nine to a page, as PostScript.
#include <cstdio>

#include "analysis_report.h"
#include "chart.h"
#include "command_line.h"
#include "guide_cards.h"
#include "movement_file.h"
#include "postscript_page.h"

int main(int argc, char** argv) {
    set_program_name(argv[0]);
    settings options = scan_arguments(argc, argv, program_kind::pscards);
    check_counts(options, program_kind::pscards);
    print_count_line(options);
    // The chart lives until the program ends; static storage keeps it
    // reachable to the very end, so a leak checker does not count it.
    static chart movement = allocate_chart<chart_entry>(options.pairs, options.rounds);

    postscript_document document;
    card_deck& deck = document.deck;
    deck.movement = &movement;
    deck.tables = options.tables;
    deck.extra_pair = options.extra_pair;
    deck.rows_per_card = rows_per_card(options.rounds);
    deck.highest_board_set = read_movement_file(options.input_name, options.tables, movement);
    print_analysis_report(movement, deck.highest_board_set, report_form::pscards);
    document.page_count = page_count(options.pairs);
    deck.director = find_director(movement);
    std::printf("Director = %d\n", deck.director);

    document.single_file = options.single_file;
    for (int k = 1; k <= document.page_count; ++k) {
        write_postscript_page(document, k);
    }
    if (document.single_file) {
        std::fprintf(document.single_stream, "showpage\n");
        close_card_file(document.single_stream, document.single_name);
    }
    return 0;
}
