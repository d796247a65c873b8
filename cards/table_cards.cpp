#include "table_cards.h"

#include <algorithm>

namespace {

// Every table's rounds, tables + 1 of them (the extra table last), each
// filled with the game the guide cards show there.
std::vector<table_card> every_table(const card_deck& deck) {
    const chart& movement = *deck.movement;
    const int tables = std::max<int>(deck.tables, 0) + 1;
    std::vector<table_card> all(static_cast<std::size_t>(tables));
    for (int t = 1; t <= tables; ++t) {
        all[t - 1].table = static_cast<std::int16_t>(t);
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

// The lowest table that plays board_set in round r, or 0 when none does.
std::int16_t table_playing(const std::vector<table_card>& all, int r, std::int16_t board_set) {
    for (const table_card& card : all) {
        const table_round& game = card.rounds[r - 1];
        if (!game.empty && game.board_set == board_set) {
            return card.table;
        }
    }
    return 0;
}

// Where each game's board set goes after its round, and where it comes from
// before it.
void follow_the_boards(std::vector<table_card>& all) {
    for (table_card& card : all) {
        const int rounds = static_cast<int>(card.rounds.size());
        for (int r = 1; r <= rounds; ++r) {
            table_round& game = card.rounds[r - 1];
            if (game.empty) {
                continue;
            }
            if (r < rounds) {
                game.next_table = table_playing(all, r + 1, game.board_set);
                game.after = game.next_table != 0 ? boards_after::next_table : boards_after::stand;
            }
            if (r > 1) {
                game.previous_table = table_playing(all, r - 1, game.board_set);
                game.before = game.previous_table != 0 ? boards_before::previous_table
                                                       : boards_before::stand;
            }
        }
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
        if (is_played_at(card)) {
            cards.push_back(std::move(card));
        }
    }
    return cards;
}

const table_card& table_card_of(const card_deck& deck, card_place card) {
    return (*deck.table_cards)[static_cast<std::size_t>(card.card - 1)];
}

bool table_is_free(const card_deck& deck, int card, int r) {
    return table_card_of(deck, {card, 1}).rounds[static_cast<std::size_t>(r - 1)].empty;
}
