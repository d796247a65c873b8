// A movement description as the search holds it, and how movegen's own code
// measures it.
//
// A candidate is a description (description.h) and the board sets that
// movegen is to rotate it through. Measuring it seats it on a chart kept for
// the purpose and runs movegen's generation, checks and averaged badness, so
// its figures are the ones that movegen reports for the same description.
#pragma once

#include <cstdint>
#include <string>

#include "chart.h"
#include "description.h"
#include "figures.h"
#include "seat_rules.h"

struct candidate {
    movement_description description;
    std::int16_t board_sets = 0;
};

// A candidate for pairs real pairs with table_count(pairs) tables, every pair
// moving and every table still empty.
candidate empty_candidate(std::int16_t pairs, std::int16_t rounds, std::int16_t board_sets);

// What measuring needs and reuses from one candidate to the next: a chart of
// the candidates' counts and a grid of seat rules.
struct measuring_bench {
    chart movement;
    seat_rules* rules = nullptr;
};

// A bench for candidates of pairs real pairs in rounds rounds. Ends the
// program when the memory cannot be had.
measuring_bench open_measuring_bench(std::int16_t pairs, std::int16_t rounds);
void close_measuring_bench(measuring_bench& bench);

// Generates the candidate's movement exactly as movegen does (board sets
// rotated up to the candidate's board sets), counts its check findings and
// measures its badness. Every table must seat two pairs.
figures measure(const candidate& c, measuring_bench& bench);

// The command that runs the candidate: "movegen -p14 -b13", with "-rN" when
// the rounds are not the round robin's that "-p" sets.
std::string movegen_command(const candidate& c);
