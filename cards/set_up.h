// The set-up: where the board sets go before the first round. Every table
// that has a table card gets the set its first game plays (none when it is
// empty in the first round), and every other set from 1 to the highest set
// of the movement file waits on the stand until a table calls for it.
#pragma once

#include <cstdint>
#include <vector>

#include "table_cards.h"

struct set_up_table {
    std::int16_t table = 0;
    std::int16_t board_set = 0;  // 0: the table is empty in the first round
};

struct set_up {
    std::vector<set_up_table> tables;  // in table order
    std::vector<std::int16_t> stand;   // the sets on the stand, in rising order
};

// The set-up of the table cards' first round, with the board sets 1 to
// highest_board_set.
set_up make_set_up(const std::vector<table_card>& cards, std::int16_t highest_board_set);
