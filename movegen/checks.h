// The checks of a generated movement: every inconsistency in the chart is
// reported as one line, headed by the program's name, round by round, pair by
// pair and check by check. The checks change nothing and never end the
// program; a consistent movement gives no line at all. They first tally each
// pair's row and each round, and search the chart only where a tally shows
// something to find, so a consistent movement costs one pass. A search that
// only wants to know how many lines there would be counts them instead, and a
// reader of any movement may have a flood of them summed up by kind.
#pragma once

#include <cstdio>

#include "chart.h"

// Reports to out every cell without an opponent, table or board set, every
// pair that plays itself, sits in its opponent's direction or at a table
// already taken in that direction, plays other boards than its opponent,
// meets an opponent or a board set twice, or plays a board set that another
// table plays too. The lines go to out in large blocks, standard output
// handed on before each. Returns the number of lines written.
int check_movement(const chart& movement, std::FILE* out);

// The number of lines check_movement would write for the chart, found without
// formatting a single one.
int count_findings(const chart& movement);

// The kinds of finding, in the order of their messages; the two checks of a
// direction taken twice at a table give one kind for each direction.
enum class finding_kind {
    versus_ourself,     // "playing versus ourself"
    missing_versus,     // "missing versus for pair ..."
    bad_versus,         // "bad versus"
    north_south_twice,  // "pair ..., playing NS/NS at table ..."
    east_west_twice,    // "pair ..., playing EW/EW at table ..."
    different_boards,   // "pair ..., playing different boards at table ..."
    met_again,          // "pair ..., playing multiple times versus ..."
    missing_board_set,  // "missing board set for pair ..."
    played_again,       // "pair ..., playing again board set ..."
    same_round,         // "pair ..., playing board set ... same round"
    missing_table,      // "missing table for pair ..."
};
constexpr int finding_kinds = 11;

// The most findings check_movement_summarised writes line by line.
constexpr int findings_written_in_full = 100;

// check_movement for a reader of movements from anywhere, whose findings may
// run into millions of lines. Up to findings_written_in_full findings it
// writes what check_movement writes. Beyond, it writes the first
// findings_written_in_full lines, then
//   "movetext: 4150816 check findings in all, the first 100 above, by kind:"
// and a line for each kind found, in the order of their messages, with its
// number and the words that tell it (those of finding_kind), as in
//   "movetext: 86560 playing again board set",
// each headed by the program's name. Returns the number of findings.
int check_movement_summarised(const chart& movement, std::FILE* out);
