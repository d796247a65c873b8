// Direction patterns: the directions of a round robin in which one pair stays
// at table 1 and every other pair moves round the ring.
//
// With n moving pairs, n rounds and n board sets, a movement without check
// findings makes ring pair i play board set i + j (modulo n) in the direction
// a pattern gives at position j: +1 North-South, -1 East-West, and with a
// sit-out pair at table 1 a 0 for the round its opponent sits out. The sum of
// squares behind the averaged badness is then n x score, the score being the
// sum of (C(d) + 1)^2 over d = 1..n-1 for the pattern's autocorrelation C;
// docs/fairness.md shows why.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

struct ring_pattern {
    std::vector<int> value;  // value[j] for position j = 0..n-1
};

// How the round robin fills its table 1 and so which patterns it has: with a
// stationary pair there are (n - 1) / 2 positions +1 and the rest -1 (the
// pair sitting North-South); with a sit-out pair position 0 is 0 and the
// others are half +1, half -1.
enum class table_one { stationary_pair, sit_out_pair };

// The sum of (C(d) + 1)^2 over d = 1..n-1.
std::int64_t pattern_score(const ring_pattern& pattern);

// The least score a pattern of that kind can have: 4 x (n - 1) for a
// stationary pair when n is 1 modulo 4, else 0.
std::int64_t pattern_score_floor(int n, table_one kind);

// The longest ring whose patterns enumerate_patterns goes through.
constexpr int longest_enumerated_ring = 31;

// Goes through every pattern of an n-position ring of that kind, n at most
// longest_enumerated_ring, up to turning the ring (with a stationary pair the
// patterns whose position 0 is +1, with a sit-out pair those whose position 0
// is the gap), and calls visit with each whose score is at most limit. Stops
// as soon as visit or keep_going returns false, asking keep_going every few
// thousand patterns, and then returns false.
bool enumerate_patterns(int n, table_one kind, std::int64_t limit,
                        const std::function<bool(const ring_pattern&, std::int64_t)>& visit,
                        const std::function<bool()>& keep_going);

// The least score of all patterns of that kind, through enumerate_patterns;
// -1 when keep_going stopped it first.
std::int64_t least_pattern_score(int n, table_one kind, const std::function<bool()>& keep_going);

// The patterns known to reach pattern_score_floor or come close, for rings
// of any length: from the quadratic residues when n is a prime; with a
// stationary pair also from two primes p and p + 2 when n is their product,
// and from a maximal-length shift register sequence when n + 1 is a power of
// two. Empty when none of these applies.
std::vector<ring_pattern> constructed_patterns(int n, table_one kind);

// Improves a random pattern of that kind by annealing, trying about steps
// swaps of a +1 and a -1 position, and returns the best met; for rings too
// long to enumerate. Asks keep_going every thousand steps or so and returns
// early when it says no.
ring_pattern improved_pattern(int n, table_one kind, long steps, std::mt19937_64& random,
                              const std::function<bool()>& keep_going);

// The same pattern with its positions multiplied by a unit of the ring and
// turned by an offset: a pattern with the same score, to give a seed its
// own movements.
ring_pattern transformed_pattern(const ring_pattern& pattern, int unit, int offset);
