// Movement files for the texcards tests, written record by record: table 1
// rounds 1 to the last, then table 2, and so on.
#pragma once

#include <string>

#include "movement_records.h"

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
