/*
 * Places each table's first board set by its card and leaves the sets no table starts with for the
 * stand.
 */
#include "set_up.h"

#include <algorithm>

set_up make_set_up(const std::vector<table_card>& cards, std::int16_t highest_board_set) {
    set_up first;
    // Indexed by set number, so slot 0 stays unused and the size is one more; a negative highest
    // set counts as 0.
    std::vector<bool> on_a_table(static_cast<std::size_t>(std::max<int>(highest_board_set, 0)) + 1,
                                 false);
    for (const table_card& card : cards) {
        std::int16_t board_set = 0;
        if (!card.rounds.empty() && !card.rounds.front().empty) {
            board_set = card.rounds.front().board_set;
        }
        first.tables.push_back({card.table, board_set});
        if (board_set >= 1 && board_set <= highest_board_set) {
            on_a_table[static_cast<std::size_t>(board_set)] = true;
        }
    }
    for (int k = 1; k <= highest_board_set; ++k) {
        if (!on_a_table[static_cast<std::size_t>(k)]) {
            first.stand.push_back(static_cast<std::int16_t>(k));
        }
    }
    return first;
}
