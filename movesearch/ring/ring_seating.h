// Seatings of round 1 for a movement in which the pairs of the first tables
// stay and all the others move round a ring, for any rounds and board sets,
// with the check findings of their movement counted without generating it.
//
// With n moving pairs, seat q (from 0) holds ring pair q + t in round t
// (from 0, modulo n), and a table whose board set is b + 1 in round 1 plays
// (b + t modulo the board sets) + 1. Each of the first tables seats one pair
// that stays and one ring seat; every other table two ring seats, the lower
// North-South. Directions then never clash, so movegen's checks can find only
// pairs that meet twice, pairs that play a board set twice and board sets
// played at two tables in one round; seating_findings counts the lines they
// would write for these.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "candidate.h"

struct ring_seating {
    int staying = 0;              // tables 0..staying-1 each hold a pair that stays
    std::vector<int> seat_table;  // seat_table[q]: the table (from 0) of ring seat q
    std::vector<int> board;       // board[t]: table t's board set of round 1, less one
};

// A random seating of an even number of seated pairs at seated / 2 tables,
// staying of them at their own tables, with board sets below board_sets (at
// least 1).
ring_seating random_seating(int seated, int staying, int board_sets, std::mt19937_64& random);

// The lines that movegen's checks write for the seating's movement.
long seating_findings(const ring_seating& seating, int rounds, int board_sets);

// Lowers the seating's findings by annealing, a step moving two seats from
// table to table or giving a table another board set; at most steps steps,
// asking keep_going every few hundred. Returns the findings of the seating
// as it leaves it, the fewest it met.
long improve_seating(ring_seating& seating, int rounds, int board_sets, long steps,
                     std::mt19937_64& random, const std::function<bool()>& keep_going);

// The seating's description for pairs real pairs: the staying pairs, in the
// order given, North-South at the first tables all through, the other seated
// pairs round the ring in the order of their numbers.
candidate seating_candidate(const ring_seating& seating,
                            const std::vector<std::int16_t>& staying_pairs, std::int16_t pairs,
                            std::int16_t rounds, std::int16_t board_sets);
