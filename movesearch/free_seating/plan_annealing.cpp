#include "plan_annealing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

std::int16_t other_side_pair(const seating_plan& plan, int r, int place) {
    return plan.seats[static_cast<std::size_t>((r - 1) * plan.tables * 2 + (place ^ 1))];
}

// A change of whole tables and the change that takes it back.
struct change_list {
    std::vector<table_change>& undo;
    std::vector<table_change> changes;

    void seat(const seating_plan& plan, int r, int t, std::int16_t north, std::int16_t east) {
        changes.push_back(
            {static_cast<std::int16_t>(r), static_cast<std::int16_t>(t), north, east});
        undo.push_back({static_cast<std::int16_t>(r), static_cast<std::int16_t>(t),
                        plan.pair_at(r, t, north_south_side), plan.pair_at(r, t, east_west_side)});
    }
};

int random_below(std::mt19937_64& random, int n) {
    return static_cast<int>(random() % static_cast<std::uint64_t>(n));
}

bool holds_kept_pair(const annealing_run& run, int r, int t) {
    return run.kept[run.plan.pair_at(r, t, north_south_side)] != 0 ||
           run.kept[run.plan.pair_at(r, t, east_west_side)] != 0;
}

bool swap_two_pairs(annealing_run& run, change_list& list) {
    const seating_plan& plan = run.plan;
    int r = 1 + random_below(run.random, plan.rounds);
    int a = random_below(run.random, plan.tables * 2);
    int b = random_below(run.random, plan.tables * 2);
    if (a / 2 == b / 2) {
        return false;
    }
    std::int16_t pa = plan.seats[static_cast<std::size_t>((r - 1) * plan.tables * 2 + a)];
    std::int16_t pb = plan.seats[static_cast<std::size_t>((r - 1) * plan.tables * 2 + b)];
    if (run.kept[pa] != 0 || run.kept[pb] != 0) {
        return false;
    }
    std::int16_t oa = other_side_pair(plan, r, a);
    std::int16_t ob = other_side_pair(plan, r, b);
    // pb takes pa's seat and pa takes pb's.
    list.seat(plan, r, a / 2 + 1, a % 2 == north_south_side ? pb : oa,
              a % 2 == north_south_side ? oa : pb);
    list.seat(plan, r, b / 2 + 1, b % 2 == north_south_side ? pa : ob,
              b % 2 == north_south_side ? ob : pa);
    return true;
}

bool turn_table(annealing_run& run, change_list& list) {
    const seating_plan& plan = run.plan;
    int r = 1 + random_below(run.random, plan.rounds);
    int t = 1 + random_below(run.random, plan.tables);
    list.seat(plan, r, t, plan.pair_at(r, t, east_west_side), plan.pair_at(r, t, north_south_side));
    return true;
}

bool swap_two_tables(annealing_run& run, change_list& list) {
    const seating_plan& plan = run.plan;
    int r = 1 + random_below(run.random, plan.rounds);
    int a = 1 + random_below(run.random, plan.tables);
    int b = 1 + random_below(run.random, plan.tables);
    if (a == b || holds_kept_pair(run, r, a) || holds_kept_pair(run, r, b)) {
        return false;
    }
    list.seat(plan, r, a, plan.pair_at(r, b, north_south_side), plan.pair_at(r, b, east_west_side));
    list.seat(plan, r, b, plan.pair_at(r, a, north_south_side), plan.pair_at(r, a, east_west_side));
    return true;
}

