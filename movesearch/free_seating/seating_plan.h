// A movement as a director runs it from a plan on paper: in every round any
// two pairs at any table, either way round, while the board sets move from
// table to table as movegen moves them.
//
// Table t starts on its own board set s_t and plays the next one every round:
// set ((s_t - 1) + (r - 1)) mod B + 1 in round r, B being the board sets.
// Where there are at least as many sets as tables the start sets are all
// different, s_t = t in the plans the search starts from, so every table
// passes its boards to the next lower one and table 1 to the stand, where
// the sets beyond the tables wait (a plan taken from a ring movement keeps
// the ring's start sets, rising from table to table, with stands between
// tables where sets are left out); with fewer sets than tables, s_t =
// ((t - 1) mod B) + 1 and tables B apart share their sets. The seats hold seated pairs: with
// an odd number of pairs the sit-out pair, one above the real pairs, sits
// wherever the plan puts it, and the pair facing it sits the round out.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "chart.h"

// A seat at a table: North-South or East-West.
enum plan_side : int { north_south_side = 0, east_west_side = 1 };

struct seating_plan {
    std::int16_t pairs = 0;  // the real pairs
    std::int16_t seated_pairs = 0;
    std::int16_t rounds = 0;
    std::int16_t tables = 0;
    std::int16_t board_sets = 0;           // at least 1
    std::vector<std::int16_t> start_sets;  // start_sets[t - 1]: s_t
    // seats[seat_index(r, t, side)]: the seated pair there in round r.
    std::vector<std::int16_t> seats;

    int seat_index(int r, int t, int side) const { return ((r - 1) * tables + (t - 1)) * 2 + side; }
    std::int16_t& pair_at(int r, int t, int side) { return seats[seat_index(r, t, side)]; }
    std::int16_t pair_at(int r, int t, int side) const { return seats[seat_index(r, t, side)]; }
};

// The start sets of the plans the search makes: s_t = t where there are at
// least as many board sets as tables, else ((t - 1) mod board_sets) + 1.
std::vector<std::int16_t> standard_start_sets(std::int16_t tables, std::int16_t board_sets);

// A plan of the counts with the standard start sets and every seat empty (0).
seating_plan empty_plan(std::int16_t pairs, std::int16_t rounds, std::int16_t board_sets);

// The board set that table t plays in round r.
std::int16_t board_set_at(const seating_plan& plan, int t, int r);

// Seats the plan on a chart of its counts, every cell of every round set.
// Every seat of the plan must hold a pair.
void seat_plan_on_chart(const seating_plan& plan, chart& movement);

// The plan of a chart whose tables each seat two pairs in every round and
// whose board sets climb by one a round at every table, wrapping round after
// board_sets, as movegen makes them: the tables renumbered in the order of
// their round-1 sets and the sets renamed by a turn of 1..board_sets, so
// that the start sets are the standard ones where they can be (*standard
// tells whether they are). False when the chart is not of that kind.
bool plan_of_chart(const chart& movement, std::int16_t board_sets, seating_plan* plan,
                   bool* standard);

// A plan with the standard start sets whose rounds are those of a round robin
// of the seated pairs (starting again after the last one when there are more
// rounds), the pairs, the tables of a round and the directions shuffled. The
// kept pairs, each at a table of its own from table 1 on, stay there.
seating_plan round_robin_plan(std::int16_t pairs, std::int16_t rounds, std::int16_t board_sets,
                              const std::vector<std::int16_t>& kept, std::mt19937_64& random);
