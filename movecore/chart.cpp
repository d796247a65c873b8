#include "chart.h"

#include <cstdlib>

#include "fatal.h"

void* (*chart_memory)(std::size_t bytes) = std::malloc;

template <typename Entry>
basic_chart<Entry> allocate_chart(std::int16_t pairs, std::int16_t rounds) {
    basic_chart<Entry> movement;
    movement.pairs = pairs;
    movement.rounds = rounds;
    // A zero-sized request is made for at least one element, so that a null
    // result always means failure.
    std::size_t row_count = pairs > 0 ? static_cast<std::size_t>(pairs) : 1;
    std::size_t cell_count = rounds > 0 ? static_cast<std::size_t>(rounds) : 1;
    movement.rows = static_cast<Entry**>(chart_memory(row_count * sizeof(Entry*)));
    if (movement.rows == nullptr) {
        fatal("Unable to allocate *chart[pairs]\n");
    }
    for (int p = 1; p <= pairs; ++p) {
        movement.rows[p - 1] = static_cast<Entry*>(chart_memory(cell_count * sizeof(Entry)));
        if (movement.rows[p - 1] == nullptr) {
            fatal("Unable to allocate chart[%d][rounds]\n", p);
        }
    }
    for (int p = 1; p <= pairs; ++p) {
        for (int r = 1; r <= rounds; ++r) {
            movement.at(p, r) = Entry{};
        }
    }
    return movement;
}

template <typename Entry>
void release_chart(basic_chart<Entry>& movement) {
    if (movement.rows != nullptr) {
        for (int p = 1; p <= movement.pairs; ++p) {
            std::free(movement.rows[p - 1]);
        }
        std::free(movement.rows);
    }
    movement.rows = nullptr;
}

template chart allocate_chart<chart_entry>(std::int16_t, std::int16_t);
template generator_chart allocate_chart<seated_entry>(std::int16_t, std::int16_t);
template void release_chart<chart_entry>(chart&);
template void release_chart<seated_entry>(generator_chart&);
