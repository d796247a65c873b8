// movegen: reads a movement description, generates and checks the movement,
// prints its analysis and writes the movement file.
#include <cstdio>

#include "analysis_report.h"
#include "chart.h"
#include "checks.h"
#include "command_line.h"
#include "description.h"
#include "fatal.h"
#include "generation.h"
#include "movement_file.h"
#include "seat_rules.h"
#include "standard_output.h"

int main(int argc, char** argv) {
    guard_standard_output();
    set_program_name(argv[0]);
    settings options = scan_arguments(argc, argv, program_kind::movegen);
    check_counts(options, program_kind::movegen);
    inform("%d pairs with %d rounds %d tables\n\n", options.pairs, options.rounds, options.tables);
    // The chart lives until the program ends; static storage keeps it
    // reachable to the very end, so a leak checker does not count it.
    static chart movement = allocate_chart(options.pairs, options.rounds);
    // Static for the same reason; at 127 kB the grid is also better kept off
    // the stack.
    static seat_rules rules;

    movement_description description =
        read_description(options.input_name, options.pairs, options.rounds);
    seat_description(description, movement, rules);
    generate_rounds(movement, rules);
    rotate_board_sets(movement, options.board_sets);
    check_movement(movement, stderr);
    print_analysis_report(movement, options.board_sets, report_form::movegen);
    write_movement_file(movement);
    close_standard_output();

    return 0;
}