// The tables of two rounds along the cycle of their meetings through one
// pair: u meets v in the first round, v meets w in the second, w meets x in
// the first, and so on back to u. Each match goes to the other round, to the
// table of the match after (or before) it on the cycle, so that every second
// pair of the cycle keeps its tables.
bool swap_along_cycle(annealing_run& run, change_list& list) {
    const seating_plan& plan = run.plan;
    if (plan.rounds < 2) {
        return false;
    }
    int r1 = 1 + random_below(run.random, plan.rounds);
    int r2 = 1 + random_below(run.random, plan.rounds);
    if (r1 == r2) {
        return false;
    }
    const plan_tally& tally = run.tally;
    auto place_of = [&](int p, int r) {
        return tally.place[static_cast<std::size_t>(p - 1) * tally.rounds + (r - 1)];
    };
    std::vector<int> first_tables;
    std::vector<int> second_tables;
    int start = 1 + random_below(run.random, plan.seated_pairs);
    int u = start;
    do {
        int place1 = place_of(u, r1);
        int v = other_side_pair(plan, r1, place1);
        first_tables.push_back(place1 / 2 + 1);
        int place2 = place_of(v, r2);
        second_tables.push_back(place2 / 2 + 1);
        u = other_side_pair(plan, r2, place2);
    } while (u != start);
    const std::size_t n = first_tables.size();
    if (n < 2) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        // The first round's table i takes the second round's match i, which
        // shares a pair with the first round's match i.
        int from = second_tables[i];
        int to = first_tables[i];
        list.seat(plan, r1, to, plan.pair_at(r2, from, north_south_side),
                  plan.pair_at(r2, from, east_west_side));
    }
    for (std::size_t i = 0; i < n; ++i) {
        int from = first_tables[i];
        int to = second_tables[i];
        list.seat(plan, r2, to, plan.pair_at(r1, from, north_south_side),
                  plan.pair_at(r1, from, east_west_side));
    }
    // A kept pair must still sit where it sat.
    for (const table_change& c : list.changes) {
        for (std::int16_t p : {c.north, c.east}) {
            if (run.kept[p] != 0 && place_of(p, c.round) / 2 + 1 != c.table) {
                return false;
            }
        }
    }
    return true;
}

bool swap_two_rounds(annealing_run& run, change_list& list) {
    const seating_plan& plan = run.plan;
    int r1 = 1 + random_below(run.random, plan.rounds);
    int r2 = 1 + random_below(run.random, plan.rounds);
    if (r1 == r2) {
        return false;
    }
    for (int t = 1; t <= plan.tables; ++t) {
        list.seat(plan, r1, t, plan.pair_at(r2, t, north_south_side),
                  plan.pair_at(r2, t, east_west_side));
    }
    for (int t = 1; t <= plan.tables; ++t) {
        list.seat(plan, r2, t, plan.pair_at(r1, t, north_south_side),
                  plan.pair_at(r1, t, east_west_side));
    }
    return true;
}

// The number of moves a cooling run makes for plans of these counts.
long cooling_run_length(const seating_plan& plan) {
    return 4000L * plan.seated_pairs;
}

// True when the limit has come.
bool limit_reached(const annealing_run& run, const annealing_limit& limit) {
    return (limit.moves > 0 && run.moves_made >= limit.moves) ||
           (limit.stop != nullptr && limit.stop->load(std::memory_order_relaxed)) ||
           std::chrono::steady_clock::now() >= limit.deadline;
}

}  // namespace

annealing_run start_annealing(const seating_plan& start, const std::vector<std::int16_t>& kept,
                              std::uint64_t seed) {
    annealing_run run;
    run.plan = start;
    run.tally = tally_plan(start);
    run.best = start;
    run.best_figures = tally_figures(run.tally);
    run.kept.assign(static_cast<std::size_t>(start.seated_pairs) + 1, 0);
    for (std::int16_t p : kept) {
        run.kept[p] = 1;
    }
    run.random.seed(seed);
    return run;
}

bool make_random_change(annealing_run& run, std::vector<table_change>& undo) {
    undo.clear();
    change_list list{undo, {}};
    const int* mix = run.schedule.move_mix;
    int m1 = mix[0], m2 = mix[1], m3 = mix[2], m4 = mix[3];
    int kind = random_below(run.random, 100);
    bool made = kind < m1   ? swap_two_pairs(run, list)
                : kind < m2 ? turn_table(run, list)
                : kind < m3 ? swap_two_tables(run, list)
                : kind < m4 ? swap_along_cycle(run, list)
                            : swap_two_rounds(run, list);
    if (!made) {
        undo.clear();
        return false;
    }
    change_seats(run.tally, run.plan, list.changes.data(), static_cast<int>(list.changes.size()));
    return true;
}

bool reaches_target(const figures& f, const figures& target) {
    return f.findings < target.findings ||
           (f.findings == target.findings && f.badness_sum <= target.badness_sum);
}

