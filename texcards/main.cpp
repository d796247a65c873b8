// texcards: reads a movement file, prints its analysis, and writes a guide card
// for every pair.
#include <cstdio>

#include "analysis_report.h"
#include "chart.h"
#include "command_line.h"
#include "guide_cards.h"
#include "movement_file.h"

int main(int argc, char** argv) {
    set_program_name(argv[0]);
    settings options = scan_arguments(argc, argv, program_kind::texcards);
    check_counts(options, program_kind::texcards);
    print_count_line(options);
    chart movement = allocate_chart<chart_entry>(options.pairs, options.rounds);

    card_deck deck;
    deck.movement = &movement;
    deck.tables = options.tables;
    deck.extra_pair = options.extra_pair;
    deck.rows_per_card = rows_per_card(options.rounds);
    deck.highest_board_set = read_movement_file(options.input_name, options.tables, movement);
    print_analysis_report(movement, deck.highest_board_set, report_form::texcards);
    deck.director = find_director(movement);
    std::printf("Director = %d\n", deck.director);

    return 0;
}
