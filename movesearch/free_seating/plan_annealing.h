// Improving a seating plan by annealing: random changes of seats, each
// measured by the plan's tally, kept when they make the plan fairer and now
// and then when they make it less fair, the less often the less fair and the
// later in a run.
//
// A change is one of: two pairs of a round change seats (at different
// tables); the two pairs of a table change directions; two tables of a round
// swap their matches, and with them their board sets; the matches of two
// rounds along an alternating cycle of their meetings change rounds (every
// pair keeps its opponents, but meets some of them on other sets); two rounds
// swap all their seats. A kept pair never leaves its table.
//
// Where the plans without findings lie far apart (with as many board sets as
// rounds every pair must play every set once), a search by kicks does
// better: a change of the best plan, a repair that brings the findings back
// down, and an annealing of the directions alone.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "candidate.h"
#include "plan_tally.h"
#include "seating_plan.h"

// How a run anneals, in points of averaged badness (a point is a sum of
// squares of pairs x (pairs - 1)): what a finding weighs, the temperatures a
// cooling run starts and ends at, its length as a multiple of 4000 moves a
// seated pair, and the mix of changes (the first, the first two, ... of
// every hundred; the rest swap rounds).
struct annealing_schedule {
    double finding_weight = 0.5;
    double hot = 0.3;
    double cold = 0.003;
    double length = 1.0;
    int move_mix[4] = {45, 65, 85, 97};
};

// One annealing search: its plan as it goes, the best plan it has met, and
// what bounds it.
struct annealing_run {
    seating_plan plan;
    plan_tally tally;
    seating_plan best;
    figures best_figures;
    std::vector<char> kept;  // kept[p]: seated pair p stays at its table
    std::mt19937_64 random;
    long moves_made = 0;
    annealing_schedule schedule;
};

// A run from start, whose kept pairs (seated numbers) must sit at the same
// table in every round of it.
annealing_run start_annealing(const seating_plan& start, const std::vector<std::int16_t>& kept,
                              std::uint64_t seed);

// What ends a call of anneal: the run's moves reaching a count, a deadline,
// or a flag set from outside; and whom to tell of every better plan.
struct annealing_limit {
    long moves = 0;  // the run's moves_made at which to end; 0 for no bound
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    const std::atomic<bool>* stop = nullptr;
    std::function<void(const annealing_run&)> improved;  // may be empty
};

// True when f is at least as fair as target: fewer findings, or as many and
// a sum of squares no larger.
bool reaches_target(const figures& f, const figures& target);

// Anneals in cooling runs, each from the best plan so far, until the limit.
// Also ends when the best reaches target (findings, then sum of squares).
void anneal(annealing_run& run, const annealing_limit& limit, const figures& target);

// Improves the best plan by kicks until the limit or the target: a random
// change of it, the findings brought back down (to findings_floor, or as
// far as a short annealing of findings alone gets), the directions alone
// annealed, and the result kept when it is fairer. Suits counts whose plans
// without findings lie far apart.
void kick_and_repair(annealing_run& run, const annealing_limit& limit, const figures& target,
                     int findings_floor);

// Makes one random change of the run's plan and tally; false, with nothing
// changed, when the change drawn cannot be made. undo receives the changes
// that take it back.
bool make_random_change(annealing_run& run, std::vector<table_change>& undo);
