/*
 * Builds the tally of a seating plan from nothing and then corrects it change by change, so that a
 * search need not recount the whole plan. Both ways go through the same helpers: count_table adds
 * or takes away one table's share, and the meeting terms are added on top once the signs they read
 * are complete. The running findings and sum of squares move with each single write, so they agree
 * with the arrays after every full step. The plan and the tally must describe the same seating on
 * entry to change_seats, because opponents are looked up through both.
 */
#include "plan_tally.h"

#include <cmath>

#include "analysis_report.h"
#include "checks.h"

namespace {

// Pairs, rounds, tables and sets count from 1, the arrays from 0: row 2, column 3 at width 10
// gives 1 x 10 + 2 = 12.
std::size_t index2(int a, int b, int width) {
    return static_cast<std::size_t>(a - 1) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(b - 1);
}

bool is_real(const plan_tally& tally, int p) {
    return p >= 1 && p <= tally.pairs;
}

// Both seats of a table give the same number: places 4 and 5 are table 3.
int table_of_place(int place) {
    return place / 2 + 1;
}

int sign_of_place(int place) {
    return place % 2 == north_south_side ? 1 : -1;
}

int place_of(const plan_tally& tally, int p, int r) {
    return tally.place[index2(p, r, tally.rounds)];
}

// The pair facing p in round r.
int opponent(const plan_tally& tally, const seating_plan& plan, int p, int r) {
    // Flipping the lowest bit of a place gives the other seat of the same table, 4 for 5 and 5 for
    // 4. The place comes from the tally and the pair from the plan, so the two must be in step
    // here.
    return plan.seats[static_cast<std::size_t>((r - 1) * tally.tables * 2) +
                      static_cast<std::size_t>(place_of(tally, p, r) ^ 1)];
}

int board_at(const plan_tally& tally, int t, int r) {
    return tally.boards[index2(r, t, tally.tables)];
}

// Adds change to a cell, and to the sum the change of its square.
void add_to_cell(plan_tally& tally, std::size_t at, std::int32_t change) {
    std::int32_t& value = tally.cells[at];
    std::int64_t before = value;
    value += change;
    // A cell going from 3 to 1 changes the sum by 1 - 9 = -8. The products are taken in 64 bits,
    // as a square may not fit the cell's own type.
    tally.square_sum += static_cast<std::int64_t>(value) * value - before * before;
}

// N_u(k) += change, and with it G, and so the cells, of u's row and column.
void add_sign(plan_tally& tally, int u, int k, int change) {
    const std::int16_t* line = &tally.signs[index2(k, 1, tally.pairs)];
    const std::size_t row = index2(u, 1, tally.pairs);
    for (int f = 1; f <= tally.pairs; ++f) {
        // The diagonal is no cell of two pairs and stays 0. A zero sign adds nothing to G.
        if (f == u || line[f - 1] == 0) {
            continue;
        }
        // G(u, f) holds the product N_u(k) N_f(k), so a step in N_u(k) moves it by that step times
        // N_f(k). G is symmetric, hence the same amount for both cells. C is left alone, so
        // callers must handle the rows of C that read this sign.
        std::int32_t g = change * line[f - 1];
        add_to_cell(tally, row + static_cast<std::size_t>(f - 1), -g);
        add_to_cell(tally, index2(f, u, tally.pairs), -g);
    }
    std::int16_t& own = tally.signs[index2(k, u, tally.pairs)];
    own = static_cast<std::int16_t>(own + change);
}

// Adds (times 1) or takes away (times -1) what the two pairs of a table play
// and meet there: their meeting, their plays of its set and, when both are
// real pairs, their signs.
void count_table(plan_tally& tally, int north, int east, int k, int times) {
    std::int16_t& met = tally.meetings[index2(north, east, tally.seated)];
    int before = met;
    int after = before + times;
    // Only the difference is added: a second meeting takes 2m(m - 1) from 0 to 4, and taking it
    // away again gives the 4 back.
    tally.findings += 2 * (static_cast<std::int64_t>(after) * (after - 1) -
                           static_cast<std::int64_t>(before) * (before - 1));
    met = static_cast<std::int16_t>(after);
    tally.meetings[index2(east, north, tally.seated)] = met;
    for (int p : {north, east}) {
        std::int16_t& played = tally.plays[index2(p, k, tally.board_sets)];
        int was = played;
        int now = was + times;
        tally.findings +=
            static_cast<std::int64_t>(now) * (now - 1) - static_cast<std::int64_t>(was) * (was - 1);
        played = static_cast<std::int16_t>(now);
    }
    if (is_real(tally, north) && is_real(tally, east)) {
        // The second call already sees the first one's new sign, which is what makes the product
        // right. With N of 1 and 0, the first call adds 1 x 0 and the second -1 x 2, giving the
        // new product 2 x -1 = -2.
        add_sign(tally, north, k, times);
        add_sign(tally, east, k, -times);
    }
}

// Lists a real pair once however often it is reached. A pair listed twice would have its row of C
// added twice.
void touch(plan_tally& tally, int p) {
    if (is_real(tally, p) && tally.touched[p] == 0) {
        tally.touched[p] = 1;
        tally.touched_pairs.push_back(p);
    }
}

// C of u's row, from u's meetings and N as they are now, into the cells.
void add_meeting_terms(plan_tally& tally, const seating_plan& plan, int u) {
    for (int r = 1; r <= tally.rounds; ++r) {
        int f = opponent(tally, plan, u, r);
        if (is_real(tally, f)) {
            int place = place_of(tally, u, r);
            int k = board_at(tally, table_of_place(place), r);
            std::int32_t term = sign_of_place(place) * tally.signs[index2(k, f, tally.pairs)];
            std::size_t at = index2(u, f, tally.pairs);
            tally.meeting_terms[at] += term;
            add_to_cell(tally, at, term);
        }
    }
}

// Takes C of u's row out of the cells, leaving C's row 0.
void remove_meeting_terms(plan_tally& tally, const seating_plan& plan, int u) {
    for (int r = 1; r <= tally.rounds; ++r) {
        int f = opponent(tally, plan, u, r);
        if (is_real(tally, f)) {
            std::size_t at = index2(u, f, tally.pairs);
            // At a second meeting with the same pair the term is already 0, so nothing is taken
            // away twice.
            add_to_cell(tally, at, -tally.meeting_terms[at]);
            tally.meeting_terms[at] = 0;
        }
    }
}

void place_pair(plan_tally& tally, int p, int r, int place) {
    tally.place[index2(p, r, tally.rounds)] = static_cast<std::int16_t>(place);
}

}  // namespace

