// Small movements built by hand in a chart, for the tests of the report,
// the movement file, the text format and the cards.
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

// Four pairs, three rounds, two tables, board sets up to 5, for the cards:
// pair 1 stays North-South at table 1, meets pair 4 last, and plays board
// set 5 in round 2:
//   round 1: 1-2 set 1, 3-4 set 2
//   round 2: 1-3 set 5, 4-2 set 3
//   round 3: 1-4 set 3, 2-3 set 1
inline void seat_four_pairs_for_the_cards(chart& movement) {
    seat_at_table(movement, 1, 1, 1, 2, 1);
    seat_at_table(movement, 1, 2, 3, 4, 2);
    seat_at_table(movement, 2, 1, 1, 3, 5);
    seat_at_table(movement, 2, 2, 4, 2, 3);
    seat_at_table(movement, 3, 1, 1, 4, 3);
    seat_at_table(movement, 3, 2, 2, 3, 1);
}

// Six pairs in three rounds at three tables, for the boards' ways between
// the tables: set 3 waits on the stand after round 1, set 4 comes from it
// in round 2, and set 2 is played at two tables in round 3:
//   round 1: 1-2 set 1, 3-4 set 2, 5-6 set 3
//   round 2: 1-3 set 2, 5-2 set 1, 6-4 set 4
//   round 3: 1-4 set 4, 2-6 set 2, 3-5 set 2
inline void seat_six_pairs_for_the_boards(chart& movement) {
    seat_at_table(movement, 1, 1, 1, 2, 1);
    seat_at_table(movement, 1, 2, 3, 4, 2);
    seat_at_table(movement, 1, 3, 5, 6, 3);
    seat_at_table(movement, 2, 1, 1, 3, 2);
    seat_at_table(movement, 2, 2, 5, 2, 1);
    seat_at_table(movement, 2, 3, 6, 4, 4);
    seat_at_table(movement, 3, 1, 1, 4, 4);
    seat_at_table(movement, 3, 2, 2, 6, 2);
    seat_at_table(movement, 3, 3, 3, 5, 2);
}

// Three pairs in three rounds at two tables, for a chart allocated for three
// pairs (and so with pair 4 as their sit-out pair), which stays North-South
// at table 1:
//   round 1: 4-1 set 1 at table 1, 2-3 set 2 at table 2   (pair 1 sits out)
//   round 2: 4-2 set 2,            3-1 set 3              (pair 2 sits out)
//   round 3: 4-3 set 3,            1-2 set 1              (pair 3 sits out)
// No real pair stays at one table, and two real pairs never meet at table 1.
inline void seat_three_pairs_and_sit_out(chart& movement) {
    seat_at_table(movement, 1, 1, 4, 1, 1);
    seat_at_table(movement, 1, 2, 2, 3, 2);
    seat_at_table(movement, 2, 1, 4, 2, 2);
    seat_at_table(movement, 2, 2, 3, 1, 3);
    seat_at_table(movement, 3, 1, 4, 3, 3);
    seat_at_table(movement, 3, 2, 1, 2, 1);
}

// The same three pairs with round 3 changed for the table cards, so that
// each table is free in some round:
//   round 1: 4-1 set 1 at table 1 (pair 1 sits out), 2-3 set 2 at table 2
//   round 2: 4-2 set 2 at table 1 (pair 2 sits out), 3-1 set 3 at table 2
//   round 3: 1-2 set 3 at table 1, 4-3 set 1 at table 2 (pair 3 sits out)
// Table 2's card: round 1 2-3 with board set 2, which waits on the stand (no
// game in round 2 has it); round 2 3-1 with set 3, which goes on to table 1;
// round 3 free.
inline void seat_three_pairs_for_the_table_cards(chart& movement) {
    seat_three_pairs_and_sit_out(movement);
    seat_at_table(movement, 3, 1, 1, 2, 3);
    seat_at_table(movement, 3, 2, 4, 3, 1);
}
