/*
 * Turns table cards, which list games by table, into travellers, which list them by board. The
 * games are first gathered by board set, then each set that has games yields one traveller for
 * each of its boards, in rising board order.
 */
#include "travellers.h"

#include <algorithm>

namespace {

// The games of every board set, by set, in playing order.
std::vector<std::vector<traveller_row>> games_of_sets(const std::vector<table_card>& cards) {
    std::vector<std::vector<traveller_row>> sets;
    std::size_t rounds = 0;
    for (const table_card& card : cards) {
        rounds = std::max(rounds, card.rounds.size());
    }
    // Rounds outside and cards inside give the playing order; cards may differ in their number of
    // rounds.
    for (std::size_t r = 0; r < rounds; ++r) {
        // The cards come in table order, so each round's games do too.
        for (const table_card& card : cards) {
            if (r >= card.rounds.size() || card.rounds[r].empty || card.rounds[r].board_set < 1) {
                continue;
            }
            const table_round& game = card.rounds[r];
            const auto set = static_cast<std::size_t>(game.board_set);
            // The set is the index, so place 0 stays empty and skipped set numbers leave empty
            // places, which make_travellers passes over.
            if (sets.size() <= set) {
                sets.resize(set + 1);
            }
            sets[set].push_back({static_cast<std::int16_t>(r + 1), card.table, game.north_south,
                                 game.east_west});
        }
    }
    return sets;
}

}  // namespace

std::vector<traveller> make_travellers(const std::vector<table_card>& cards, int boards_a_round) {
    const std::vector<std::vector<traveller_row>> sets = games_of_sets(cards);
    std::vector<traveller> travellers;
    for (std::size_t set = 1; set < sets.size(); ++set) {
        if (sets[set].empty()) {
            continue;
        }
        const board_range boards = boards_of_set(static_cast<int>(set), boards_a_round);
        for (int board = boards.first; board <= boards.last; ++board) {
            // Each board gets its own copy of the set's games: set 2 at 3 boards a round gives
            // boards 4, 5 and 6 the same rows.
            travellers.push_back(
                {board, dealer_of_board(board), vulnerability_of_board(board), sets[set]});
        }
    }
    return travellers;
}
