#include "analysis_report.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A board set and a direction folded into one sortable number.
std::int32_t seat_key(std::int16_t board_set, bool north_south) {
    return board_set * 2 + (north_south ? 1 : 0);
}

// For each real pair, the seat keys of the rounds it plays in ascending
// order: how often pair F played board set k in a direction is then one range
// search instead of a walk over all of F's rounds.
std::vector<std::vector<std::int32_t>> sorted_seat_keys(const chart& movement) {
    const int pairs = real_pair_count(movement);
    std::vector<std::vector<std::int32_t>> keys(static_cast<std::size_t>(pairs) + 1);
    for (int p = 1; p <= pairs; ++p) {
        for (int r = 1; r <= movement.rounds; ++r) {
            if (sits_out(movement, p, r)) {
                continue;
            }
            const chart_entry& cell = movement.at(p, r);
            keys[p].push_back(seat_key(cell.board_set, cell.north_south != 0));
        }
        std::sort(keys[p].begin(), keys[p].end());
    }
    return keys;
}

std::int32_t count_of(const std::vector<std::int32_t>& keys, std::int32_t key) {
    auto range = std::equal_range(keys.begin(), keys.end(), key);
    return static_cast<std::int32_t>(range.second - range.first);
}

// The two counts of one cell of the meeting matrix, wide enough for 255
// rounds of 255 matches each.
struct meeting_counts {
    std::int32_t opposite = 0;  // a
    std::int32_t same = 0;      // b
};

meeting_counts count_meetings(const chart& movement,
                              const std::vector<std::vector<std::int32_t>>& keys, int u, int f) {
    meeting_counts counts;
    for (int r = 1; r <= movement.rounds; ++r) {
        const chart_entry& cell = movement.at(u, r);
        if (cell.versus == f || sits_out(movement, u, r)) {
            continue;
        }
        bool north_south = cell.north_south != 0;
        counts.same += count_of(keys[f], seat_key(cell.board_set, north_south));
        counts.opposite += count_of(keys[f], seat_key(cell.board_set, !north_south));
    }
    return counts;
}

double square_of_difference(const meeting_counts& counts) {
    std::int64_t difference = counts.opposite - counts.same;
    return static_cast<double>(difference * difference);
}

}  // namespace

void print_analysis_report(const chart& movement, std::int16_t highest_board_set,
                           report_form form) {
    const int pairs = real_pair_count(movement);
    const int rounds = movement.rounds;
    const std::vector<std::vector<std::int32_t>> keys = sorted_seat_keys(movement);

    std::printf("P.");
    for (int k = 1; k <= pairs; ++k) {
        std::printf("    %02d", k);
    }
    std::printf("\n");

    double badness_sum = 0.0;
    for (int u = 1; u <= pairs; ++u) {
        std::printf("%02d ", u);
        for (int f = 1; f <= pairs; ++f) {
            if (f == u) {
                std::printf("      ");
                continue;
            }
            meeting_counts counts = count_meetings(movement, keys, u, f);
            if (counts.opposite == 0 && counts.same == 0) {
                std::printf(" --/--");
            } else {
                badness_sum += square_of_difference(counts);
                std::printf(" %02d/%02d", counts.opposite, counts.same);
            }
        }
        std::printf("\n");
    }

    double badness = badness_sum / static_cast<double>(pairs * (pairs - 1));
    switch (form) {
        case report_form::pscards:
            std::printf("\n\nAveraged badness=%12.4f\n\n", badness);
            break;
        case report_form::texcards:
            std::printf("\n\nFor %02d pairs and %02d rounds the averaged badness is %9.2f\n\n",
                        pairs, rounds, badness);
            break;
        case report_form::movegen:
            std::printf("\nFor %02d pairs and %02d rounds the averaged badness is %9.2f\n\n", pairs,
                        rounds, badness);
            break;
    }

    std::printf("B.");
    for (int k = 1; k <= highest_board_set; ++k) {
        std::printf(" %2d", k);
    }
    std::printf("\n  ");
    std::vector<std::int32_t> usage(static_cast<std::size_t>(std::max<int>(highest_board_set, 0)) +
                                    1);
    for (int p = 1; p <= pairs; ++p) {
        for (int r = 1; r <= rounds; ++r) {
            std::int16_t board_set = movement.at(p, r).board_set;
            if (board_set >= 1 && board_set <= highest_board_set && !sits_out(movement, p, r)) {
                ++usage[board_set];
            }
        }
    }
    for (int k = 1; k <= highest_board_set; ++k) {
        std::printf(" %2d", usage[k]);
    }
    std::printf("\n\n");
}

double averaged_badness(const chart& movement) {
    const int pairs = real_pair_count(movement);
    const std::vector<std::vector<std::int32_t>> keys = sorted_seat_keys(movement);
    double badness_sum = 0.0;
    for (int u = 1; u <= pairs; ++u) {
        for (int f = 1; f <= pairs; ++f) {
            if (f != u) {
                badness_sum += square_of_difference(count_meetings(movement, keys, u, f));
            }
        }
    }
    return badness_sum / static_cast<double>(pairs * (pairs - 1));
}

bool is_stationary_pair(const chart& movement, int p) {
    for (int r = 1; r <= movement.rounds; ++r) {
        if (movement.at(p, r).table != movement.at(p, 1).table) {
            return false;
        }
    }
    return true;
}

std::int16_t find_director(const chart& movement) {
    for (int p = 1; p <= real_pair_count(movement); ++p) {
        if (is_stationary_pair(movement, p)) {
            return static_cast<std::int16_t>(p);
        }
    }
    return 0;
}
