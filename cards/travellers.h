// The travellers: the score slip that goes round with a board, on which each
// table that plays the board writes its result. A traveller names its board,
// the dealer and the vulnerability (boards.h), and has a row for every game
// in which the board is played, in playing order: round by round, and
// within a round table by table, each with the round, the table and the
// North-South and the East-West pair; the columns for the contract, the
// declarer, the tricks, the scores and the match points stay empty for the
// players to fill in.
//
// The games are the table cards' (table_cards.h): those the guide cards show,
// an extra-table pair's at table tables + 1, none where a real pair sits
// out. A board whose set no game plays gets no traveller.
#pragma once

#include <cstdint>
#include <vector>

#include "boards.h"
#include "table_cards.h"

struct traveller_row {
    std::int16_t round = 0;
    std::int16_t table = 0;
    std::int16_t north_south = 0;
    std::int16_t east_west = 0;
};

struct traveller {
    int board = 0;
    compass dealer = compass::north;
    vulnerable vulnerability = vulnerable::none;
    std::vector<traveller_row> rows;
};

// The travellers of every board of the table cards' games, in board order,
// with boards_a_round boards to a board set: the boards of sets 1 to the
// highest set that a game plays.
std::vector<traveller> make_travellers(const std::vector<table_card>& cards, int boards_a_round);
