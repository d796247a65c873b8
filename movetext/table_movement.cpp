#include "table_movement.h"

#include <cstdint>
#include <string>
#include <vector>

#include "fatal.h"
#include "printable_text.h"

namespace {

// The two pairs that hold table t in round r, in the order their cells were
// found; a third pair or more only counts.
struct table_holders {
    int count = 0;
    int first = 0;
    int second = 0;
};

bool play_each_other(const chart& movement, int p, int q, int r) {
    const chart_entry& a = movement.at(p, r);
    const chart_entry& b = movement.at(q, r);
    return a.versus == q && b.versus == p && (a.north_south == 1) != (b.north_south == 1) &&
           a.board_set == b.board_set;
}

// A pair as the text names it: the sit-out pair is 0.
std::int16_t text_pair(const chart& movement, int p) {
    return static_cast<std::int16_t>(p == movement.sit_out_pair ? 0 : p);
}

// A pair of the text as the chart numbers it.
int chart_pair(const chart& movement, std::int16_t p) {
    return p == 0 ? movement.sit_out_pair : p;
}

}  // namespace

table_movement tables_of_chart(const chart& movement, std::int16_t highest_board_set,
                               const char* name) {
    table_movement by_table;
    by_table.pairs = real_pair_count(movement);
    by_table.tables = movement.tables;
    by_table.rounds = movement.rounds;
    by_table.board_sets = highest_board_set;
    by_table.sets.reserve(static_cast<std::size_t>(movement.tables) * movement.rounds);
    std::vector<table_holders> holders(static_cast<std::size_t>(movement.tables) + 1);
    std::string shown = printable(name);
    for (int r = 1; r <= movement.rounds; ++r) {
        holders.assign(holders.size(), table_holders{});
        for (int p = 1; p <= movement.seated_pairs; ++p) {
            int t = movement.at(p, r).table;
            if (t >= 1 && t <= movement.tables) {
                table_holders& at_table = holders[t];
                (at_table.count == 0 ? at_table.first : at_table.second) = p;
                ++at_table.count;
            }
        }
        // The reader keeps the last record that names a pair, so a pair
        // named twice in a round leaves a table with fewer than two pairs.
        for (int t = 1; t <= movement.tables; ++t) {
            const table_holders& at_table = holders[t];
            if (at_table.count != 2 ||
                !play_each_other(movement, at_table.first, at_table.second, r)) {
                fatal(
                    "Table %d in round %d of file '%s' does not hold two pairs that play each "
                    "other: the file seats a pair twice in that round\n",
                    t, r, shown.c_str());
            }
            const chart_entry& first = movement.at(at_table.first, r);
            bool first_north = first.north_south == 1;
            table_set set = {text_pair(movement, first_north ? at_table.first : at_table.second),
                             text_pair(movement, first_north ? at_table.second : at_table.first),
                             first.board_set};
            bool sit_out = set.north_south == 0 || set.east_west == 0;
            if (set.board_set == 0 && !sit_out) {
                fatal(
                    "Board set 0 at table %d in round %d of file '%s': the text formats number "
                    "board sets from 1\n",
                    t, r, shown.c_str());
            }
            by_table.sets.push_back(set);
        }
    }
    return by_table;
}

chart chart_of_tables(const table_movement& by_table) {
    chart movement = allocate_chart(by_table.pairs, by_table.rounds);
    for (int r = 1; r <= by_table.rounds; ++r) {
        for (int t = 1; t <= by_table.tables; ++t) {
            const table_set& set = by_table.at(t, r);
            seat_at_table(movement, r, t, chart_pair(movement, set.north_south),
                          chart_pair(movement, set.east_west), set.board_set);
        }
    }
    return movement;
}
