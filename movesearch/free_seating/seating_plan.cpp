/*
 * Builds seating plans and carries them to and from a chart. Both makers start from empty_plan,
 * which sizes the seats and lays out the standard start sets: round_robin_plan fills the seats
 * with shuffled rounds, and plan_of_chart fills them from a chart after checking every table of
 * every round and renaming sets and tables. seat_plan_on_chart goes the other way. A plan stores a
 * board set only for round 1 of each table; board_set_at works out the later ones, so the start
 * sets must be right before a plan goes on a chart.
 */
#include "seating_plan.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// C++ gives the remainder the sign of a, so a negative one is lifted by n into 0..n - 1:
// modulo(-1, 5) is 4. n must be positive.
int modulo(int a, int n) {
    int r = a % n;
    return r < 0 ? r + n : r;
}

// The two pairs of one table in one round, North-South first.
struct table_pairs {
    std::int16_t north = 0;
    std::int16_t east = 0;
    // Counts every pair that names the table, because a third one would overwrite north or east
    // and leave no other trace.
    int count = 0;
};

// The tables of round r of the chart, or false when one does not seat two
// pairs that play each other the same boards from opposite directions.
bool tables_of_round(const chart& movement, int r, std::vector<table_pairs>& found) {
    found.assign(static_cast<std::size_t>(movement.tables) + 1, table_pairs{});
    for (int p = 1; p <= movement.seated_pairs; ++p) {
        const chart_entry& cell = movement.at(p, r);
        // Must come before the indexing below: a table outside 1..tables would reach past the
        // tables of found.
        if (cell.table < 1 || cell.table > movement.tables) {
            return false;
        }
        table_pairs& at = found[cell.table];
        (cell.north_south != 0 ? at.north : at.east) = static_cast<std::int16_t>(p);
        ++at.count;
    }
    for (int t = 1; t <= movement.tables; ++t) {
        const table_pairs& at = found[t];
        // Two pairs on the same side also give a count of 2, but leave the other side at 0.
        if (at.count != 2 || at.north == 0 || at.east == 0) {
            return false;
        }
        const chart_entry& north = movement.at(at.north, r);
        const chart_entry& east = movement.at(at.east, r);
        if (north.versus != at.east || east.versus != at.north ||
            north.board_set != east.board_set) {
            return false;
        }
    }
    return true;
}

// The new numbers of the tables, by old table - 1, that give the start sets
// the standard order: with as many sets as tables or more the sets rising,
// with fewer each set's tables board_sets apart.
std::vector<int> renumbered_tables(const std::vector<std::int16_t>& turned,
                                   const std::vector<std::int16_t>& standard) {
    const int tables = static_cast<int>(turned.size());
    std::vector<int> order(static_cast<std::size_t>(tables));
    std::iota(order.begin(), order.end(), 0);
    // order holds old tables counted from 0. The stable sort keeps tables with the same set in
    // their old order.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return turned[a] < turned[b]; });
    std::vector<int> new_table(static_cast<std::size_t>(tables), 0);
    std::vector<bool> used(static_cast<std::size_t>(tables), false);
    for (int t = 1; t <= tables; ++t) {
        // The next old table, in rising order of its set, with the set that
        // the standard order wants here; the rising order itself where the
        // sets are not the standard ones.
        int chosen = -1;
        // The first unused table is held as a fallback and gives way only to one whose set
        // matches. With turned 2, 1, 2, 1 and standard 1, 2, 1, 2 the order is 1, 3, 0, 2: new
        // table 1 goes to old 1, new table 2 holds old 3 but then finds old 0, and the result is
        // 2, 1, 4, 3.
        for (int old : order) {
            if (!used[old] && (chosen < 0 || turned[old] == standard[t - 1])) {
                chosen = old;
                if (turned[old] == standard[t - 1]) {
                    break;
                }
            }
        }
        used[chosen] = true;
        new_table[chosen] = t;
    }
    return new_table;
}

// Takes its arguments by value, since the sorting must not disturb the caller's order by table.
bool same_multiset(std::vector<std::int16_t> a, std::vector<std::int16_t> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

}  // namespace