std::int64_t shared_set_findings(const seating_plan& plan) {
    std::vector<int> tables_on(static_cast<std::size_t>(plan.board_sets) + 1, 0);
    for (int t = 1; t <= plan.tables; ++t) {
        ++tables_on[board_set_at(plan, t, 1)];
    }
    std::int64_t lines = 0;
    for (int m : tables_on) {
        // Three tables on one set give 4 x 3 x 2 = 24 lines a round; a set at one table or none
        // gives 0, and so does the unused entry 0.
        lines += 4 * static_cast<std::int64_t>(m) * (m - 1);
    }
    return lines * plan.rounds;
}

plan_tally tally_plan(const seating_plan& plan) {
    plan_tally tally;
    tally.pairs = plan.pairs;
    tally.seated = plan.seated_pairs;
    tally.rounds = plan.rounds;
    tally.tables = plan.tables;
    tally.board_sets = plan.board_sets;
    const auto seated = static_cast<std::size_t>(tally.seated);
    const auto pairs = static_cast<std::size_t>(tally.pairs);
    tally.place.assign(seated * static_cast<std::size_t>(tally.rounds), 0);
    tally.meetings.assign(seated * seated, 0);
    tally.plays.assign(seated * static_cast<std::size_t>(tally.board_sets), 0);
    tally.boards.assign(static_cast<std::size_t>(tally.rounds) * tally.tables, 0);
    tally.signs.assign(pairs * static_cast<std::size_t>(tally.board_sets), 0);
    tally.meeting_terms.assign(pairs * pairs, 0);
    tally.cells.assign(pairs * pairs, 0);
    tally.touched.assign(seated + 1, 0);
    tally.changed_sets.assign(static_cast<std::size_t>(tally.board_sets) + 1, 0);
    tally.findings = shared_set_findings(plan);
    for (int r = 1; r <= tally.rounds; ++r) {
        for (int t = 1; t <= tally.tables; ++t) {
            tally.boards[index2(r, t, tally.tables)] = board_set_at(plan, t, r);
        }
    }
    // The boards must be filled before this loop, which reads each table's set from them.
    for (int r = 1; r <= tally.rounds; ++r) {
        for (int t = 1; t <= tally.tables; ++t) {
            int north = plan.pair_at(r, t, north_south_side);
            int east = plan.pair_at(r, t, east_west_side);
            place_pair(tally, north, r, 2 * (t - 1) + north_south_side);
            place_pair(tally, east, r, 2 * (t - 1) + east_west_side);
            count_table(tally, north, east, board_at(tally, t, r), 1);
        }
    }
    // C reads the opponent's signs summed over all rounds, so it can only start once every table
    // has been counted.
    for (int u = 1; u <= tally.pairs; ++u) {
        add_meeting_terms(tally, plan, u);
    }
    return tally;
}

