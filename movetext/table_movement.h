// A movement table by table, the way the movement file and the text formats
// of other programs lay it out: for every round and every table, the
// North-South pair, the East-West pair and the board set played there.
//
// It is the bridge between the chart and the text formats. Taken from a chart
// it holds exactly what the movement file of that chart holds, and put back
// into a chart it gives that file again, record for record. A pair number 0
// stands for the sit-out pair of an odd number of pairs: the pair at that
// table sits the round out.
#pragma once

#include <cstdint>
#include <vector>

#include "chart.h"

// One table in one round.
struct table_set {
    std::int16_t north_south;  // the North-South pair, 0 for the sit-out
    std::int16_t east_west;    // the East-West pair, 0 for the sit-out
    std::int16_t board_set;    // from 1; 0 only beside a sit-out
};

struct table_movement {
    std::int16_t pairs = 0;  // the pairs that play, not counting the sit-out
    std::int16_t tables = 0;
    std::int16_t rounds = 0;
    std::int16_t board_sets = 0;  // the highest board set of any table
    // Round by round, and within a round table by table: table t of round r
    // is sets[(r - 1) * tables + (t - 1)].
    std::vector<table_set> sets;

    const table_set& at(int t, int r) const { return sets[(r - 1) * tables + (t - 1)]; }
};

// The tables of a chart read from the movement file called name, with the
// highest board set the reader found; the sit-out pair becomes 0. Ends the
// program, naming the file, when a table in some round does not hold two
// pairs that play each other (the file seats a pair twice in that round), or
// when two real pairs play board set 0, which the text formats cannot write;
// the messages show the name printable.
table_movement tables_of_chart(const chart& movement, std::int16_t highest_board_set,
                               const char* name);

// A chart for the movement, allocated for its pairs (and so with a sit-out
// pair for an odd number), each table's two pairs seated against each other
// with its board set, the sit-out pair where the movement says 0. Ends the
// program only when the chart cannot be allocated.
chart chart_of_tables(const table_movement& by_table);
