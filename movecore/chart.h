// The chart: what every pair does in every round of a movement.
//
// A chart has one row per pair, each a separately allocated array of one cell
// per round, reached through an array of row references. It is indexed first
// by pair, then by round, both counted from 1, and every field of a fresh
// chart is 0. The card programs' cells have four fields (chart_entry);
// movegen's cells carry a fifth, the seat rule (seated_entry). The operations
// on charts are templates over the cell type, made for both kinds of cell, so
// one movement-file reader, one writer and one report serve all programs.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>

// One cell of the card programs' chart. A table, versus or board set of 0
// means that the cell was never filled; a north_south of 0 reads as East-West.
struct chart_entry {
    std::int16_t table;
    std::int16_t versus;       // the opponent pair
    std::int16_t north_south;  // 1 North-South, 0 East-West
    std::int16_t board_set;
};

// How movegen seats a pair in a round.
enum seat_rule_value : std::int16_t {
    moving = 0,      // takes the seat the previous moving pair had the round before
    stationary = 1,  // keeps its round-1 table and direction
    switched = 2,    // keeps its round-1 table, in the other direction
};

// One cell of movegen's chart: the four fields of chart_entry, in the same
// order, and the seat rule, which stays inside movegen.
struct seated_entry {
    std::int16_t table;
    std::int16_t versus;
    std::int16_t north_south;
    std::int16_t board_set;
    std::int16_t seat_rule;
};

template <typename Entry>
struct basic_chart {
    Entry** rows = nullptr;  // rows[p - 1] is the row of pair p
    std::int16_t pairs = 0;
    std::int16_t rounds = 0;

    // The cell of pair p in round r, 1 <= p <= pairs, 1 <= r <= rounds.
    Entry& at(int p, int r) const {
        assert(p >= 1 && p <= pairs && r >= 1 && r <= rounds);
        return rows[p - 1][r - 1];
    }
};

using chart = basic_chart<chart_entry>;
using generator_chart = basic_chart<seated_entry>;

// Allocates a chart of pairs rows of rounds cells, every field 0. Ends the
// program with "Unable to allocate *chart[pairs]" when the row references
// cannot be had, or "Unable to allocate chart[p][rounds]" for the row of p.
template <typename Entry>
basic_chart<Entry> allocate_chart(std::int16_t pairs, std::int16_t rounds);

// Gives a chart's memory back. The programs never call it (their chart lives
// until they exit); tests and fuzzing harnesses that make many charts do.
template <typename Entry>
void release_chart(basic_chart<Entry>& movement);

// Where allocate_chart takes its memory from; std::malloc unless a test puts
// in a failing one.
extern void* (*chart_memory)(std::size_t bytes);
