// Hands the page every better movement the search finds, so that a search
// stopped from the page keeps the best so far: a seating plan in the text
// format that movetext reads, a ring movement as the description that
// movegen reads.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "candidate.h"
#include "chart.h"
#include "description.h"
#include "seating_plan.h"
#include "table_movement.h"
#include "text_format.h"

// In search_best.js: calls the page's Module.onBest with the kind, the board
// sets (for movegen's -b) and the text.
extern "C" void page_best(int kind, int board_sets, const char* text, std::size_t size);

namespace {

enum class best_kind { plan = 0, description = 1 };

// What write gives a stream, to the page.
template <typename Write>
void hand_over(best_kind kind, int board_sets, Write write) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* memory = open_memstream(&text, &size);
    if (memory == nullptr) {
        return;
    }
    write(memory);
    std::fclose(memory);
    page_best(static_cast<int>(kind), board_sets, text, size);
    std::free(text);
}

}  // namespace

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
    hand_over(best_kind::plan, highest,
              [&](std::FILE* out) { write_text_format(out, by_table); });
}

void offer_best_description(const candidate& c) {
    hand_over(best_kind::description, c.board_sets,
              [&](std::FILE* out) { write_description(out, c.description, {}); });
}
