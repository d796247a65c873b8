#include "local_search.h"

#include <cmath>
#include <utility>

namespace {

// A seat of round 1: a table (from 0) and whether it is the North-South one.
struct seat {
    int table;
    bool north;
};

std::int16_t& pair_at(movement_description& d, seat s) {
    return s.north ? d.tables[s.table].north : d.tables[s.table].east;
}

// One change and what undoes it.
struct change {
    enum { seats, directions, board_set, board_sets, switch_round } kind;
    seat first{}, second{};
    int table = 0, other_table = 0;
    std::int16_t old_board_set = 0;
    int pair = 0, round = 0;
};

struct change_maker {
    // Every seat; a change of seats takes two that moving pairs hold, whatever
    // the direction changes have made of their tables.
    std::vector<seat> seats;
    std::vector<std::int16_t> switching;
    int tables = 0;
    int highest_board_set = 1;
};

// Makes a random change of d, or none (false) when the one drawn cannot be
// made.
bool make_change(movement_description& d, const change_maker& maker, std::mt19937_64& random,
                 change* done) {
    int kinds = maker.switching.empty() ? 4 : 5;
    change made;
    switch (random() % kinds) {
        case 0: {
            made.kind = change::seats;
            made.first = maker.seats[random() % maker.seats.size()];
            made.second = maker.seats[random() % maker.seats.size()];
            if ((made.first.table == made.second.table && made.first.north == made.second.north) ||
                d.stays[pair_at(d, made.first)] || d.stays[pair_at(d, made.second)]) {
                return false;
            }
            std::swap(pair_at(d, made.first), pair_at(d, made.second));
            break;
        }
        case 1: {
            made.kind = change::directions;
            made.table = static_cast<int>(random() % maker.tables);
            std::swap(d.tables[made.table].north, d.tables[made.table].east);
            break;
        }
        case 2: {
            made.kind = change::board_set;
            made.table = static_cast<int>(random() % maker.tables);
            made.old_board_set = d.tables[made.table].board_set;
            d.tables[made.table].board_set =
                static_cast<std::int16_t>(1 + random() % maker.highest_board_set);
            break;
        }
        case 3: {
            made.kind = change::board_sets;
            made.table = static_cast<int>(random() % maker.tables);
            made.other_table = static_cast<int>(random() % maker.tables);
            std::swap(d.tables[made.table].board_set, d.tables[made.other_table].board_set);
            break;
        }
        default: {
            made.kind = change::switch_round;
            made.pair = maker.switching[random() % maker.switching.size()];
            // Round 1 is as the table line says; switching there turns every
            // later round of that table wrong.
            if (d.rounds < 2) {
                return false;
            }
            made.round = 2 + static_cast<int>(random() % (d.rounds - 1));
            d.set_switched(made.pair, made.round, !d.is_switched(made.pair, made.round));
            break;
        }
    }
    *done = made;
    return true;
}

void undo_change(movement_description& d, const change& made) {
    switch (made.kind) {
        case change::seats:
            std::swap(pair_at(d, made.first), pair_at(d, made.second));
            break;
        case change::directions:
            std::swap(d.tables[made.table].north, d.tables[made.table].east);
            break;
        case change::board_set:
            d.tables[made.table].board_set = made.old_board_set;
            break;
        case change::board_sets:
            std::swap(d.tables[made.table].board_set, d.tables[made.other_table].board_set);
            break;
        case change::switch_round:
            d.set_switched(made.pair, made.round, !d.is_switched(made.pair, made.round));
            break;
    }
}

// What annealing weighs: a finding as much as a whole point of averaged
// badness, the badness as its exact sum of squares.
double cost_of(const figures& f, const candidate& c) {
    double point = static_cast<double>(c.description.pairs) * (c.description.pairs - 1);
    return f.findings * point + static_cast<double>(f.badness_sum);
}

}  // namespace

void improve_locally(const candidate& start, const figures& start_figures,
                     const std::vector<std::int16_t>& switching, measuring_bench& bench,
                     std::mt19937_64& random, search_clock& clock, const offer_function& offer) {
    change_maker maker;
    maker.tables = static_cast<int>(start.description.tables.size());
    maker.switching = switching;
    maker.highest_board_set = start.board_sets > 0 ? start.board_sets : 1;
    for (int t = 0; t < maker.tables; ++t) {
        for (bool north : {true, false}) {
            maker.seats.push_back(seat{t, north});
        }
    }

    // Measuring a large movement takes long; the start's figures are known.
    candidate best = start;
    figures best_figures = start_figures;
    const double point =
        static_cast<double>(start.description.pairs) * (start.description.pairs - 1);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // A run cools from about a fifth of a point of averaged badness to a
    // hundredth of one.
    const long run_length = 4000;
    const double hot = 0.2 * point;
    const double cold = 0.01 * point;
    while (keep_going(clock)) {
        candidate current = best;
        figures current_figures = best_figures;
        double current_cost = cost_of(current_figures, current);
        for (long step = 0; step < run_length && keep_going(clock); ++step) {
            double temperature = hot * std::pow(cold / hot, static_cast<double>(step) / run_length);
            change made;
            if (!make_change(current.description, maker, random, &made)) {
                continue;
            }
            figures f = measure(current, bench);
            double cost = cost_of(f, current);
            if (cost <= current_cost ||
                uniform(random) < std::exp((current_cost - cost) / temperature)) {
                current_figures = f;
                current_cost = cost;
                if (is_better(f, best_figures)) {
                    best = current;
                    best_figures = f;
                    if (!offer(best, best_figures)) {
                        return;
                    }
                }
            } else {
                undo_change(current.description, made);
            }
        }
    }
}
