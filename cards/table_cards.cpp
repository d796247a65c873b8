/*
 * Turns a chart read by pair and round into cards read by table and round. make_table_cards first
 * lets every_table place the games, then follow_the_boards compares each round's board sets with
 * those of the rounds beside it, and last drops the tables without a game. From then on a card's
 * position can differ from its table number, and table_card_of and table_is_free go by position.
 */
#include "table_cards.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Every table's rounds, tables + 1 of them (the extra table last), each
// filled with the game the guide cards show there.
std::vector<table_card> every_table(const card_deck& deck) {
    const chart& movement = *deck.movement;
    const int tables = std::max<int>(deck.tables, 0) + 1;
    std::vector<table_card> all(static_cast<std::size_t>(tables));
    for (int t = 1; t <= tables; ++t) {
        all[t - 1].table = static_cast<std::int16_t>(t);
        // Clamped at 0, because a negative count would turn into a huge size.
        all[t - 1].rounds.resize(static_cast<std::size_t>(std::max<int>(movement.rounds, 0)));
    }
    const int pairs = real_pair_count(movement);
    for (int r = 1; r <= movement.rounds; ++r) {
        for (int p = 1; p <= pairs; ++p) {
            const int t = shown_table(deck, p, r);
            if (t < 1 || t > tables || sits_out(movement, p, r)) {
                continue;
            }
            table_round& game = all[t - 1].rounds[r - 1];
            // Both pairs of a game lead to the same table. Pairs come in ascending order, so when
            // 2 meets 3, pair 2 fills the row and pair 3 finds it taken.
            if (!game.empty) {
                continue;
            }
            const chart_entry& cell = movement.at(p, r);
            const bool north = cell.north_south == 1;
            game.empty = false;
            game.north_south = north ? static_cast<std::int16_t>(p) : cell.versus;
            game.east_west = north ? cell.versus : static_cast<std::int16_t>(p);
            game.board_set = cell.board_set;
        }
    }
    return all;
}

// The games of round r as (board set, table), in order of board set and
// table.
using round_sets = std::vector<std::pair<std::int16_t, std::int16_t>>;
void sets_of_round(const std::vector<table_card>& all, int r, round_sets& sets) {
    // Cleared first, so a round past the last leaves an empty list rather than the sets of an
    // earlier call.
    sets.clear();
    if (r < 1) {
        return;
    }
    for (const table_card& card : all) {
        if (r <= static_cast<int>(card.rounds.size())) {
            const table_round& game = card.rounds[static_cast<std::size_t>(r - 1)];
            if (!game.empty) {
                sets.emplace_back(game.board_set, card.table);
            }
        }
    }
    std::sort(sets.begin(), sets.end());
}

// The lowest table that plays board_set among a round's sets, or 0 when
// none does.
std::int16_t table_playing(const round_sets& sets, std::int16_t board_set) {
    // The smallest table value makes the search stop at the set's first entry: with (3, 1) and (3,
    // 4), looking for set 3 finds table 1. 0 can mean none because tables count from 1.
    const auto at = std::lower_bound(sets.begin(), sets.end(),
                                     std::make_pair(board_set, std::numeric_limits<std::int16_t>::min()));
    return at != sets.end() && at->first == board_set ? at->second : 0;
}

// Where each game's board set goes after its round, and where it comes from
// before it: round by round, from the sets of the rounds before and after.
void follow_the_boards(std::vector<table_card>& all) {
    int rounds = 0;
    for (const table_card& card : all) {
        rounds = std::max(rounds, static_cast<int>(card.rounds.size()));
    }
    round_sets before;
    round_sets now;
    round_sets after;
    sets_of_round(all, 1, now);
    for (int r = 1; r <= rounds; ++r) {
        sets_of_round(all, r + 1, after);
        for (table_card& card : all) {
            const int card_rounds = static_cast<int>(card.rounds.size());
            if (r > card_rounds) {
                continue;
            }
            table_round& game = card.rounds[static_cast<std::size_t>(r - 1)];
            if (game.empty) {
                continue;
            }
            // The last round has no next one, so its after stays nowhere.
            if (r < card_rounds) {
                game.next_table = table_playing(after, game.board_set);
                game.after = game.next_table != 0 ? boards_after::next_table : boards_after::stand;
            }
            if (r > 1) {
                game.previous_table = table_playing(before, game.board_set);
                game.before = game.previous_table != 0 ? boards_before::previous_table
                                                       : boards_before::stand;
            }
        }
        // Moves the window on by a round: now becomes before, after becomes now. The order of the
        // swaps matters; after is left with old entries, which sets_of_round clears.
        std::swap(before, now);
        std::swap(now, after);
    }
}

bool is_played_at(const table_card& card) {
    return std::any_of(card.rounds.begin(), card.rounds.end(),
                       [](const table_round& game) { return !game.empty; });
}

}  // namespace

std::vector<table_card> make_table_cards(const card_deck& deck) {
    std::vector<table_card> all = every_table(deck);
    follow_the_boards(all);
    std::vector<table_card> cards;
    for (table_card& card : all) {
        // If table 3 never plays, the third card is that of table 4.
        if (is_played_at(card)) {
            cards.push_back(std::move(card));
        }
    }
    return cards;
}

const table_card& table_card_of(const card_deck& deck, card_place card) {
    // Unchecked: table_cards must be set and card.card lie between 1 and the number of cards.
    return (*deck.table_cards)[static_cast<std::size_t>(card.card - 1)];
}

// r must be a round of the card, from 1 up. The place's second value is not read here.
bool table_is_free(const card_deck& deck, int card, int r) {
    return table_card_of(deck, {card, 1}).rounds[static_cast<std::size_t>(r - 1)].empty;
}
