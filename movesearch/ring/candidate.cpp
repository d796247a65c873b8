/*
 * Measures candidates through the chart and rules of a bench that is opened once for given pair
 * and round counts, refilled by each measure call and closed by hand.
 */
#include "candidate.h"

#include <cmath>

#include "analysis_report.h"
#include "checks.h"
#include "command_line.h"
#include "generation.h"

candidate empty_candidate(std::int16_t pairs, std::int16_t rounds, std::int16_t board_sets) {
    return candidate{empty_description(pairs, rounds), board_sets};
}

measuring_bench open_measuring_bench(std::int16_t pairs, std::int16_t rounds) {
    measuring_bench bench;
    bench.movement = allocate_chart(pairs, rounds);
    bench.rules = new seat_rules;
    return bench;
}

// The bench has no destructor and its copies share the rules pointer, so close one copy, once.
void close_measuring_bench(measuring_bench& bench) {
    release_chart(bench.movement);
    delete bench.rules;
    bench.rules = nullptr;
}

figures measure(const candidate& c, measuring_bench& bench) {
    seat_description(c.description, bench.movement, *bench.rules);
    generate_rounds(bench.movement, *bench.rules);
    rotate_board_sets(bench.movement, c.board_sets);

    figures f;
    const std::int16_t pairs = c.description.pairs;
    f.findings = count_findings(bench.movement);
    f.badness = averaged_badness(bench.movement);
    // Multiplying by pairs x (pairs - 1), 182 for 14 pairs, undoes the averaging; rounding to a
    // whole number removes the floating-point error.
    f.badness_sum = std::llround(f.badness * pairs * (pairs - 1));
    return f;
}

std::string movegen_command(const candidate& c) {
    const movement_description& d = c.description;
    std::string command = "movegen -p" + std::to_string(d.pairs);
    if (d.rounds != round_robin_rounds(d.pairs)) {
        command += " -r" + std::to_string(d.rounds);
    }
    return command + " -b" + std::to_string(c.board_sets);
}
