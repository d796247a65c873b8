// movement_search: looks for a good movement description for a number of
// pairs and prints it. The movement is the one movegen makes: the highest
// pair stays at table 1 (with an odd PAIRS it is their sit-out pair, PAIRS +
// 1), the others form a ring and advance one seat a round, and with as many
// board sets as rounds each table's set goes up by one a round.
//
//   movement_search PAIRS [SECONDS] [SEED]
//
// Any round 1 whose tables pair up the moving pairs so that every difference
// of pair numbers (round the ring) stands once makes a round robin. Among
// those the search tries board sets, directions and the stationary pair's
// switches, and keeps the description with the fewest check findings and,
// among those, the lowest averaged badness, both measured by movegen's own
// code.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "analysis_report.h"
#include "chart.h"
#include "checks.h"
#include "fatal.h"
#include "generation.h"
#include "seat_rules.h"

namespace {

// One round 1 and the stationary pair's switches.
struct candidate {
    std::vector<int> north;      // by table, from 1
    std::vector<int> east;       // by table
    std::vector<int> board_set;  // by table
    std::vector<bool> switched;  // by round, from 1; round 1 is never switched
};

struct figures {
    int imbalance = 0;  // how far the stationary pair is from half its rounds NS
    int findings = 0;
    double badness = 0.0;
    bool operator<(const figures& other) const {
        if (imbalance != other.imbalance) {
            return imbalance < other.imbalance;
        }
        return findings != other.findings ? findings < other.findings
                                          : badness < other.badness - 1e-9;
    }
};

// Where the check findings go; only their number counts.
std::FILE* findings_file = nullptr;

// Generates the movement of a candidate for real_pairs pairs, pairs of them
// seated, and measures it: the number of lines the checks write, and the
// averaged badness. The direction of a sit-out pair does not matter.
figures measure(const candidate& c, int pairs, int real_pairs) {
    auto rounds = static_cast<std::int16_t>(pairs - 1);
    chart movement = allocate_chart(static_cast<std::int16_t>(real_pairs), rounds);
    for (int t = 1; t <= movement.tables; ++t) {
        seat_at_table(movement, 1, t, c.north[t], c.east[t],
                      static_cast<std::int16_t>(c.board_set[t]));
    }
    seat_rules rules;
    for (int r = 1; r <= rounds; ++r) {
        rules.at(pairs, r) = c.switched[r] ? switched : stationary;
    }
    generate_rounds(movement, rules);
    rotate_board_sets(movement, rounds);

    figures f;
    f.findings = check_movement(movement, findings_file);
    int north_south = 0;
    for (int r = 1; r <= rounds; ++r) {
        north_south += movement.at(pairs, r).north_south != 0;
    }
    f.imbalance = real_pairs < pairs ? 0 : std::max(0, std::abs(2 * north_south - rounds) - 1);
    f.badness = averaged_badness(movement);
    release_chart(movement);
    return f;
}

// Pairs up the moving pairs 2 to pairs - 1 at tables 2 onwards so that the
// differences of their numbers, taken round the ring of pairs - 1, stand
// once each; pair 1 meets the stationary pair at table 1.
bool pair_up(std::vector<int>& partner, std::vector<bool>& difference_used, int ring,
             std::mt19937& random) {
    int first = 0;
    for (int p = 2; p < ring + 1 && first == 0; ++p) {
        if (partner[p] == 0) {
            first = p;
        }
    }
    if (first == 0) {
        return true;
    }
    std::vector<int> options;
    for (int q = first + 1; q <= ring; ++q) {
        if (partner[q] == 0) {
            options.push_back(q);
        }
    }
    std::shuffle(options.begin(), options.end(), random);
    for (int q : options) {
        int d = (q - first) % ring;
        int difference = std::min(d, ring - d);
        if (difference_used[difference]) {
            continue;
        }
        difference_used[difference] = true;
        partner[first] = q;
        partner[q] = first;
        if (pair_up(partner, difference_used, ring, random)) {
            return true;
        }
        partner[first] = partner[q] = 0;
        difference_used[difference] = false;
    }
    return false;
}

candidate random_candidate(int pairs, std::mt19937& random) {
    int tables = pairs / 2;
    int ring = pairs - 1;
    candidate c;
    c.north.assign(tables + 1, 0);
    c.east.assign(tables + 1, 0);
    c.board_set.assign(tables + 1, 0);
    c.switched.assign(pairs, false);
    std::vector<int> partner(pairs + 1, 0);
    std::vector<bool> used(ring / 2 + 1, false);
    partner[1] = pairs;
    pair_up(partner, used, ring, random);
    std::vector<int> sets(ring);
    for (int k = 0; k < ring; ++k) {
        sets[k] = k + 1;
    }
    std::shuffle(sets.begin(), sets.end(), random);
    int t = 1;
    for (int p = 1; p <= ring; ++p) {
        if (partner[p] > p || partner[p] == pairs) {
            bool flip = random() % 2 == 1;
            c.north[t] = flip ? partner[p] : p;
            c.east[t] = flip ? p : partner[p];
            c.board_set[t] = sets[t - 1];
            ++t;
        }
    }
    for (int r = 2; r <= ring; ++r) {
        c.switched[r] = random() % 2 == 1;
    }
    return c;
}

// One small change: a table's direction, one switch of the stationary pair,
// a table's board set, or the board sets of two tables swapped.
candidate neighbour(const candidate& c, int pairs, std::mt19937& random) {
    candidate next = c;
    int tables = pairs / 2;
    int t = 1 + static_cast<int>(random() % tables);
    switch (random() % 4) {
        case 0:
            std::swap(next.north[t], next.east[t]);
            break;
        case 1:
            if (pairs > 2) {
                int r = 2 + static_cast<int>(random() % (pairs - 2));
                next.switched[r] = !next.switched[r];
            }
            break;
        case 2:
            next.board_set[t] = 1 + static_cast<int>(random() % (pairs - 1));
            break;
        default:
            std::swap(next.board_set[t], next.board_set[1 + random() % tables]);
            break;
    }
    return next;
}

void print_description(const candidate& c, int pairs, int real_pairs, const figures& f) {
    int tables = pairs / 2;
    std::printf("# %d pairs at %d tables in %d rounds: movegen -p%d -b%d\n", real_pairs, tables,
                pairs - 1, real_pairs, pairs - 1);
    if (real_pairs < pairs) {
        std::printf(
            "# Pair %d, the sit-out pair, stays at table 1; every other pair moves on a\n"
            "# seat a round and sits out the round in which it comes to table 1.\n",
            pairs);
    } else {
        std::printf("# Pair %d stays at table 1; every other pair moves on a seat a round.\n",
                    pairs);
    }
    std::printf("# Check findings %d, averaged badness %.2f.\n", f.findings, f.badness);
    for (int t = 1; t <= tables; ++t) {
        std::printf("%d %d %d %d\n", t, c.north[t], c.east[t], c.board_set[t]);
    }
    std::printf("%d %s", pairs, c.north[1] == pairs ? "NS" : "EW");
    for (int r = 2; r < pairs; ++r) {
        if (c.switched[r]) {
            std::printf(" %d", r);
        }
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    set_program_name("movement_search");
    int real_pairs = argc > 1 ? std::atoi(argv[1]) : 0;
    double seconds = argc > 2 ? std::atof(argv[2]) : 10.0;
    unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1u;
    if (real_pairs < 3 || real_pairs > 40) {
        std::fprintf(stderr, "movement_search: PAIRS must be 3 to 40\n");
        return 1;
    }
    int pairs = real_pairs + real_pairs % 2;
    findings_file = std::fopen("/dev/null", "w");
    if (findings_file == nullptr) {
        std::perror("movement_search: /dev/null");
        return 1;
    }
    std::mt19937 random(seed);
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    candidate best = random_candidate(pairs, random);
    figures best_figures = measure(best, pairs, real_pairs);
    while (std::chrono::steady_clock::now() < end) {
        candidate current = random_candidate(pairs, random);
        figures current_figures = measure(current, pairs, real_pairs);
        for (int step = 0, stale = 0; stale < 300 * pairs; ++step) {
            candidate next = neighbour(current, pairs, random);
            figures next_figures = measure(next, pairs, real_pairs);
            if (next_figures < current_figures) {
                stale = 0;
            } else {
                ++stale;
            }
            if (!(current_figures < next_figures)) {
                current = next;
                current_figures = next_figures;
            }
        }
        if (current_figures < best_figures) {
            best = current;
            best_figures = current_figures;
            std::fprintf(stderr, "imbalance %d findings %d badness %.4f\n", best_figures.imbalance,
                         best_figures.findings, best_figures.badness);
        }
    }
    print_description(best, pairs, real_pairs, best_figures);
    return 0;
}
