// The 8-pair example movement: its description and the movement generated
// from it with 7 board sets.
#pragma once

#include <string>

// 8 pairs, 7 rounds, 4 tables; pair 8 stays at table 1 and sits East-West in
// rounds 3, 5 and 7.
inline const std::string example_description =
    "1 8 1 1\n"
    "2 2 7 2\n"
    "3 3 6 3\n"
    "4 4 5 4\n"
    "8 NS 3 5 7\n";

// The same four table lines without the pair line.
inline const std::string example_table_lines =
    "1 8 1 1\n"
    "2 2 7 2\n"
    "3 3 6 3\n"
    "4 4 5 4\n";

// Who plays where: the North-South pair, the East-West pair, the board set.
struct seated_table {
    int north_south;
    int east_west;
    int board_set;
};

// example_movement[r - 1][t - 1] is table t in round r.
inline const seated_table example_movement[7][4] = {
    {{8, 1, 1}, {2, 7, 2}, {3, 6, 3}, {4, 5, 4}}, {{8, 2, 2}, {3, 1, 3}, {4, 7, 4}, {5, 6, 5}},
    {{3, 8, 3}, {4, 2, 4}, {5, 1, 5}, {6, 7, 6}}, {{8, 4, 4}, {5, 3, 5}, {6, 2, 6}, {7, 1, 7}},
    {{5, 8, 5}, {6, 4, 6}, {7, 3, 7}, {1, 2, 1}}, {{8, 6, 6}, {7, 5, 7}, {1, 4, 1}, {2, 3, 2}},
    {{7, 8, 7}, {1, 6, 1}, {2, 5, 2}, {3, 4, 3}},
};