void change_seats(plan_tally& tally, seating_plan& plan, const table_change* changes, int count) {
    // The rows of C that may change: those of the pairs at the tables that
    // change, and of those who met one of them, in any round, on a set that
    // one of those tables plays, since C of their meeting reads N there.
    for (int i = 0; i < count; ++i) {
        // Marks sets rather than tables, as N is kept by set: a meeting elsewhere on a marked set
        // reads a sign that may be about to change.
        tally.changed_sets[board_at(tally, changes[i].table, changes[i].round)] = 1;
    }
    for (int i = 0; i < count; ++i) {
        const table_change& c = changes[i];
        for (int side : {north_south_side, east_west_side}) {
            int z = plan.pair_at(c.round, c.table, side);
            touch(tally, z);
            if (!is_real(tally, z)) {
                continue;
            }
            // Looking at the old seating is enough. The changed tables keep the same pairs between
            // them, so whoever a moved pair newly meets is at one of those tables and is listed
            // too.
            for (int r = 1; r <= tally.rounds; ++r) {
                int place = place_of(tally, z, r);
                if (tally.changed_sets[board_at(tally, table_of_place(place), r)] != 0) {
                    touch(tally, opponent(tally, plan, z, r));
                }
            }
        }
    }

    // This has to run while the plan still holds the old seats, because the old opponents show
    // which cells of C to clear.
    for (int u : tally.touched_pairs) {
        remove_meeting_terms(tally, plan, u);
    }
    // The old pairs are read from the plan, so they are taken away before the next loop overwrites
    // them.
    for (int i = 0; i < count; ++i) {
        const table_change& c = changes[i];
        count_table(tally, plan.pair_at(c.round, c.table, north_south_side),
                    plan.pair_at(c.round, c.table, east_west_side),
                    board_at(tally, c.table, c.round), -1);
    }
    for (int i = 0; i < count; ++i) {
        const table_change& c = changes[i];
        plan.pair_at(c.round, c.table, north_south_side) = c.north;
        plan.pair_at(c.round, c.table, east_west_side) = c.east;
        // No old place needs clearing: each moved pair turns up again in the same round and has
        // its place overwritten.
        place_pair(tally, c.north, c.round, 2 * (c.table - 1) + north_south_side);
        place_pair(tally, c.east, c.round, 2 * (c.table - 1) + east_west_side);
    }
    for (int i = 0; i < count; ++i) {
        const table_change& c = changes[i];
        count_table(tally, c.north, c.east, board_at(tally, c.table, c.round), 1);
    }
    // The signs are final only now, after all the new tables have been counted.
    for (int u : tally.touched_pairs) {
        add_meeting_terms(tally, plan, u);
    }

    // Undoing just the marks that were set leaves the work space clear for the next call without a
    // pass over whole arrays.
    for (int i = 0; i < count; ++i) {
        tally.changed_sets[board_at(tally, changes[i].table, changes[i].round)] = 0;
    }
    for (int u : tally.touched_pairs) {
        tally.touched[u] = 0;
    }
    tally.touched_pairs.clear();
}

figures tally_figures(const plan_tally& tally) {
    figures f;
    f.findings = static_cast<int>(tally.findings);
    f.badness_sum = tally.square_sum;
    // The average is over ordered pairs: a sum of 180 for 10 pairs gives 180 / 90 = 2. A single
    // pair has no cells and would divide by 0.
    f.badness = tally.pairs > 1 ? static_cast<double>(tally.square_sum) /
                                      (static_cast<double>(tally.pairs) * (tally.pairs - 1))
                                : 0.0;
    return f;
}

figures measure_plan(const seating_plan& plan, measuring_bench& bench) {
    seat_plan_on_chart(plan, bench.movement);
    figures f;
    f.findings = count_findings(bench.movement);
    f.badness = averaged_badness(bench.movement);
    // Multiplying the average back may land just beside the whole number it came from, so it is
    // rounded, not cut off, to give a sum comparable with the tally's.
    f.badness_sum = std::llround(f.badness * plan.pairs * (plan.pairs - 1));
    return f;
}
