#include "generation.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "fatal.h"

namespace {

// Whether a pair moves is decided once and for all by its round-1 rule.
bool is_moving(const seat_rules& rules, int p) {
    return rules.at(p, 1) == moving;
}

// The first moving pair below p, going on at pairs below 1; p itself is the
// last candidate. 0 when no pair moves.
int previous_moving_pair(const chart& movement, const seat_rules& rules, int p) {
    int candidate = p;
    for (int step = 0; step < movement.seated_pairs; ++step) {
        candidate = candidate > 1 ? candidate - 1 : movement.seated_pairs;
        if (is_moving(rules, candidate)) {
            return candidate;
        }
    }
    return 0;
}

// The first moving pair above x, going on at 1 above pairs; x itself is the
// last candidate. 0 when no pair moves.
int next_moving_pair(const chart& movement, const seat_rules& rules, int x) {
    int candidate = x;
    for (int step = 0; step < movement.seated_pairs; ++step) {
        candidate = candidate < movement.seated_pairs ? candidate + 1 : 1;
        if (is_moving(rules, candidate)) {
            return candidate;
        }
    }
    return 0;
}

std::int16_t inverted(std::int16_t north_south) {
    return north_south == 0 ? 1 : 0;
}

// p takes the seat the previous moving pair had the round before and meets
// whoever comes to that seat's opponent.
void seat_moving_pair(chart& movement, const seat_rules& rules, int p, int r) {
    int oldp = previous_moving_pair(movement, rules, p);
    const chart_entry& before = movement.at(oldp, r - 1);
    chart_entry& cell = movement.at(p, r);
    cell.table = before.table;
    cell.north_south = before.north_south;
    int oldv = before.versus;
    if (!is_pair(movement, oldv)) {
        warn(stderr, "bad oldv=%2d\n", oldv);
        return;
    }
    // The seat taken over was turned round by the stationary opponent's switch
    // of the round before; that is undone here.
    if (rules.at(oldv, r - 1) == switched) {
        cell.north_south = inverted(cell.north_south);
    }
    if (rules.at(oldv, r - 1) == moving) {
        cell.versus = static_cast<std::int16_t>(next_moving_pair(movement, rules, oldv));
        return;
    }
    cell.versus = static_cast<std::int16_t>(oldv);
    if (rules.at(oldv, r) == switched) {
        cell.north_south = inverted(cell.north_south);
    }
}

// p keeps its round-1 seat, turned round in a switched round, and meets the
// pair that comes to its table.
void seat_stationary_pair(chart& movement, const seat_rules& rules, int p, int r) {
    const chart_entry& first = movement.at(p, 1);
    chart_entry& cell = movement.at(p, r);
    cell.table = first.table;
    cell.north_south = first.north_south;
    if (rules.at(p, r) == switched) {
        cell.north_south = inverted(cell.north_south);
    }
    int oldv = movement.at(p, r - 1).versus;
    if (!is_pair(movement, oldv)) {
        warn(stderr, "bad oldv=%2d\n", oldv);
        return;
    }
    int newp = next_moving_pair(movement, rules, oldv);
    if (newp == 0) {
        fatal("Bad newp search\n");
    }
    cell.versus = static_cast<std::int16_t>(newp);
}

// No pair sits at the table; pairs + 1 is where the search for one ran out.
void report_empty_table(const chart& movement) {
    warn(stderr, "bad p=%2d\n", movement.seated_pairs + 1);
}

}  // namespace

void generate_rounds(chart& movement, const seat_rules& rules) {
    for (int r = 2; r <= movement.rounds; ++r) {
        for (int p = 1; p <= movement.seated_pairs; ++p) {
            if (is_moving(rules, p)) {
                seat_moving_pair(movement, rules, p, r);
            } else {
                seat_stationary_pair(movement, rules, p, r);
            }
        }
    }
}

void rotate_board_sets(chart& movement, std::int16_t board_sets) {
    // The board sets change nothing of the seating, so the pairs at the
    // tables can be found once for all rounds.
    const std::vector<std::int16_t> lowest = lowest_pairs_at_tables(movement);
    const int tables = movement.tables;
    for (int r = 2; r <= movement.rounds; ++r) {
        const std::int16_t* before_round = lowest.data() + static_cast<std::size_t>(r - 2) * tables;
        const std::int16_t* this_round = lowest.data() + static_cast<std::size_t>(r - 1) * tables;
        for (int t = 1; t <= tables; ++t) {
            int before = before_round[t - 1];
            if (before == 0) {
                report_empty_table(movement);
                continue;
            }
            int b = movement.at(before, r - 1).board_set + 1;
            if (b > board_sets) {
                b = 1;
            }
            int q = this_round[t - 1];
            if (q == 0) {
                report_empty_table(movement);
                continue;
            }
            movement.at(q, r).board_set = static_cast<std::int16_t>(b);
            int v = movement.at(q, r).versus;
            if (!is_pair(movement, v)) {
                warn(stderr, "bad v=%2d\n", v);
                continue;
            }
            movement.at(v, r).board_set = static_cast<std::int16_t>(b);
        }
    }
}
