/*
 * Allocates, fills, queries and frees the pair-by-round grid of a movement. allocate_chart settles
 * the counts and clears the cells, seat_at_table then writes both cells of a meeting, and sits_out
 * and lowest_pairs_at_tables read them back. Since 0 marks an unfilled cell, these readers also
 * work on a partly filled chart. Copies of a chart share their cells, so only one of them may be
 * released.
 */
#include "chart.h"

#include <cstdint>
#include <cstdlib>

#include "fatal.h"

void* (*chart_memory)(std::size_t bytes) = std::malloc;

std::int16_t table_count(std::int16_t pairs) {
    return static_cast<std::int16_t>((pairs + 1) / 2);
}

std::int16_t seated_pair_count(std::int16_t pairs) {
    bool odd = pairs > 0 && pairs % 2 == 1 && pairs < INT16_MAX;
    return odd ? static_cast<std::int16_t>(pairs + 1) : pairs;
}

bool is_pair(const chart& movement, int p) {
    return p >= 1 && p <= movement.seated_pairs;
}

std::int16_t real_pair_count(const chart& movement) {
    return movement.sit_out_pair != 0 ? static_cast<std::int16_t>(movement.seated_pairs - 1)
                                      : movement.seated_pairs;
}

bool sits_out(const chart& movement, int p, int r) {
    // Without the first test an unfilled cell, whose versus is 0, would match the sit_out_pair 0
    // of a chart that has none.
    return movement.sit_out_pair != 0 && movement.at(p, r).versus == movement.sit_out_pair;
}

void seat_at_table(chart& movement, int r, int t, int north, int east, std::int16_t board_set) {
    movement.at(north, r) = {static_cast<std::int16_t>(t), static_cast<std::int16_t>(east), 1,
                             board_set};
    movement.at(east, r) = {static_cast<std::int16_t>(t), static_cast<std::int16_t>(north), 0,
                            board_set};
}

std::vector<std::int16_t> lowest_pairs_at_tables(const chart& movement) {
    // A negative count becomes 0, because the conversion to std::size_t below would turn it into a
    // huge size.
    const int tables = movement.tables > 0 ? movement.tables : 0;
    const int rounds = movement.rounds > 0 ? movement.rounds : 0;
    std::vector<std::int16_t> lowest(static_cast<std::size_t>(tables) * rounds, 0);
    // From the highest pair down, so that the lowest one is left at each table.
    for (int p = movement.seated_pairs; p >= 1; --p) {
        for (int r = 1; r <= rounds; ++r) {
            int t = movement.at(p, r).table;
            if (t >= 1 && t <= tables) {
                // Entries run round by round: with 7 tables, table 3 in round 2 is entry 1 x 7 + 2
                // = 9.
                lowest[static_cast<std::size_t>(r - 1) * tables + (t - 1)] =
                    static_cast<std::int16_t>(p);
            }
        }
    }
    return lowest;
}

chart allocate_chart(std::int16_t pairs, std::int16_t rounds) {
    chart movement;
    const std::int16_t seated = seated_pair_count(pairs);
    movement.seated_pairs = seated;
    movement.rounds = rounds;
    movement.tables = table_count(pairs);
    // 13 pairs seat 14, so the sit-out pair is 14; 14 pairs seat 14 and leave it 0.
    movement.sit_out_pair = seated != pairs ? seated : static_cast<std::int16_t>(0);
    // A zero-sized request is made for at least one element, so that a null
    // result always means failure.
    std::size_t row_count = seated > 0 ? static_cast<std::size_t>(seated) : 1;
    std::size_t cell_count = rounds > 0 ? static_cast<std::size_t>(rounds) : 1;
    movement.rows = static_cast<chart_entry**>(chart_memory(row_count * sizeof(chart_entry*)));
    if (movement.rows == nullptr) {
        fatal("Unable to allocate *chart[pairs]\n");
    }
    for (int p = 1; p <= seated; ++p) {
        movement.rows[p - 1] =
            static_cast<chart_entry*>(chart_memory(cell_count * sizeof(chart_entry)));
        if (movement.rows[p - 1] == nullptr) {
            fatal("Unable to allocate chart[%d][rounds]\n", p);
        }
    }
    for (int p = 1; p <= seated; ++p) {
        for (int r = 1; r <= rounds; ++r) {
            movement.at(p, r) = chart_entry{};
        }
    }
    return movement;
}

void release_chart(chart& movement) {
    if (movement.rows != nullptr) {
        for (int p = 1; p <= movement.seated_pairs; ++p) {
            // std::free is used whatever chart_memory points to, so a replacement must hand out
            // memory that std::free accepts.
            std::free(movement.rows[p - 1]);
        }
        std::free(movement.rows);
    }
    // A second release finds null here and does nothing.
    movement.rows = nullptr;
}
