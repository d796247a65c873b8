// The search for the fairest description of a movement: what it is asked,
// how it goes about it, and what it can prove of the best movement it found
// (search_report.h puts the outcome in words).
//
// Fairer means fewer check findings, then a lower averaged badness, both as
// movegen reports them. A complete round robin (the rounds and board sets
// that "-p" gives, at most one pair kept at its table) has one pair staying
// at table 1, the kept pair, the sit-out pair of an odd count or else the
// highest, and the others moving round the ring; every movement of that kind
// without findings comes from a direction pattern and a layout
// (ring_pattern.h, ring_layout.h), so the search goes through the patterns in
// order of their score, every one of them on rings short enough, and lays
// them out. Rings of at most five pairs have no movement without findings;
// there every round robin movegen can make is measured. Partial movements
// and those with kept pairs are seated in the seating model (ring_seating.h)
// for several numbers of staying pairs. What time is left when nothing is
// proven goes to the local search (local_search.h). docs/fairness.md gives the
// reasons and the proofs.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "candidate.h"
#include "command_line.h"
#include "search_clock.h"
#include "search_switches.h"

struct search_request {
    std::int16_t pairs = 0;
    std::int16_t rounds = 0;
    std::int16_t board_sets = 0;
    std::vector<std::int16_t> kept;  // the pairs that must stay at their tables
    std::int16_t seed = 1;
};

// What the search can say of its best movement.
enum class proof {
    none,               // the best it found in the time it had
    least_possible,     // no check findings and averaged badness 0
    lower_bound,        // no round robin in which every pair plays each board set once does better
    every_round_robin,  // every round robin that movegen makes of these counts was measured
    unswitched,         // the best of all round robins whose stationary pair never switches
    sit_out_round_robins,  // the best of all round robins with the sit-out pair at table 1
};

struct search_outcome {
    candidate best;
    figures best_figures;
    proof proven = proof::none;
};

// A ring search running on a thread of its own as another thread sees it:
// the best movement so far, under the lock.
struct ring_watch {
    std::mutex lock;
    bool have = false;
    candidate best;
    figures best_figures;
};

// The request of a command line whose counts check_counts has let through,
// the board sets being the rounds unless "-b" gave them. Ends the program
// when more pairs are kept than there are tables.
search_request request_from(const settings& options);

// Searches until the clock runs out, an interrupt comes or the best movement
// is proven optimal; tells every better movement found on the error stream,
// and hands it to the watch when there is one.
search_outcome run_search(const search_request& request, search_clock& clock,
                          ring_watch* watch = nullptr);

// How many steps (the clock's calls of keep_going) a search bounded by
// thousands of moves a thread ("-iN") gives the ring search, about as many
// as the threads' first quarter of the moves takes.
long ring_search_steps(std::int16_t iterations);

// The clock of a ring search of its own ("-d"): the time limit, or, bounded
// by moves, no time limit and the steps of ring_search_steps.
search_clock ring_clock(const settings& options, const search_switches& switches);

// True when the pairs are odd, so that a sit-out pair holds the empty seats.
bool has_sit_out_pair(const search_request& request);

// True when the sit-out pair moves round the ring with the others: in a
// complete round robin of an odd count with one kept pair, which stays
// instead.
bool sit_out_pair_moves(const search_request& request);

// True when the proof ends the search: no movement it could find does
// better.
bool ends_search(proof proven);
