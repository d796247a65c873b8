#include "search.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <numeric>
#include <random>
#include <utility>

#include "chart.h"
#include "fatal.h"
#include "local_search.h"
#include "ring_layout.h"
#include "ring_pattern.h"
#include "ring_seating.h"

#ifdef __EMSCRIPTEN__
// Hands the page a better description (page/search_best.cpp).
void offer_best_description(const candidate& c);
#endif

namespace {

// The sit-out pair of an odd count.
std::int16_t sit_out_pair(const search_request& request) {
    return seated_pair_count(request.pairs);
}

// A round robin of the rounds and board sets that "-p" gives, with at most
// one pair kept at its table.
bool is_complete_round_robin(const search_request& request) {
    return request.rounds == round_robin_rounds(request.pairs) &&
           request.board_sets == request.rounds && request.kept.size() <= 1;
}

// The pairs that stay at their tables as the search starts: the sit-out
// pair, unless it moves, then the kept pairs; without either the highest
// pair.
std::vector<std::int16_t> initial_staying_pairs(const search_request& request) {
    std::vector<std::int16_t> staying;
    if (has_sit_out_pair(request) && !sit_out_pair_moves(request)) {
        staying.push_back(sit_out_pair(request));
    }
    staying.insert(staying.end(), request.kept.begin(), request.kept.end());
    if (staying.empty()) {
        staying.push_back(request.pairs);
    }
    return staying;
}

// The least sum of squares of a round robin of P pairs, P = 2 modulo 4, in
// which every pair plays each of the P - 1 board sets once: every two board
// sets' columns of directions have a product of 2 modulo 4. docs/fairness.md
// gives the whole argument.
std::int64_t round_robin_floor(int pairs) {
    return pairs % 4 == 2 ? 4 * static_cast<std::int64_t>(pairs - 1) * (pairs - 2) : 0;
}

proof proof_of(const search_request& request, const figures& f) {
    if (f.findings == 0 && f.badness_sum == 0) {
        return proof::least_possible;
    }
    // No findings with pairs - 1 rounds and board sets: every pair meets every
    // other once and plays each board set once.
    if (!has_sit_out_pair(request) && is_complete_round_robin(request) && f.findings == 0 &&
        f.badness_sum == round_robin_floor(request.pairs)) {
        return proof::lower_bound;
    }
    return proof::none;
}

// The best movement so far and what is known of it.
struct best_keeper {
    const search_request& request;
    search_clock& clock;
    search_outcome outcome;
    bool have = false;
    ring_watch* watch = nullptr;
};

// Keeps the candidate when it is better than the best so far and tells so;
// false once the best is proven optimal.
bool offer(best_keeper& keeper, const candidate& c, const figures& f) {
    if (!keeper.have || is_better(f, keeper.outcome.best_figures)) {
        keeper.have = true;
        keeper.outcome.best = c;
        keeper.outcome.best_figures = f;
        keeper.outcome.proven = proof_of(keeper.request, f);
        if (keeper.watch != nullptr) {
            std::lock_guard<std::mutex> guard(keeper.watch->lock);
            keeper.watch->have = true;
            keeper.watch->best = c;
            keeper.watch->best_figures = f;
        }
        tell(keeper.clock, "%.2f s: check findings %d, averaged badness %.4f",
             elapsed_seconds(keeper.clock), f.findings, f.badness);
        char standing[96];
        std::snprintf(standing, sizeof standing, "best: check findings %d, badness %.4f",
                      f.findings, f.badness);
        set_standing(keeper.clock, standing);
#ifdef __EMSCRIPTEN__
        offer_best_description(c);
#endif
    }
    return !ends_search(keeper.outcome.proven);
}

bool search_has_ended(const best_keeper& keeper) {
    return ends_search(keeper.outcome.proven);
}

// A first movement, there at once: the pairs that stay North-South at the
// first tables and the others in order on the other seats. With one pair
// staying, the others sit as a ring pattern would have them, i and n - i at
// one table, which makes every two of them meet once, and table t starts on
// board set c x t for the c of the fewest findings the seating model counts
// (a few dozen tried): a large movement's findings take long to count.
candidate first_candidate(const search_request& request) {
    std::vector<std::int16_t> staying = initial_staying_pairs(request);
    int seated = seated_pair_count(request.pairs);
    int tables = table_count(request.pairs);
    int sets = request.board_sets > 0 ? request.board_sets : 1;
    ring_seating seating;
    seating.staying = static_cast<int>(staying.size());
    int n = seated - seating.staying;
    seating.seat_table.assign(static_cast<std::size_t>(n), 0);
    seating.board.assign(static_cast<std::size_t>(tables), 0);
    if (staying.size() == 1) {
        for (int i = 1; 2 * i <= n; ++i) {
            seating.seat_table[i] = i;
            seating.seat_table[n - i] = i;
        }
    } else {
        for (int q = 0, t = 0, taken = 0; q < n; ++q) {
            seating.seat_table[q] = t;
            if (++taken == (t < seating.staying ? 1 : 2)) {
                ++t;
                taken = 0;
            }
        }
    }
    long fewest = -1;
    std::vector<int> best_board;
    for (int c = 1; c <= std::min(sets, 40); ++c) {
        for (int t = 0; t < tables; ++t) {
            seating.board[t] = c * t % sets;
        }
        long found = seating_findings(seating, request.rounds, request.board_sets);
        if (fewest < 0 || found < fewest) {
            fewest = found;
            best_board = seating.board;
        }
    }
    seating.board = best_board;
    return seating_candidate(seating, staying, request.pairs, request.rounds, request.board_sets);
}

// A unit of the ring: a multiplier that keeps every pattern's score.
int random_unit(int n, std::mt19937_64& random) {
    for (;;) {
        int unit = 1 + static_cast<int>(random() % static_cast<unsigned>(n - 1));
        if (std::gcd(unit, n) == 1) {
            return unit;
        }
    }
}

// The partitions of the seats 1..n-1 into pairs whose differences, up to
// sign, are all different: the seatings of the tables after table 1 that
// make a round robin, seat 0 facing the stationary pair.
void round_robin_seatings(int n, std::vector<std::pair<int, int>>& partial, std::vector<bool>& used,
                          std::vector<bool>& difference_used,
                          std::vector<std::vector<std::pair<int, int>>>& found) {
    int first = 1;
    while (first < n && used[first]) {
        ++first;
    }
    if (first >= n) {
        found.push_back(partial);
        return;
    }
    for (int second = first + 1; second < n; ++second) {
        int difference = std::min(second - first, n - (second - first));
        if (used[second] || difference_used[difference]) {
            continue;
        }
        used[first] = used[second] = difference_used[difference] = true;
        partial.push_back({first, second});
        round_robin_seatings(n, partial, used, difference_used, found);
        partial.pop_back();
        used[first] = used[second] = difference_used[difference] = false;
    }
}

// Measures every round robin movegen makes of a ring of at most five moving
// pairs and one stationary pair from board sets 1 to the rounds: every
// seating, both directions at every table, every board set of round 1 at
// every table and every set of rounds the stationary pair switches in.
// Turning the ring only renames pairs, so seat 0 may face the stationary
// pair; turning every direction round changes no figure, so the stationary
// pair may start North-South. True when all were measured.
bool measure_every_round_robin(const ring_frame& frame, measuring_bench& bench,
                               best_keeper& keeper) {
    int n = static_cast<int>(frame.members.size());
    auto n16 = static_cast<std::int16_t>(n);
    std::vector<std::vector<std::pair<int, int>>> seatings;
    std::vector<std::pair<int, int>> partial;
    std::vector<bool> used(static_cast<std::size_t>(n), false);
    std::vector<bool> difference_used(static_cast<std::size_t>(n), false);
    round_robin_seatings(n, partial, used, difference_used, seatings);
    const int tables = (n + 1) / 2;
    long board_choices = 1;
    for (int t = 0; t < tables; ++t) {
        board_choices *= n;
    }
    for (const auto& seating : seatings) {
        for (long directions = 0; directions < (1L << tables); directions += 2) {
            for (long boards = 0; boards < board_choices; ++boards) {
                for (long switches = 0; switches < (1L << n); ++switches) {
                    if (!keep_going(keeper.clock)) {
                        return false;
                    }
                    candidate c = empty_candidate(frame.pairs, n16, n16);
                    movement_description& d = c.description;
                    long digits = boards;
                    for (int t = 0; t < tables; ++t) {
                        d.tables[t].board_set = static_cast<std::int16_t>(digits % n + 1);
                        digits /= n;
                    }
                    d.tables[0].north = frame.stationary;
                    d.tables[0].east = frame.members[0];
                    for (int t = 1; t < tables; ++t) {
                        auto [a, b] = seating[t - 1];
                        bool swapped = (directions >> t & 1) != 0;
                        d.tables[t].north = frame.members[swapped ? b : a];
                        d.tables[t].east = frame.members[swapped ? a : b];
                    }
                    d.stays[frame.stationary] = 1;
                    for (int r = 1; r <= n; ++r) {
                        d.set_switched(frame.stationary, r, (switches >> (r - 1) & 1) != 0);
                    }
                    if (!offer(keeper, c, measure(c, bench))) {
                        return true;
                    }
                }
            }
        }
    }
    return true;
}

// What the phases of a complete round robin's search share: the ring of the
// pairs that move round the pair at table 1, and the kind of pattern it
// takes.
struct round_robin_search {
    const search_request& request;
    measuring_bench& bench;
    std::mt19937_64& random;
    best_keeper& keeper;
    ring_frame frame;
    int n;  // the ring's length
    bool sit_out_stays;
    table_one kind;
    std::function<bool()> go_on;
};

// On a ring of at most five pairs, where no pattern has a layout: every round
// robin measured, and proven so when all were.
void measure_short_ring(round_robin_search& s) {
    set_activity(s.keeper.clock, "measuring every round robin");
    if (measure_every_round_robin(s.frame, s.bench, s.keeper) &&
        s.keeper.outcome.proven == proof::none) {
        s.keeper.outcome.proven = proof::every_round_robin;
    }
}

// Lays the pattern out and offers the movement; false when no layout was
// found for it.
bool lay_out(round_robin_search& s, const ring_pattern& pattern) {
    ring_layout layout;
    if (!residue_layout(pattern, &layout) &&
        !search_layout(pattern, 200L * s.n * s.n, s.random, s.go_on, &layout)) {
        return false;
    }
    candidate c = layout_candidate(layout, s.frame);
    offer(s.keeper, c, measure(c, s.bench));
    return true;
}

// The patterns known to reach the least score or come close, each laid out.
// False once the search is over.
bool lay_out_known_patterns(round_robin_search& s) {
    set_activity(s.keeper.clock, "laying out the known patterns");
    for (const ring_pattern& pattern : constructed_patterns(s.n, s.kind)) {
        lay_out(s, pattern);
        if (search_has_ended(s.keeper) || !s.go_on()) {
            return false;
        }
    }
    return true;
}

// On a ring short enough to enumerate: the least score of all patterns, and
// unless the best movement reaches it already, the patterns of that score,
// each turned at random, laid out until one is. A best movement without
// findings at that score is the best of its kind. False once the search is
// over.
bool lay_out_least_score_patterns(round_robin_search& s) {
    const int n = s.n;
    set_activity(s.keeper.clock, "finding the least score of all patterns");
    std::int64_t least = least_pattern_score(n, s.kind, s.go_on);
    if (least < 0) {
        return false;
    }
    const bool sit_out_moves = sit_out_pair_moves(s.request);
    const figures& best = s.keeper.outcome.best_figures;
    if (best.findings != 0 || best.badness_sum != n * least || sit_out_moves) {
        set_activity(s.keeper.clock, "laying out the patterns of the least score");
        enumerate_patterns(
            n, s.kind, least,
            [&](const ring_pattern& pattern, std::int64_t) {
                ring_pattern turned =
                    transformed_pattern(pattern, random_unit(n, s.random), s.random() % n);
                return !lay_out(s, turned) && s.go_on();
            },
            s.go_on);
    }
    if (search_has_ended(s.keeper)) {
        return false;
    }
    if (best.findings == 0 && best.badness_sum == n * least && !sit_out_moves) {
        s.keeper.outcome.proven = s.sit_out_stays ? proof::sit_out_round_robins : proof::unswitched;
        if (search_has_ended(s.keeper)) {
            return false;
        }
    }
    return true;
}

// On a ring too long to enumerate: patterns improved by annealing, again and
// again, until the search is over. Laying out costs more than improving a
// pattern: only a pattern better than the last one laid out is. False once
// the search has ended.
bool lay_out_improved_patterns(round_robin_search& s) {
    set_activity(s.keeper.clock, "improving patterns");
    std::int64_t laid_out = INT64_MAX;
    while (s.go_on() && !search_has_ended(s.keeper)) {
        ring_pattern pattern = improved_pattern(s.n, s.kind, 2000L * s.n, s.random, s.go_on);
        std::int64_t score = pattern_score(pattern);
        if (score < laid_out && lay_out(s, pattern)) {
            laid_out = score;
        }
    }
    return !search_has_ended(s.keeper);
}

// What time is left goes to the local search, the stationary pair free to
// switch.
void improve_round_robin_locally(round_robin_search& s) {
    best_keeper& keeper = s.keeper;
    set_activity(keeper.clock, "changing the movement a little at a time");
    improve_locally(keeper.outcome.best, keeper.outcome.best_figures, {s.frame.stationary}, s.bench,
                    s.random, keeper.clock, [&keeper](const candidate& c, const figures& f) {
                        return offer(keeper, c, f);
                    });
}

// The complete round robin: exhaustively on short rings; else the known
// patterns, then every pattern of the least score on rings short enough to
// enumerate (more and more improved patterns on longer ones), each laid out;
// and what time is left to the local search. With a sit-out pair at table 1
// the patterns of the least score are the best of their kind: its switches
// change nothing for the real pairs. With a moving sit-out pair the real
// pairs' rows are no longer the pattern turned, so a pattern's score only
// guides.
void search_round_robin(const search_request& request, measuring_bench& bench,
                        std::mt19937_64& random, best_keeper& keeper) {
    search_clock& clock = keeper.clock;
    ring_frame frame = frame_with_stationary(request.pairs, initial_staying_pairs(request)[0]);
    const int n = static_cast<int>(frame.members.size());
    const bool sit_out_stays = has_sit_out_pair(request) && !sit_out_pair_moves(request);
    const table_one kind = sit_out_stays ? table_one::sit_out_pair : table_one::stationary_pair;
    round_robin_search s{request,       bench, random,
                         keeper,        frame, n,
                         sit_out_stays, kind,  [&clock] { return keep_going(clock); }};
    if (n <= 5) {
        measure_short_ring(s);
        return;
    }

    if (!lay_out_known_patterns(s)) {
        return;
    }
    bool going = n <= longest_enumerated_ring ? lay_out_least_score_patterns(s)
                                              : lay_out_improved_patterns(s);
    if (going && s.go_on()) {
        improve_round_robin_locally(s);
    }
}

// The pairs that stay when staying of them do: the sit-out pair and the kept
// ones first, then the highest of the other real pairs.
std::vector<std::int16_t> staying_pairs(const search_request& request, int staying) {
    std::vector<std::int16_t> chosen = initial_staying_pairs(request);
    if (!has_sit_out_pair(request) && request.kept.empty()) {
        chosen.clear();
    }
    for (int p = request.pairs; p >= 1 && static_cast<int>(chosen.size()) < staying; --p) {
        if (std::find(chosen.begin(), chosen.end(), p) == chosen.end()) {
            chosen.push_back(static_cast<std::int16_t>(p));
        }
    }
    return chosen;
}

// How many pairs may stay, besides the kept ones: a few more, and every
// number that makes the ring a multiple of the board sets long, since then
// every pair comes back to the board sets it started from.
std::vector<int> staying_counts(const search_request& request) {
    int tables = table_count(request.pairs);
    int fewest = static_cast<int>(request.kept.size()) + (has_sit_out_pair(request) ? 1 : 0);
    int seated = seated_pair_count(request.pairs);
    int sets = request.board_sets > 0 ? request.board_sets : 1;
    std::vector<int> counts;
    for (int staying = fewest; staying <= tables; ++staying) {
        if (staying < fewest + 8 || (seated - staying) % sets == 0) {
            counts.push_back(staying);
        }
    }
    return counts;
}

// Everything but the complete round robin. First the seatings, for each
// number of staying pairs, are annealed to the fewest findings in the
// seating model, for at most two fifths of the time; then the best of them,
// measured, goes to the local search, every staying pair free to switch.
void search_by_changes(const search_request& request, measuring_bench& bench,
                       std::mt19937_64& random, best_keeper& keeper) {
    search_clock& clock = keeper.clock;
    auto now = std::chrono::steady_clock::now();
    auto seating_deadline = now + (clock.deadline - now) * 2 / 5;
    std::function<bool()> seating_goes_on = [&] {
        return keep_going(clock) && std::chrono::steady_clock::now() < seating_deadline;
    };
    std::vector<int> counts = staying_counts(request);
    std::vector<ring_seating> best(counts.size());
    std::vector<long> fewest(counts.size(), -1);
    set_activity(clock, "seating the pairs");
    for (bool first_pass = true; seating_goes_on(); first_pass = false) {
        bool none_left = true;
        for (std::size_t i = 0; i < counts.size() && seating_goes_on(); ++i) {
            ring_seating seating = random_seating(seated_pair_count(request.pairs), counts[i],
                                                  request.board_sets, random);
            long found = improve_seating(seating, request.rounds, request.board_sets, 20000, random,
                                         seating_goes_on);
            if (fewest[i] < 0 || found < fewest[i]) {
                fewest[i] = found;
                best[i] = seating;
            }
            none_left = none_left && fewest[i] == 0;
        }
        long least = *std::min_element(fewest.begin(), fewest.end());
        // Once every count has had its turn and one has no findings, more
        // seating buys nothing the local search cannot do.
        if (!first_pass && least == 0) {
            break;
        }
        if (none_left) {
            break;
        }
    }
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (fewest[i] >= 0) {
            candidate c = seating_candidate(best[i], staying_pairs(request, counts[i]),
                                            request.pairs, request.rounds, request.board_sets);
            if (!offer(keeper, c, measure(c, bench))) {
                return;
            }
        }
    }
    // The sit-out pair's direction matters to nobody.
    std::vector<std::int16_t> staying;
    for (int p = 1; p <= request.pairs; ++p) {
        if (keeper.outcome.best.description.stays[p]) {
            staying.push_back(static_cast<std::int16_t>(p));
        }
    }
    if (!keep_going(clock)) {
        return;
    }
    set_activity(clock, "changing the movement a little at a time");
    improve_locally(
        keeper.outcome.best, keeper.outcome.best_figures, staying, bench, random, clock,
        [&keeper](const candidate& c, const figures& f) { return offer(keeper, c, f); });
}

}  // namespace

