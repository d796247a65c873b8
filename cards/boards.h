// The boards of a board set and what every board carries on its wallet: the
// dealer and the vulnerability, by the standard cycle of 16 boards that
// starts again at board 17.
#pragma once

#include <cstdint>

// The boards a round without "-aN": the guide cards' two-board column, and
// the travellers' boards.
constexpr int standard_boards_a_round = 2;

// The boards a round that "-aN" may ask for.
constexpr int least_boards_a_round = 1;
constexpr int most_boards_a_round = 9;

// The boards of one board set: with n boards a round, set k holds the boards
// (k - 1) x n + 1 to k x n.
struct board_range {
    int first;
    int last;
};
board_range boards_of_set(int board_set, int boards_a_round);

// The board set of board b (from 1) with n boards a round.
int board_set_of_board(int board, int boards_a_round);

enum class compass : std::int8_t { north, east, south, west };

// The dealer of board b: North, East, South, West for boards 1, 2, 3, 4,
// and so on round the table.
compass dealer_of_board(int board);

enum class vulnerable : std::int8_t { none, north_south, east_west, all };

// The vulnerability of board b: for boards 1 to 16 none, NS, EW, all, NS,
// EW, all, none, EW, all, none, NS, all, none, NS, EW, and again from 17.
vulnerable vulnerability_of_board(int board);
