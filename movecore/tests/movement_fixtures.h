// Small movements built by hand for the core's tests.
#pragma once

#include <cstdint>

#include "chart.h"

// Seats pair n North-South against pair e East-West at table t in round r,
// with the board set; the cells' other fields stay as they are.
inline void seat(chart& movement, int r, int t, int n, int e, int board_set) {
    chart_entry& north = movement.at(n, r);
    north.table = static_cast<std::int16_t>(t);
    north.versus = static_cast<std::int16_t>(e);
    north.north_south = 1;
    north.board_set = static_cast<std::int16_t>(board_set);
    chart_entry& east = movement.at(e, r);
    east.table = static_cast<std::int16_t>(t);
    east.versus = static_cast<std::int16_t>(n);
    east.north_south = 0;
    east.board_set = static_cast<std::int16_t>(board_set);
}

// Four pairs, three rounds, two tables, board sets 1 to 3, every pair meeting
// every other once; pair 1 stays at table 1 North-South:
//   round 1: 1-2 set 1, 3-4 set 2
//   round 2: 1-3 set 2, 4-2 set 3
//   round 3: 1-4 set 3, 2-3 set 1
inline void seat_round_robin(chart& movement) {
    seat(movement, 1, 1, 1, 2, 1);
    seat(movement, 1, 2, 3, 4, 2);
    seat(movement, 2, 1, 1, 3, 2);
    seat(movement, 2, 2, 4, 2, 3);
    seat(movement, 3, 1, 1, 4, 3);
    seat(movement, 3, 2, 2, 3, 1);
}
