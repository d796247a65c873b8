// A chart made in memory and the deck that draws from it, for the tests of
// single guide cards and table cards in every format.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "chart.h"
#include "guide_cards.h"
#include "movement_fixtures.h"
#include "table_cards.h"

class card_fixture : public testing::Test {
   protected:
    // A fresh chart of pairs and rounds, every cell 0, and a deck of its
    // tables, its bands and its card parts.
    void make(int pairs, int rounds) {
        release_chart(movement);
        movement =
            allocate_chart(static_cast<std::int16_t>(pairs), static_cast<std::int16_t>(rounds));
        deck.movement = &movement;
        deck.tables = movement.tables;
        deck.rows_per_card = rows_per_card(movement.rounds);
        deck.card_parts = card_parts(movement.rounds);
    }
    void TearDown() override { release_chart(movement); }

    chart movement;
    card_deck deck;
};

// Three pairs and their sit-out pair at two tables, board sets up to 3
// (seat_three_pairs_for_the_table_cards), and their table cards in the deck.
class three_pair_table_cards : public card_fixture {
   protected:
    void SetUp() override {
        make(3, 3);
        seat_three_pairs_for_the_table_cards(movement);
        deck.highest_board_set = 3;
        cards = make_table_cards(deck);
        deck.table_cards = &cards;
    }

    std::vector<table_card> cards;
};
