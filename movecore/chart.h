// The chart: what every pair does in every round of a movement.
//
// A chart has one row per seated pair, each a separately allocated array of
// one cell per round, reached through an array of row references. It is
// indexed first by pair, then by round, both counted from 1, and every field
// of a fresh chart is 0. The card programs fill it from the movement file,
// movegen from its description and its generation; whatever a program needs
// besides the four fields of a cell it keeps to itself.
//
// With an odd number of pairs every table still seats two: one more pair, the
// sit-out pair, numbered one above the real pairs, holds the empty seats. It
// is seated, moved and checked like any pair and stands in the movement file
// like any pair, but it plays no game: the real pair that meets it sits the
// round out, and the report and the guide cards know only the real pairs.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

// One cell of the chart. A table, versus or board set of 0 means that the
// cell was never filled; a north_south of 0 reads as East-West.
struct chart_entry {
    std::int16_t table;
    std::int16_t versus;       // the opponent pair
    std::int16_t north_south;  // 1 North-South, 0 East-West
    std::int16_t board_set;
};

struct chart {
    chart_entry** rows = nullptr;   // rows[p - 1] is the row of pair p
    std::int16_t seated_pairs = 0;  // the sit-out pair included: real pairs + 1 when they are odd
    std::int16_t rounds = 0;
    std::int16_t tables = 0;        // table_count of the real pairs
    std::int16_t sit_out_pair = 0;  // the last seated pair with an odd count; 0 for none

    // The cell of pair p in round r, 1 <= p <= seated_pairs, 1 <= r <= rounds.
    chart_entry& at(int p, int r) const {
        assert(p >= 1 && p <= seated_pairs && r >= 1 && r <= rounds);
        return rows[p - 1][r - 1];
    }
};

// True when p names a pair of the chart: 1 <= p <= seated_pairs, the sit-out
// pair included.
bool is_pair(const chart& movement, int p);

// The number of real pairs: seated_pairs, less the sit-out pair where there is
// one.
// They are pairs 1 to real_pair_count.
std::int16_t real_pair_count(const chart& movement);

// True when pair p sits out round r: the chart has a sit-out pair and it is
// p's opponent in that round.
bool sits_out(const chart& movement, int p, int r);

// Seats pair north North-South against pair east East-West at table t in
// round r, both playing board_set, and sets every field of the two cells.
// north's cell is set first, so a pair seated against itself is East-West.
void seat_at_table(chart& movement, int r, int t, int north, int east, std::int16_t board_set);

// The lowest-numbered pair seated at every table of the chart in every
// round, at (r - 1) x tables + (t - 1) for table t in round r; 0 where nobody
// sits at t in r. Cells with a table outside 1..tables count nowhere.
std::vector<std::int16_t> lowest_pairs_at_tables(const chart& movement);

// The number of tables that pairs pairs play at: (pairs + 1) / 2, an odd
// count sharing its last table with the sit-out pair.
std::int16_t table_count(std::int16_t pairs);

// The number of pairs that take seats when pairs pairs play: pairs itself
// when it is even or not above 0, and pairs + 1, the sit-out pair added, when
// it is odd (32767, which leaves no room for one, stays as it is).
std::int16_t seated_pair_count(std::int16_t pairs);

// Allocates a chart for pairs real pairs: seated_pair_count(pairs) rows of
// rounds cells, every field 0, for table_count(pairs) tables, the last row
// being the sit-out pair when pairs is odd. Ends the program with "Unable to
// allocate *chart[pairs]" when the row references cannot be had, or "Unable
// to allocate chart[p][rounds]" for the row of p.
chart allocate_chart(std::int16_t pairs, std::int16_t rounds);

// Gives a chart's memory back. The programs never call it (their chart lives
// until they exit); tests and fuzzing harnesses that make many charts do.
void release_chart(chart& movement);

// Where allocate_chart takes its memory from; std::malloc unless a test puts
// in a failing one.
extern void* (*chart_memory)(std::size_t bytes);