bool has_sit_out_pair(const search_request& request) {
    return request.pairs % 2 != 0;
}

// With an odd count and one kept pair the round robin has the kept pair stay
// and the sit-out pair move round the ring with the others: two pairs that
// stay could never meet, and the kept pair would never sit out.
bool sit_out_pair_moves(const search_request& request) {
    return has_sit_out_pair(request) && is_complete_round_robin(request) &&
           request.kept.size() == 1;
}

bool ends_search(proof proven) {
    return proven == proof::least_possible || proven == proof::lower_bound ||
           proven == proof::every_round_robin || proven == proof::sit_out_round_robins;
}

search_request request_from(const settings& options) {
    search_request request;
    request.pairs = options.pairs;
    request.rounds = options.rounds;
    request.board_sets = options.board_sets_given ? options.board_sets : options.rounds;
    request.seed = options.seed;
    for (int i = 0; i < options.kept_count; ++i) {
        request.kept.push_back(options.kept_pairs[i]);
    }
    // Each pair that stays needs a table of its own, the sit-out pair too.
    int room = table_count(options.pairs) - (options.pairs % 2 != 0 ? 1 : 0);
    if (static_cast<int>(request.kept.size()) > room) {
        fatal("Bad kept pairs: %d kept, expected at most %d, one a table%s\n",
              static_cast<int>(request.kept.size()), room,
              options.pairs % 2 != 0 ? " besides the sit-out pair's" : "");
    }
    return request;
}

long ring_search_steps(std::int16_t iterations) {
    return 50L * iterations;
}

search_clock ring_clock(const settings& options, const search_switches& switches) {
    if (switches.iterations == 0) {
        return start_clock(options.time_limit);
    }
    search_clock clock = start_clock(1e9);
    clock.calls_left = ring_search_steps(switches.iterations);
    return clock;
}

search_outcome run_search(const search_request& request, search_clock& clock, ring_watch* watch) {
    measuring_bench bench = open_measuring_bench(request.pairs, request.rounds);
    best_keeper keeper{request, clock, {}, false, watch};
    std::mt19937_64 random(static_cast<std::uint64_t>(request.seed));
    candidate first = first_candidate(request);
    if (offer(keeper, first, measure(first, bench))) {
        if (is_complete_round_robin(request)) {
            search_round_robin(request, bench, random, keeper);
        } else {
            search_by_changes(request, bench, random, keeper);
        }
    }
    close_measuring_bench(bench);
    return keeper.outcome;
}
