// The search for the fairest movement a director can run: any two pairs at
// any table in every round, the board sets moving from table to table as
// movegen moves them (seating_plan.h).
//
// All the time the ring search (search.h) looks, on a thread of its own,
// for the fairest movegen description, while annealing threads start from
// shuffled round robins; after a quarter of the time (bounded by moves: once
// the ring search has made all its steps) its best so far, turned into a
// plan, joins them, and its best at the end is the result where nothing
// fairer was found, so the result is never less fair than the ring search
// alone for the same time or steps. Every thread anneals its own
// plan from its own seed, drawn from the seed of the command line (half of
// them by plain annealing, half by kicks and repairs; plan_annealing.h), and
// the fairest plan of all wins, measured at the end by movegen's checks and
// report. With "-f" the sit-out pair of an odd field is kept at the last
// table like a kept pair, and a ring movement joins only with its sit-out
// pair at one table, which then trades places with the last. The search
// ends as soon as its best is proven optimal. With "-o" a
// second search as long as the first, with one board set more, follows, and
// only its figures are kept.
//
// Bounded by time, the threads stop at the limit, wherever they are; bounded
// by moves ("-i"), each makes its moves and the ring search its steps
// (ring_search_steps), so that the same seed and threads give the same
// movement.
#pragma once

#include <cstdint>

#include "candidate.h"
#include "command_line.h"
#include "lower_bound.h"
#include "search.h"
#include "search_clock.h"
#include "search_switches.h"
#include "seating_plan.h"

struct room_request {
    // The whole search's counts, board sets (1 or more), kept pairs and seed;
    // the ring search runs this request as it stands.
    search_request counts;
    bool board_sets_given = false;
    bool one_set_more = false;  // "-o"
    // "-f" with an odd number of pairs: the sit-out pair stays at the last
    // table, so that the empty table is the last in every round.
    bool fixed_sit_out = false;
    int threads = 1;   // the annealing workers'
    // The ring search on a thread of its own beside them; false where no
    // thread is left for it, and it runs first, alone.
    bool ring_beside = true;
    std::int16_t iterations = 0;  // thousands of moves a thread; 0 to search by time
    double seconds = 60;
};

// The request of a command line whose counts check_counts has let through.
// Without "-b" the board sets are the rounds, or the tables where there are
// more tables. The threads are as many of those asked for as can run at
// once, with one more for the ring search where that fits too. Ends the program with one line for bad iterations or threads, for
// no board sets ("-b0"), for more kept pairs than tables and when not one
// thread can start.
room_request room_request_from(const settings& options, const search_switches& switches);

struct room_outcome {
    seating_plan best;
    figures best_figures;  // as movegen's checks and report measure the best
    figures ring_figures;  // the ring search's best
    findings_floor forced;
    badness_bound bound;
    bool proven = false;  // the best has the forced findings and the bound's badness
    bool more_sets_searched = false;
    figures more_sets_figures;  // the best a full search found with one board set more
};

// The clock of a search of the request: its time limit, or none for one
// bounded by moves.
search_clock room_clock(const room_request& request);

// Searches until the limit, an interrupt, or a movement that reaches both
// floors; tells every better movement on the error stream. With one_set_more
// (and fewer than 255 board sets) a second search of the same length and
// board sets one more follows on a clock of its own, which tells nothing.
room_outcome run_room_search(const room_request& request, search_clock& clock);

// The last line on the error stream: what is proven, and why the search
// ended when it is not.
void tell_room_outcome(const room_request& request, const room_outcome& outcome,
                       search_clock& clock);
