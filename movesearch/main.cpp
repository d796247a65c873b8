// movesearch: looks for the fairest description of a movement for the pairs,
// rounds and board sets given and prints it, ready for movegen.
#include <cstdio>

#include "command_line.h"
#include "description.h"
#include "fatal.h"
#include "search.h"
#include "search_clock.h"
#include "search_report.h"
#include "standard_output.h"

int main(int argc, char** argv) {
    guard_standard_output();
    set_program_name(argv[0]);
    settings options = scan_arguments(argc, argv, program_kind::movesearch);
    check_counts(options, program_kind::movesearch);
    search_request request = request_from(options);

    catch_interrupt();
    search_clock clock = start_clock(options.time_limit);
    search_outcome outcome = run_search(request, clock);
    tell_outcome(request, outcome, clock);

    write_description(stdout, outcome.best.description, outcome_comments(request, outcome));
    close_standard_output();
    return 0;
}
