// Movement files written byte by byte, for the tests.
#pragma once

#include <string>

// One ten-byte table record: the board set in byte 1, the North-South pair in
// byte 2 and the East-West pair in byte 4, every other byte 0.
inline std::string table_record(int board_set, int north_south_pair, int east_west_pair) {
    std::string bytes(10, '\0');
    bytes[1] = static_cast<char>(board_set);
    bytes[2] = static_cast<char>(north_south_pair);
    bytes[4] = static_cast<char>(east_west_pair);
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
