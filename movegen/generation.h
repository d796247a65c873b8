// Generating a movement from its round 1: seats and opponents for every round
// after the first, then the board sets.
//
// Stationary pairs keep their round-1 tables. The moving pairs, in the order
// of their numbers, form a ring and advance one place a round: each takes the
// seat (table and direction) that the next lower moving pair had the round
// before. At every table the board set goes up by one a round, wrapping round
// to 1 after board_sets. Round 1 and the seat rules are never changed.
#pragma once

#include <cstdint>

#include "chart.h"
#include "seat_rules.h"

// Gives every pair its table, direction and opponent in rounds 2 to rounds,
// following the seat rules. Reports an opponent that is no pair ("bad oldv")
// and goes on; ends the program when a stationary pair finds no moving pair
// ("Bad newp search").
void generate_rounds(chart& movement, const seat_rules& rules);

// Gives the two pairs at every table in rounds 2 to rounds the board set after
// the one played there the round before. Reports an empty table ("bad p") or
// an opponent that is no pair ("bad v") and goes on; never ends the program.
void rotate_board_sets(chart& movement, std::int16_t board_sets);
