// Movement files written byte by byte, for the tests.
#pragma once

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
