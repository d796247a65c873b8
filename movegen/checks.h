// The checks of a generated movement: every inconsistency in the chart is
// reported as one line, headed by the program's name, round by round, pair by
// pair and check by check. The checks change nothing and never end the
// program; a consistent movement gives no line at all. They first tally each
// pair's row and each round, and search the chart only where a tally shows
// something to find, so a consistent movement costs one pass. A search that
// only wants to know how many lines there would be counts them instead.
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
