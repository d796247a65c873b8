// The chart: what every pair does in every round of a movement.
//
// A chart has one row per pair, each a separately allocated array of one cell
// per round, reached through an array of row references. It is indexed first
// by pair, then by round, both counted from 1, and every field of a fresh
// chart is 0. The card programs fill it from the movement file, movegen from
// its description and its generation; whatever a program needs besides the
// four fields of a cell it keeps to itself.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>

// One cell of the chart. A table, versus or board set of 0 means that the
// cell was never filled; a north_south of 0 reads as East-West.
struct chart_entry {
    std::int16_t table;
    std::int16_t versus;       // the opponent pair
    std::int16_t north_south;  // 1 North-South, 0 East-West
    std::int16_t board_set;
};

struct chart {
    chart_entry** rows = nullptr;  // rows[p - 1] is the row of pair p
    std::int16_t pairs = 0;
    std::int16_t rounds = 0;
    std::int16_t tables = 0;  // table_count(pairs)

    // The cell of pair p in round r, 1 <= p <= pairs, 1 <= r <= rounds.
    chart_entry& at(int p, int r) const {
        assert(p >= 1 && p <= pairs && r >= 1 && r <= rounds);
        return rows[p - 1][r - 1];
    }
};

// True when p names a pair of the chart: 1 <= p <= pairs.
bool is_pair(const chart& movement, int p);

// Seats pair north North-South against pair east East-West at table t in
// round r, both playing board_set, and sets every field of the two cells.
// north's cell is set first, so a pair seated against itself is East-West.
void seat_at_table(chart& movement, int r, int t, int north, int east, std::int16_t board_set);

// The number of tables that pairs pairs play at: (pairs + 1) / 2, the odd
// pair out sitting alone at the last table.
std::int16_t table_count(std::int16_t pairs);

// Allocates a chart of pairs rows of rounds cells, every field 0, for
// table_count(pairs) tables. Ends the program with "Unable to allocate
// *chart[pairs]" when the row references cannot be had, or "Unable to
// allocate chart[p][rounds]" for the row of p.
chart allocate_chart(std::int16_t pairs, std::int16_t rounds);

// Gives a chart's memory back. The programs never call it (their chart lives
// until they exit); tests and fuzzing harnesses that make many charts do.
void release_chart(chart& movement);

// Where allocate_chart takes its memory from; std::malloc unless a test puts
// in a failing one.
extern void* (*chart_memory)(std::size_t bytes);
