// Small movements built by hand in a chart, for the tests.
#pragma once

#include <cstdint>

#include "chart.h"

// Four pairs, three rounds, two tables, board sets 1 to 3, every pair meeting
// every other once; pair 1 stays at table 1 North-South:
//   round 1: 1-2 set 1, 3-4 set 2
//   round 2: 1-3 set 2, 4-2 set 3
//   round 3: 1-4 set 3, 2-3 set 1
inline void seat_round_robin(chart& movement) {
    seat_at_table(movement, 1, 1, 1, 2, 1);
    seat_at_table(movement, 1, 2, 3, 4, 2);
    seat_at_table(movement, 2, 1, 1, 3, 2);
    seat_at_table(movement, 2, 2, 4, 2, 3);
    seat_at_table(movement, 3, 1, 1, 4, 3);
    seat_at_table(movement, 3, 2, 2, 3, 1);
}
