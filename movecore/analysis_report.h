// The analysis of a finished movement that all three programs print: the
// meeting matrix, the averaged badness and the board-set usage, and the
// Director, the lowest-numbered stationary pair.
//
// For two distinct pairs u and F the matrix cell counts, over every round r
// in which F is not u's opponent and every round s in which F plays the board
// set that u plays in r, how often the two sat in opposite directions (a) and
// in the same direction (b). The averaged badness is the sum of (a - b)^2
// over all cells divided by pairs x (pairs - 1).
//
// The analysis is about the real pairs alone: the sit-out pair of an odd
// count has no row and no column, and a real pair plays nothing in the round
// it sits out, so such a round counts neither in the matrix nor in the
// board-set usage. Without a sit-out pair every round counts.
#pragma once

#include <cstdint>

#include "chart.h"

// The three programs' forms of the badness line.
enum class report_form { pscards, texcards, movegen };

// Writes the meeting matrix, the badness line in the given form and the usage
// of board sets 1 to highest_board_set to standard output.
void print_analysis_report(const chart& movement, std::int16_t highest_board_set, report_form form);

// The averaged badness alone, as the report prints it: the sum of (a - b)^2
// over all cells divided by pairs x (pairs - 1), real pairs only.
double averaged_badness(const chart& movement);

// True when the table of pair p in every round equals its table in round 1.
bool is_stationary_pair(const chart& movement, int p);

// The lowest-numbered stationary real pair, or 0 when no real pair is
// stationary.
std::int16_t find_director(const chart& movement);