std::vector<std::int16_t> standard_start_sets(std::int16_t tables, std::int16_t board_sets) {
    std::vector<std::int16_t> sets(static_cast<std::size_t>(tables));
    for (int t = 1; t <= tables; ++t) {
        // Seven tables on three sets start on 1, 2, 3, 1, 2, 3, 1. board_sets is the divisor here,
        // so it must be at least 1.
        sets[t - 1] =
            static_cast<std::int16_t>(board_sets >= tables ? t : (t - 1) % board_sets + 1);
    }
    return sets;
}

seating_plan empty_plan(std::int16_t pairs, std::int16_t rounds, std::int16_t board_sets) {
    seating_plan plan;
    plan.pairs = pairs;
    plan.seated_pairs = seated_pair_count(pairs);
    plan.rounds = rounds;
    plan.tables = table_count(pairs);
    plan.board_sets = board_sets;
    plan.start_sets = standard_start_sets(plan.tables, board_sets);
    // Two seats a table in each round, in the layout seat_index reads; 0 is no pair's number and
    // marks an empty seat.
    plan.seats.assign(static_cast<std::size_t>(rounds) * plan.tables * 2, 0);
    return plan;
}

std::int16_t board_set_at(const seating_plan& plan, int t, int r) {
    // Counts the sets from 0 for the wrap and from 1 outside it: with 8 sets, a table starting on
    // set 7 plays (6 + 2) % 8 + 1 = 1 in round 3.
    return static_cast<std::int16_t>((plan.start_sets[t - 1] - 1 + r - 1) % plan.board_sets + 1);
}

void seat_plan_on_chart(const seating_plan& plan, chart& movement) {
    for (int r = 1; r <= plan.rounds; ++r) {
        for (int t = 1; t <= plan.tables; ++t) {
            seat_at_table(movement, r, t, plan.pair_at(r, t, north_south_side),
                          plan.pair_at(r, t, east_west_side), board_set_at(plan, t, r));
        }
    }
}

// Leaves *plan and *standard untouched when it returns false, as all checks come before the first
// write to either.
bool plan_of_chart(const chart& movement, std::int16_t board_sets, seating_plan* plan,
                   bool* standard) {
    const int tables = movement.tables;
    const int sets = board_sets;
    if (sets < 1) {
        return false;
    }
    std::vector<std::vector<table_pairs>> rounds(static_cast<std::size_t>(movement.rounds) + 1);
    for (int r = 1; r <= movement.rounds; ++r) {
        if (!tables_of_round(movement, r, rounds[r])) {
            return false;
        }
    }
    std::vector<std::int16_t> first_sets(static_cast<std::size_t>(tables));
    for (int t = 1; t <= tables; ++t) {
        // Reading the North-South pair is enough: tables_of_round has already found the same set
        // on both sides.
        int first = movement.at(rounds[1][t].north, 1).board_set;
        if (first < 1 || first > sets) {
            return false;
        }
        first_sets[t - 1] = static_cast<std::int16_t>(first);
        for (int r = 2; r <= movement.rounds; ++r) {
            if (movement.at(rounds[r][t].north, r).board_set != (first - 1 + r - 1) % sets + 1) {
                return false;
            }
        }
    }

    // Renaming the sets by a turn changes no figure: it only numbers them
    // from another one.
    const std::vector<std::int16_t> wanted =
        standard_start_sets(static_cast<std::int16_t>(tables), board_sets);
    std::vector<std::int16_t> turned(first_sets.size());
    auto turn_by = [&](int turn) {
        for (std::size_t t = 0; t < first_sets.size(); ++t) {
            turned[t] = static_cast<std::int16_t>(modulo(first_sets[t] - 1 - turn, sets) + 1);
        }
    };
    bool found = false;
    // Tries each turn until the sets match in any table order, and stops with turned still holding
    // the match. First sets 3, 4, 5 of 5 become 2, 3, 4 at turn 1 and 1, 2, 3 at turn 2, which is
    // the standard.
    for (int turn = 0; turn < sets && !found; ++turn) {
        turn_by(turn);
        found = same_multiset(turned, wanted);
    }
    *standard = found;
    if (!found) {
        // The loop has left the last turn tried in turned. This one brings the lowest set to 1
        // instead: 2, 4, 6 of 6 become 1, 3, 5.
        turn_by(*std::min_element(first_sets.begin(), first_sets.end()) - 1);
    }

    std::vector<int> new_table = renumbered_tables(turned, wanted);
    seating_plan result = empty_plan(real_pair_count(movement), movement.rounds, board_sets);
    for (int t = 1; t <= tables; ++t) {
        int to = new_table[t - 1];
        // Replaces the standard start set from empty_plan. The seats of every round must move to
        // the same new table, because board_set_at derives all later sets from this one.
        result.start_sets[to - 1] = turned[t - 1];
        for (int r = 1; r <= movement.rounds; ++r) {
            result.pair_at(r, to, north_south_side) = rounds[r][t].north;
            result.pair_at(r, to, east_west_side) = rounds[r][t].east;
        }
    }
    *plan = result;
    return true;
}

