/*
 * Turns a candidate into comparable figures by playing it out on a chart, and into the command and
 * text for movegen. A bench is opened once, passed to measure for one candidate after another,
 * then closed. measure refills the bench's chart and rules on every call, so each candidate must
 * have the pair and round counts the bench was opened with. Round 1 and the rules go in first,
 * because the later rounds are generated from them.
 */
#include "candidate.h"

#include <sys/types.h>

#include <cmath>
#include <cstring>

#include "analysis_report.h"
#include "checks.h"
#include "command_line.h"
#include "fatal.h"
#include "generation.h"

namespace {

// The findings are counted, never read: their text goes nowhere, without a
// file to open.
ssize_t discard(void*, const char*, size_t size) {
    // Reporting the full size tells stdio that the write succeeded; a smaller count would look
    // like a failure.
    return static_cast<ssize_t>(size);
}

std::FILE* open_discarding_stream() {
    cookie_io_functions_t functions = {};
    functions.write = discard;
    std::FILE* stream = fopencookie(nullptr, "w", functions);
    if (stream == nullptr) {
        fatal("Unable to open a stream for the check findings\n");
    }
    return stream;
}

}  // namespace

candidate empty_candidate(std::int16_t pairs, std::int16_t rounds, std::int16_t board_sets) {
    candidate c;
    c.pairs = pairs;
    c.seated_pairs = seated_pair_count(pairs);
    c.rounds = rounds;
    c.board_sets = board_sets;
    c.tables.assign(static_cast<std::size_t>(table_count(pairs)), table_seating{0, 0, 1});
    c.stays.assign(static_cast<std::size_t>(c.seated_pairs) + 1, 0);
    // Pairs and rounds index from 1, so 14 pairs in 13 rounds take 15 * 14 = 210 flags, the last
    // at 14 * 14 + 13 = 209.
    c.switched.assign(static_cast<std::size_t>(c.seated_pairs + 1) * (rounds + 1), 0);
    return c;
}

bool is_better(const figures& a, const figures& b) {
    if (a.findings != b.findings) {
        return a.findings < b.findings;
    }
    return a.badness_sum < b.badness_sum;
}

measuring_bench open_measuring_bench(std::int16_t pairs, std::int16_t rounds) {
    measuring_bench bench;
    bench.movement = allocate_chart(pairs, rounds);
    bench.rules = new seat_rules;
    bench.findings = open_discarding_stream();
    return bench;
}

void close_measuring_bench(measuring_bench& bench) {
    release_chart(bench.movement);
    delete bench.rules;
    bench.rules = nullptr;
    std::fclose(bench.findings);
    bench.findings = nullptr;
}

figures measure(const candidate& c, measuring_bench& bench) {
    chart& movement = bench.movement;
    seat_rules& rules = *bench.rules;
    for (int p = 1; p <= c.seated_pairs; ++p) {
        // The chart still holds the previous candidate's rounds.
        std::memset(movement.rows[p - 1], 0,
                    sizeof(chart_entry) * static_cast<std::size_t>(c.rounds));
        for (int r = 1; r <= c.rounds; ++r) {
            // Switched flags count only for a pair that stays; a moving pair's are ignored.
            rules.at(p, r) = !c.stays[p] ? moving : c.is_switched(p, r) ? switched : stationary;
        }
    }
    for (int t = 1; t <= movement.tables; ++t) {
        const table_seating& seating = c.tables[t - 1];
        seat_at_table(movement, 1, t, seating.north, seating.east, seating.board_set);
    }
    generate_rounds(movement, rules);
    rotate_board_sets(movement, c.board_sets);

    figures f;
    f.findings = check_movement(movement, bench.findings);
    f.badness = averaged_badness(movement);
    // Multiplying undoes the averaging, by 14 * 13 = 182 for 14 pairs, and rounding drops the
    // floating-point error so that is_better compares whole numbers.
    f.badness_sum = std::llround(f.badness * c.pairs * (c.pairs - 1));
    return f;
}

std::string movegen_command(const candidate& c) {
    std::string command = "movegen -p" + std::to_string(c.pairs);
    if (c.rounds != round_robin_rounds(c.pairs)) {
        command += " -r" + std::to_string(c.rounds);
    }
    return command + " -b" + std::to_string(c.board_sets);
}

void write_description(std::FILE* out, const candidate& c,
                       const std::vector<std::string>& comments) {
    for (const std::string& comment : comments) {
        std::fprintf(out, "# %s\n", comment.c_str());
    }
    for (int t = 1; t <= static_cast<int>(c.tables.size()); ++t) {
        const table_seating& seating = c.tables[t - 1];
        std::fprintf(out, "%d %d %d %d\n", t, seating.north, seating.east, seating.board_set);
    }
    for (int p = 1; p <= c.seated_pairs; ++p) {
        if (!c.stays[p]) {
            continue;
        }
        // The direction written is the one of round 1. A staying pair 3 that starts North-South
        // and is switched in rounds 2 and 5 gives "3 NS 2 5".
        bool north = false;
        for (const table_seating& seating : c.tables) {
            north = north || seating.north == p;
        }
        std::fprintf(out, "%d %s", p, north ? "NS" : "EW");
        for (int r = 1; r <= c.rounds; ++r) {
            if (c.is_switched(p, r)) {
                std::fprintf(out, " %d", r);
            }
        }
        std::fprintf(out, "\n");
    }
}
