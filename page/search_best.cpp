// Hands the page every better seating plan the search finds, in the text
// format that movetext reads, so that a search stopped from the page keeps
// the best movement so far.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "chart.h"
#include "seating_plan.h"
#include "table_movement.h"
#include "text_format.h"

// In search_best.js: calls the page's Module.onBestPlan with the text.
extern "C" void page_best_plan(const char* text, std::size_t size);

void offer_best_plan(const seating_plan& plan) {
    std::int16_t highest = 0;
    for (int r = 1; r <= plan.rounds; ++r) {
        for (int t = 1; t <= plan.tables; ++t) {
            highest = std::max(highest, board_set_at(plan, t, r));
        }
    }
    chart movement = allocate_chart(plan.pairs, plan.rounds);
    seat_plan_on_chart(plan, movement);
    table_movement by_table = tables_of_chart(movement, highest, "the search");
    release_chart(movement);
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* memory = open_memstream(&text, &size);
    if (memory == nullptr) {
        return;
    }
    write_text_format(memory, by_table);
    std::fclose(memory);
    page_best_plan(text, size);
    std::free(text);
}
