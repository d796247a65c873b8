// Movement files written byte by byte, for the tests.
#pragma once

#include <functional>
#include <string>

#include "movement_file.h"

// One table record laid out as the movement file's format gives it: the
// board set, the North-South pair and the East-West pair, every other byte 0.
inline std::string table_record(int board_set, int north_south_pair, int east_west_pair) {
    std::string bytes(record_size, '\0');
    bytes[record_board_set] = static_cast<char>(board_set);
    bytes[record_north_south] = static_cast<char>(north_south_pair);
    bytes[record_east_west] = static_cast<char>(east_west_pair);
    return bytes;
}

// Four pairs, three rounds, two tables, every pair meeting every other once;
// pair 1 stays North-South at table 1:
//   round 1: 1-2 set 1, 3-4 set 2
//   round 2: 1-3 set 2, 4-2 set 3
//   round 3: 1-4 set 3, 2-3 set 1
// Table 1 rounds 1 to 3 come first, then table 2.
inline std::string four_pair_movement_file() {
    return table_record(1, 1, 2) + table_record(2, 1, 3) + table_record(3, 1, 4) +
           table_record(2, 3, 4) + table_record(3, 4, 2) + table_record(1, 2, 3);
}

// A round robin laid out by hand. With n the number of pairs made even, pair
// n sits North-South at table 1 in every round, against the pair
// q = (r - 1) % (n - 1) + 1, and at table k + 1 (k from 1) the pair
// (q - 1 + k) % (n - 1) + 1 sits North-South against (q - 1 - k) % (n - 1) + 1:
// in n - 1 rounds every pair meets every other once, pair n is the Director
// and pair n - 1 its last opponent. With an odd number of pairs pair n is
// their sit-out pair, and pair q sits out round r. Table t plays board set
// board_set(t, r) in round r. Records are in file order: table 1 rounds 1 to
// rounds, then table 2, and so on.
inline std::string round_robin_movement_file(
    int pairs, int rounds, const std::function<int(int table, int round)>& board_set) {
    int n = pairs + pairs % 2;
    std::string file;
    for (int t = 1; t <= n / 2; ++t) {
        for (int r = 1; r <= rounds; ++r) {
            int q = (r - 1) % (n - 1) + 1;
            int k = t - 1;
            if (k == 0) {
                file += table_record(board_set(t, r), n, q);
            } else {
                file += table_record(board_set(t, r), (q - 1 + k) % (n - 1) + 1,
                                     (q - 1 - k + (n - 1)) % (n - 1) + 1);
            }
        }
    }
    return file;
}

// The round robin with board set t at table t in every round.
inline std::string round_robin_sets_by_table(int pairs, int rounds) {
    return round_robin_movement_file(pairs, rounds, [](int table, int) { return table; });
}

// The round robin of an even number of pairs in pairs - 1 rounds, all tables
// playing board set r in round r.
inline std::string round_robin_sets_by_round(int pairs) {
    return round_robin_movement_file(pairs, pairs - 1, [](int, int round) { return round; });
}
