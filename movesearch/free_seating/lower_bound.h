// What can be proven of every movement of some counts: the check findings
// that none can avoid, and the least averaged badness of one without
// findings, each with the name of its argument.
//
// Findings: a pair that plays more rounds than there are pairs for it to
// meet meets some twice, and one that plays more rounds than there are board
// sets plays some twice; a pair's lines are fewest when its meetings (its
// plays) are spread as evenly as they can be. Tables that share a board set
// give their lines in every round whatever the seating.
//
// Badness, for a movement without findings, with M the real pairs' signs by
// board set (+1 North-South, -1 East-West, 0 not played) and L the Laplacian
// of their meeting graph: the report's sum of squares is that of the entries
// of M M^T - L, whose diagonal is 0. Three arguments bound it:
//   - a complete round robin of P pairs, P 2 more than a multiple of 4, with
//     as many board sets as rounds: every board set's column is balanced, so
//     two columns have a product 2 modulo 4, at least 4(P - 1)(P - 2);
//   - with as many board sets as rounds and no sit-out every pair plays every
//     set once, so x_u . x_F has the parity of the sets: with the rounds odd
//     every cell of two pairs that never meet is odd, with them even every
//     cell of two that meet;
//   - M M^T has rank at most the board sets, so the sum is at least that of
//     the squares of L's eigenvalues below its largest B, and those are
//     bounded through L's trace and the trace of its square alone.
#pragma once

#include <cstdint>
#include <string>

// The counts a bound is for.
struct bound_counts {
    std::int16_t pairs = 0;  // real pairs
    std::int16_t rounds = 0;
    std::int16_t board_sets = 0;
    std::int16_t kept = 0;  // pairs that must stay at their tables
};

// The findings that no movement of the counts with the standard start sets
// avoids, by kind.
struct findings_floor {
    std::int64_t meetings = 0;  // pairs meeting again
    std::int64_t replays = 0;   // pairs playing a board set again
    std::int64_t shared = 0;    // tables sharing a board set
    std::int64_t total() const { return meetings + replays + shared; }
};

findings_floor forced_findings(const bound_counts& counts);

// The least sum of squares a movement of the counts without findings can
// have, and the argument that proves it; 0 and an empty argument when none
// applies or when no movement of the counts is without findings.
struct badness_bound {
    std::int64_t square_sum = 0;
    std::string argument;
};

badness_bound badness_floor(const bound_counts& counts);

// Each argument on its own, 0 where it does not apply.
std::int64_t column_parity_floor(const bound_counts& counts);
std::int64_t cell_parity_floor(const bound_counts& counts);
std::int64_t spectral_floor(const bound_counts& counts);
