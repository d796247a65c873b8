// How movegen seats every pair in every round: the seat rules that the
// description sets and the generation follows. They stay inside movegen, in
// a grid of their own beside the chart; the movement file, the analysis
// report and the card programs know nothing of them.
#pragma once

#include <cassert>
#include <cstdint>

enum seat_rule : std::int16_t {
    moving = 0,      // takes the seat the previous moving pair had the round before
    stationary = 1,  // keeps its round-1 table and direction
    switched = 2,    // keeps its round-1 table, in the other direction
};

// The most pairs and the most rounds that the command line lets through.
constexpr int seat_rule_limit = 255;

// The seat rule of every pair in every round, indexed like the chart, first
// by pair and then by round, both counted from 1. The grid has room for the
// largest counts, so it needs no allocation that could fail; a fresh grid has
// every pair moving in every round.
struct seat_rules {
    seat_rule grid[seat_rule_limit][seat_rule_limit] = {};

    // The rule of pair p in round r, 1 <= p, r <= seat_rule_limit.
    seat_rule& at(int p, int r) {
        assert(p >= 1 && p <= seat_rule_limit && r >= 1 && r <= seat_rule_limit);
        return grid[p - 1][r - 1];
    }
    seat_rule at(int p, int r) const {
        assert(p >= 1 && p <= seat_rule_limit && r >= 1 && r <= seat_rule_limit);
        return grid[p - 1][r - 1];
    }
};
