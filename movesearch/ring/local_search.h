// Improving a description by small changes, each measured with movegen's own
// code.
//
// A change keeps every pair at a seat of round 1 and every pair that stays at
// its table there: two moving pairs change seats, the two pairs of a table
// change directions, a table takes another board set or two tables swap
// theirs, or a pair that stays sits in the other direction in one round more
// or one fewer. A change that makes the movement fairer is kept, one that
// makes it less fair now and then, the less often the less fair it makes it
// and the later in a run it comes (annealing); each run starts again from the
// best movement found.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "candidate.h"
#include "search_clock.h"

// Is told every movement better than all before it; returns false when the
// search should end.
using offer_function = std::function<bool(const candidate&, const figures&)>;

// Improves start, whose figures are start_figures, by changes until
// keep_going(clock) is false or offer asks to end. Only the pairs in
// switching may change the rounds they switch in.
void improve_locally(const candidate& start, const figures& start_figures,
                     const std::vector<std::int16_t>& switching, measuring_bench& bench,
                     std::mt19937_64& random, search_clock& clock, const offer_function& offer);
