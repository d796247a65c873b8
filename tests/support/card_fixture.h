// A chart made in memory and the deck that draws from it, for the tests of
// single guide cards in every format.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "chart.h"
#include "guide_cards.h"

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
