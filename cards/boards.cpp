/*
 * Turns board numbers and board set numbers, both counted from 1, into one another and into dealer
 * and vulnerability by plain arithmetic.
 */
#include "boards.h"

board_range boards_of_set(int board_set, int boards_a_round) {
    return {(board_set - 1) * boards_a_round + 1, board_set * boards_a_round};
}

int board_set_of_board(int board, int boards_a_round) {
    return (board - 1) / boards_a_round + 1;
}

compass dealer_of_board(int board) {
    // Taking 1 off makes board 1 index 0: board 6 gives 5 % 4 = 1, East. Boards count from 1, as 0
    // would give -1.
    return static_cast<compass>((board - 1) % 4);
}

vulnerable vulnerability_of_board(int board) {
    // Each row of four is the cycle of the one before turned by one place.
    constexpr vulnerable cycle[16] = {
        vulnerable::none,        vulnerable::north_south, vulnerable::east_west,
        vulnerable::all,         vulnerable::north_south, vulnerable::east_west,
        vulnerable::all,         vulnerable::none,        vulnerable::east_west,
        vulnerable::all,         vulnerable::none,        vulnerable::north_south,
        vulnerable::all,         vulnerable::none,        vulnerable::north_south,
        vulnerable::east_west,
    };
    return cycle[(board - 1) % 16];
}