void anneal(annealing_run& run, const annealing_limit& limit, const figures& target) {
    const double point = static_cast<double>(run.plan.pairs) * (run.plan.pairs - 1);
    const annealing_schedule& schedule = run.schedule;
    const double finding_weight = schedule.finding_weight * point;
    const double hot = schedule.hot * point;
    const double cold = schedule.cold * point;
    const long length = static_cast<long>(schedule.length * cooling_run_length(run.plan));
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<table_change> undo;
    auto cost_of = [&](const figures& f) {
        return finding_weight * f.findings + static_cast<double>(f.badness_sum);
    };
    while (!reaches_target(run.best_figures, target)) {
        run.plan = run.best;
        run.tally = tally_plan(run.plan);
        double current = cost_of(run.best_figures);
        for (long step = 0; step < length; ++step) {
            if (limit.moves > 0 && run.moves_made >= limit.moves) {
                return;
            }
            if (step % 256 == 0 &&
                ((limit.stop != nullptr && limit.stop->load(std::memory_order_relaxed)) ||
                 std::chrono::steady_clock::now() >= limit.deadline)) {
                return;
            }
            ++run.moves_made;
            double temperature = hot * std::pow(cold / hot, static_cast<double>(step) / length);
            if (!make_random_change(run, undo)) {
                continue;
            }
            figures f = tally_figures(run.tally);
            double cost = cost_of(f);
            if (cost <= current || uniform(run.random) < std::exp((current - cost) / temperature)) {
                current = cost;
                if (is_better(f, run.best_figures)) {
                    run.best = run.plan;
                    run.best_figures = f;
                    if (limit.improved) {
                        limit.improved(run);
                    }
                    if (reaches_target(f, target)) {
                        return;
                    }
                }
            } else {
                change_seats(run.tally, run.plan, undo.data(), static_cast<int>(undo.size()));
            }
        }
    }
}

void kick_and_repair(annealing_run& run, const annealing_limit& limit, const figures& target,
                     int findings_floor) {
    const annealing_schedule kept_schedule = run.schedule;
    // Findings weigh so much more than badness here that the repair goes
    // straight down to fewer findings, the badness only choosing among
    // changes that keep them.
    annealing_schedule repair;
    repair.finding_weight = 100;
    repair.hot = 2;
    repair.cold = 0.5;
    repair.length = 0.8;
    annealing_schedule turns;
    turns.length = 0.3;
    turns.move_mix[0] = 0;
    turns.move_mix[1] = turns.move_mix[2] = turns.move_mix[3] = 100;
    const long repair_moves = static_cast<long>(repair.length * cooling_run_length(run.plan));
    const long turn_moves = static_cast<long>(2.5 * turns.length * cooling_run_length(run.plan));
    const figures repaired{findings_floor, 0.0, INT64_MAX};
    annealing_limit inner = limit;
    inner.improved = nullptr;
    auto anneal_with = [&](const annealing_schedule& schedule, long moves, const figures& goal) {
        run.schedule = schedule;
        inner.moves = limit.moves > 0 ? std::min(limit.moves, run.moves_made + moves)
                                      : run.moves_made + moves;
        anneal(run, inner, goal);
    };

    // A start with more findings than the floor is brought down first by
    // annealing the findings alone, from two lines to a fiftieth of one.
    if (run.best_figures.findings > findings_floor) {
        annealing_schedule skeleton = repair;
        skeleton.hot = 200;
        skeleton.cold = 2;
        skeleton.length = 1;
        anneal_with(skeleton, 200 * repair_moves, repaired);
        anneal_with(turns, turn_moves, target);
        if (limit.improved) {
            limit.improved(run);
        }
    }
    // The kicks start from the current plan, which may be a little less fair
    // than the best: a plan within a fiftieth of a point of the best's
    // badness is taken as the next current one, so that the kicks wander
    // among plans of nearly the best badness instead of coming back to one.
    const auto slack = static_cast<std::int64_t>(0.02 * run.plan.pairs * (run.plan.pairs - 1));
    seating_plan best = run.best;
    figures best_figures = run.best_figures;
    seating_plan current = best;
    figures current_figures = best_figures;
    std::vector<table_change> undo;
    while (!limit_reached(run, limit) && !reaches_target(best_figures, target)) {
        run.plan = current;
        run.tally = tally_plan(run.plan);
        for (int tries = 0; tries < 100 && !make_random_change(run, undo); ++tries) {
        }
        run.best = run.plan;
        run.best_figures = tally_figures(run.tally);
        anneal_with(repair, repair_moves, repaired);
        if (run.best_figures.findings > std::max(findings_floor, current_figures.findings)) {
            continue;
        }
        anneal_with(turns, turn_moves, target);
        const figures& f = run.best_figures;
        if (is_better(f, best_figures)) {
            best = run.best;
            best_figures = f;
            if (limit.improved) {
                limit.improved(run);
            }
        }
        if (f.findings < current_figures.findings ||
            (f.findings == current_figures.findings &&
             f.badness_sum <= best_figures.badness_sum + slack)) {
            current = run.best;
            current_figures = f;
        }
    }
    run.best = best;
    run.best_figures = best_figures;
    run.schedule = kept_schedule;
}
