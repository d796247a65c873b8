// The table cards: the card that stays on a table and tells the players
// there, round by round, which pairs sit at it, which boards they play,
// where the boards come from and where they go next. It is the guide
// cards' other view of the same movement, drawn in their card places and
// pages (card_deck.h): a table's card takes the place a pair's card takes,
// and goes on over several places where a pair's card does.
//
// A table shows the games that the guide cards show at it: with an
// extra-table pair, that pair's games stand at table tables + 1, and the
// table of the chart is empty in those rounds. A table is empty in a round
// when no two real pairs play there, as where a real pair meets the sit-out
// pair of an odd count; a table empty in every round gets no card.
#pragma once

#include <cstdint>
#include <vector>

#include "guide_cards.h"

// Where the board set of a table's round goes after the round.
enum class boards_after : std::int8_t {
    nowhere,     // the last round, or an empty table: nothing to say
    next_table,  // a table plays the set in the next round
    stand,       // no table plays it in the next round: it waits on the stand
};

// Where the board set of a table's round comes from before the round.
enum class boards_before : std::int8_t {
    nowhere,         // the first round, or an empty table: the set-up says it
    previous_table,  // a table played the set in the round before
    stand,           // no table played it in the round before: it waited on the stand
};

// One round of a table: the pairs and the board set of the game played
// there, where the set comes from and where it goes next.
struct table_round {
    bool empty = true;  // no game: the card says "frei"
    std::int16_t north_south = 0;
    std::int16_t east_west = 0;
    std::int16_t board_set = 0;
    boards_after after = boards_after::nowhere;
    std::int16_t next_table = 0;  // with boards_after::next_table: the lowest such table
    boards_before before = boards_before::nowhere;
    std::int16_t previous_table = 0;  // with boards_before::previous_table: the lowest such table
};

struct table_card {
    std::int16_t table = 0;
    std::vector<table_round> rounds;  // rounds[r - 1] is round r
};

// The table cards of the deck's movement, in table order: one for every
// table from 1 to tables + 1 at which a game is played in some round. The
// game at a table is taken from the lowest real pair that the guide cards
// show there and that does not sit out: its seat names it and its versus the
// other pair, as the movement file records a table from the first pair found
// there.
std::vector<table_card> make_table_cards(const card_deck& deck);

// The table card that card place card holds: the deck's card.card-th.
const table_card& table_card_of(const card_deck& deck, card_place card);

// True when the deck's card-th table card is empty in round r.
bool table_is_free(const card_deck& deck, int card, int r);
