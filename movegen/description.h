// The movement description: the short text file that gives round 1 of a
// movement and names the pairs that stay at their tables.
//
// The file is read as plain bytes, a line at a time, each line whole however
// long it is; a UTF-8 byte-order mark at the very start of the file is
// skipped. A line whose first character is '#' is a comment. Fields are
// separated by blanks: the space, the tab and the carriage return, so a line
// of blanks only is blank; every other byte, a NUL included, belongs to the
// field it stands in. The first tables lines that are not comments are the
// table lines ("table p v b": p North-South against v East-West with board
// set b); every later line that is neither a comment nor blank is a pair line
// ("p NS|EW round...": p stays at its table and sits in the other direction
// in the rounds listed).
#pragma once

#include <cstdint>

#include "chart.h"
#include "seat_rules.h"

// Reads description_name, or "fair%02d.txt" (the chart's tables) when null,
// into round 1 of a cleared chart and a fresh grid of seat rules; table line t
// is table t, its own table number only has to be a number. Ends the program
// when the file cannot be opened, ends too early or holds a bad line.
void read_description(const char* description_name, chart& movement, seat_rules& rules);