seating_plan round_robin_plan(std::int16_t pairs, std::int16_t rounds, std::int16_t board_sets,
                              const std::vector<std::int16_t>& kept, std::mt19937_64& random) {
    seating_plan plan = empty_plan(pairs, rounds, board_sets);
    const int n = plan.seated_pairs;
    std::vector<std::int16_t> label(static_cast<std::size_t>(n));
    std::iota(label.begin(), label.end(), 1);
    std::shuffle(label.begin(), label.end(), random);
    std::vector<int> factor_order(static_cast<std::size_t>(n - 1));
    std::iota(factor_order.begin(), factor_order.end(), 0);
    std::shuffle(factor_order.begin(), factor_order.end(), random);
    std::vector<int> kept_table(static_cast<std::size_t>(n) + 1, 0);
    // Kept pair i belongs at table i + 1; the 0 left for the others marks a moving pair, which the
    // tests below rely on.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        kept_table[kept[i]] = static_cast<int>(i) + 1;
    }

    using match = std::pair<std::int16_t, std::int16_t>;
    std::vector<match> matches;
    for (int r = 1; r <= rounds; ++r) {
        // The round robin's factor k: pair n - 1 against k, and k + j against
        // k - j, modulo n - 1, counted from 0.
        int k = factor_order[static_cast<std::size_t>(r - 1) % factor_order.size()];
        matches.clear();
        matches.push_back({label[n - 1], label[k]});
        // With n = 6 and k = 1 the matches are 5-1, 2-0 and 3-4, as k - j = -1 wraps to 4: every
        // position plays once.
        for (int j = 1; j < n / 2; ++j) {
            matches.push_back({label[modulo(k + j, n - 1)], label[modulo(k - j, n - 1)]});
        }
        // Two kept pairs at one table would leave one of them away from its
        // own: each takes a partner from a match of two moving pairs.
        for (match& m : matches) {
            if (kept_table[m.first] == 0 || kept_table[m.second] == 0) {
                continue;
            }
            for (match& other : matches) {
                // Such a match exists while there are no more kept pairs than matches, since two
                // in one match leave another with none. With 1 and 2 kept, 1-2 and 5-6 become 1-5
                // and 2-6.
                if (kept_table[other.first] == 0 && kept_table[other.second] == 0) {
                    std::swap(m.second, other.first);
                    break;
                }
            }
        }
        std::shuffle(matches.begin(), matches.end(), random);
        std::vector<bool> taken(static_cast<std::size_t>(plan.tables) + 1, false);
        std::vector<match> free_matches;
        for (const match& m : matches) {
            // After the repair at most one of the two is kept, so the larger value is its table,
            // and 0 means that both move.
            int t = std::max(kept_table[m.first], kept_table[m.second]);
            if (t == 0) {
                free_matches.push_back(m);
                continue;
            }
            taken[t] = true;
            plan.pair_at(r, t, north_south_side) = m.first;
            plan.pair_at(r, t, east_west_side) = m.second;
        }
        // Each free match fills one table that no kept pair has taken, so next reaches the end of
        // free_matches just as the tables run out.
        std::size_t next = 0;
        for (int t = 1; t <= plan.tables; ++t) {
            if (!taken[t]) {
                // Drawn from the same generator as the shuffles, so adding or moving a draw
                // changes the plan that a seed gives.
                bool turn = random() % 2 != 0;
                plan.pair_at(r, t, north_south_side) =
                    turn ? free_matches[next].second : free_matches[next].first;
                plan.pair_at(r, t, east_west_side) =
                    turn ? free_matches[next].first : free_matches[next].second;
                ++next;
            }
        }
    }
    return plan;
}
