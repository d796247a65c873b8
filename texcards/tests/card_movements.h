// Movement files for the texcards tests, written record by record: table 1
// rounds 1 to the last, then table 2, and so on.
#pragma once

#include <string>

#include "movement_records.h"

// A round robin of an even number of pairs in pairs - 1 rounds at pairs / 2
// tables. Pair `pairs` stays North-South at table 1 and meets pair r in round
// r; at table t (from 2) pair r + t - 1 sits North-South against pair
// r - t + 1, both counted round from 1 to pairs - 1. All tables play board
// set r in round r. Pair `pairs` is the Director, and pair pairs - 1 its last
// opponent.
inline std::string round_robin_movement_file(int pairs) {
    int others = pairs - 1;
    std::string file;
    for (int t = 1; t <= pairs / 2; ++t) {
        for (int r = 1; r <= others; ++r) {
            if (t == 1) {
                file += table_record(r, pairs, r);
            } else {
                int north = (r - 1 + (t - 1)) % others + 1;
                int east = (r - 1 - (t - 1) + others) % others + 1;
                file += table_record(r, north, east);
            }
        }
    }
    return file;
}

// Any number of pairs and rounds: at table t pair 2t - 1 sits North-South
// against pair 2t (against itself when 2t is no pair) in every round, with
// board set t. Good for the layout of pages, not for a tournament.
inline std::string fixed_seats_movement_file(int pairs, int rounds) {
    std::string file;
    for (int t = 1; t <= (pairs + 1) / 2; ++t) {
        for (int r = 1; r <= rounds; ++r) {
            file += table_record(t, 2 * t - 1, 2 * t <= pairs ? 2 * t : pairs + 1);
        }
    }
    return file;
}
