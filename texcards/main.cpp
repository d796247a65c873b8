// texcards: reads a movement file, prints its analysis, and writes a LaTeX
// guide card for every pair, nine to a page.
#include <cstdio>

#include "analysis_report.h"
#include "chart.h"
#include "command_line.h"
#include "guide_cards.h"
#include "latex_page.h"
#include "movement_file.h"

int main(int argc, char** argv) {
    set_program_name(argv[0]);
    settings options = scan_arguments(argc, argv, program_kind::texcards);
    check_counts(options, program_kind::texcards);
    print_count_line(options);
    // The chart lives until the program ends; static storage keeps it
    // reachable to the very end, so a leak checker does not count it.
    static chart movement = allocate_chart<chart_entry>(options.pairs, options.rounds);

    latex_document document;
    document.single_file = options.single_file;
    document.article_class = options.article_class;
    document.font_2488 = options.font_2488;
    card_deck& deck = document.deck;
    deck.movement = &movement;
    deck.tables = options.tables;
    deck.extra_pair = options.extra_pair;
    deck.rows_per_card = rows_per_card(options.rounds);
    deck.highest_board_set = read_movement_file(options.input_name, options.tables, movement);
    print_analysis_report(movement, deck.highest_board_set, report_form::texcards);
    std::int16_t pages = page_count(options.pairs);
    deck.director = find_director(movement);
    std::printf("Director = %d\n", deck.director);

    for (int page = 1; page <= pages; ++page) {
        write_latex_page(document, page);
    }
    if (document.single_file) {
        std::fprintf(document.single, "\\end{document}\n");
        close_card_file(document.single, document.single_name);
    }
    return 0;
}
