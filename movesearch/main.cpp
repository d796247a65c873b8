// movesearch: looks for the fairest movement for the pairs, rounds and board
// sets given and prints it in the open text format that movetext reads; with
// "-d" the fairest description of a ring movement, ready for movegen, found
// in the time or ("-i") the steps that the ring search has in the other.
#include <cstdio>

#include "command_line.h"
#include "description.h"
#include "fatal.h"
#include "room_search.h"
#include "search.h"
#include "search_clock.h"
#include "search_report.h"
#include "search_switches.h"
#include "standard_output.h"
#include "text_output.h"

namespace {

void search_description(const settings& options, const search_switches& switches) {
    check_search_switches(switches);
    search_request request = request_from(options);
    catch_interrupt();
    search_clock clock = ring_clock(options, switches);
    search_outcome outcome = run_search(request, clock);
    tell_outcome(request, outcome, clock);
    write_description(stdout, outcome.best.description, outcome_comments(request, outcome));
}

void search_movement(const settings& options, const search_switches& switches) {
    room_request request = room_request_from(options, switches);
    catch_interrupt();
    search_clock clock = room_clock(request);
    room_outcome outcome = run_room_search(request, clock);
    tell_room_outcome(request, outcome, clock);
    write_room_movement(stdout, request, outcome);
}

}  // namespace

int main(int argc, char** argv) {
    guard_standard_output();
    set_program_name(argv[0]);
    settings options = scan_arguments(argc, argv, program_kind::movesearch);
    check_counts(options, program_kind::movesearch);
    search_switches switches = scan_search_switches(argc, argv);
    if (switches.description) {
        search_description(options, switches);
    } else {
        search_movement(options, switches);
    }
    close_standard_output();
    return 0;
}
