#include "analysis_report.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "number.h"

namespace {

// How often every real pair plays every board set in either direction,
// leaving out the rounds it sits out. The board sets played are numbered
// densely, and the counts of one board set and direction stand side by side
// for pairs 1 to pairs, so that a row of the meeting matrix is a sum of such
// lines, one for each round of the row's pair.
struct seat_tally {
    int pairs = 0;                              // the real pairs
    int lowest_board_set = 0;                   // of those played
    std::vector<std::int32_t> board_set_index;  // by board set - lowest; -1: not played
    std::vector<std::int16_t> rounds_played;    // by line, then pair - 1
};

std::size_t line_of(std::int32_t board_set_index, bool north_south) {
    return static_cast<std::size_t>(board_set_index) * 2 + (north_south ? 1 : 0);
}

// The line of pairs 1 to pairs counting the plays of that board set in that
// direction.
const std::int16_t* tally_line(const seat_tally& tally, std::int32_t board_set_index,
                               bool north_south) {
    return tally.rounds_played.data() +
           line_of(board_set_index, north_south) * static_cast<std::size_t>(tally.pairs);
}

// The index of a board set that the tally holds.
std::int32_t index_of(const seat_tally& tally, std::int16_t board_set) {
    return tally.board_set_index[static_cast<std::size_t>(board_set - tally.lowest_board_set)];
}

seat_tally tally_seats(const chart& movement) {
    seat_tally tally;
    tally.pairs = real_pair_count(movement);
    int lowest = INT16_MAX;
    int highest = INT16_MIN;
    for (int p = 1; p <= tally.pairs; ++p) {
        for (int r = 1; r <= movement.rounds; ++r) {
            if (!sits_out(movement, p, r)) {
                lowest = std::min<int>(lowest, movement.at(p, r).board_set);
                highest = std::max<int>(highest, movement.at(p, r).board_set);
            }
        }
    }
    if (lowest > highest) {
        return tally;
    }
    tally.lowest_board_set = lowest;
    tally.board_set_index.assign(static_cast<std::size_t>(highest - lowest) + 1, -1);
    std::int32_t board_sets_played = 0;
    for (int p = 1; p <= tally.pairs; ++p) {
        for (int r = 1; r <= movement.rounds; ++r) {
            if (!sits_out(movement, p, r)) {
                std::int32_t& index = tally.board_set_index[static_cast<std::size_t>(
                    movement.at(p, r).board_set - lowest)];
                if (index < 0) {
                    index = board_sets_played++;
                }
            }
        }
    }
    tally.rounds_played.assign(
        line_of(board_sets_played, false) * static_cast<std::size_t>(tally.pairs), 0);
    for (int p = 1; p <= tally.pairs; ++p) {
        for (int r = 1; r <= movement.rounds; ++r) {
            if (!sits_out(movement, p, r)) {
                const chart_entry& cell = movement.at(p, r);
                std::size_t line = line_of(index_of(tally, cell.board_set), cell.north_south != 0);
                ++tally.rounds_played[line * static_cast<std::size_t>(tally.pairs) +
                                      static_cast<std::size_t>(p - 1)];
            }
        }
    }
    return tally;
}

// The two counts of every cell of one row of the meeting matrix, by column
// pair - 1, wide enough for 255 rounds of 255 matches each; and the same in
// 16 bits while the row is added up.
struct meeting_row {
    std::vector<std::int32_t> opposite;  // a
    std::vector<std::int32_t> same;      // b
    std::vector<std::uint16_t> short_opposite;
    std::vector<std::uint16_t> short_same;
};

// Row u in counts of type Count: each round that u plays adds the other
// pairs' plays of its board set, in its direction to b and in the other to
// a; its opponent of that round, whose cell leaves that round out, gets them
// taken off again. An unsigned Count may wrap round on the way, as long as
// it holds the row's final counts.
template <typename Count>
void add_up_row(const chart& movement, const seat_tally& tally, int u,
                std::vector<Count>& opposite_counts, std::vector<Count>& same_counts) {
    const auto pairs = static_cast<std::size_t>(tally.pairs);
    opposite_counts.assign(pairs, 0);
    same_counts.assign(pairs, 0);
    Count* opposite = opposite_counts.data();
    Count* same = same_counts.data();
    for (int r = 1; r <= movement.rounds; ++r) {
        if (sits_out(movement, u, r)) {
            continue;
        }
        const chart_entry& cell = movement.at(u, r);
        std::int32_t index = index_of(tally, cell.board_set);
        bool north_south = cell.north_south != 0;
        const std::int16_t* same_line = tally_line(tally, index, north_south);
        const std::int16_t* opposite_line = tally_line(tally, index, !north_south);
        for (std::size_t f = 0; f < pairs; ++f) {
            same[f] = static_cast<Count>(same[f] + same_line[f]);
            opposite[f] = static_cast<Count>(opposite[f] + opposite_line[f]);
        }
        int v = cell.versus;
        if (v >= 1 && v <= tally.pairs) {
            same[v - 1] = static_cast<Count>(same[v - 1] - same_line[v - 1]);
            opposite[v - 1] = static_cast<Count>(opposite[v - 1] - opposite_line[v - 1]);
        }
    }
}

void count_meeting_row(const chart& movement, const seat_tally& tally, int u, meeting_row& row) {
    if (movement.rounds > 255) {
        add_up_row(movement, tally, u, row.opposite, row.same);
        return;
    }
    // A count of the row is at most rounds x rounds, 65025: 16 bits hold it,
    // and the sums go twice as wide at a time.
    add_up_row(movement, tally, u, row.short_opposite, row.short_same);
    row.opposite.assign(row.short_opposite.begin(), row.short_opposite.end());
    row.same.assign(row.short_same.begin(), row.short_same.end());
}

// Copies the six characters of a cell that holds no counts to at.
char* copy_text(char* at, const char (&text)[7]) {
    std::memcpy(at, text, 6);
    return at + 6;
}

double square_of_difference(const meeting_row& row, int f) {
    std::int64_t difference = row.opposite[f - 1] - row.same[f - 1];
    return static_cast<double>(difference * difference);
}

}  // namespace

void print_analysis_report(const chart& movement, std::int16_t highest_board_set,
                           report_form form) {
    const int pairs = real_pair_count(movement);
    const int rounds = movement.rounds;
    const seat_tally tally = tally_seats(movement);
    meeting_row row;

    std::printf("P.");
    for (int k = 1; k <= pairs; ++k) {
        std::printf("    %02d", k);
    }
    std::printf("\n");

    // A row of the matrix is made up in text of its own, each cell written
    // as " %02d/%02d" writes it, and goes out whole: a call a row, not a cell.
    // The pair's number and a blank, then at most 1 + 11 + 1 + 11 characters
    // a cell, and the line end.
    std::vector<char> row_text(12 + static_cast<std::size_t>(pairs) * 24 + 1);
    double badness_sum = 0.0;
    for (int u = 1; u <= pairs; ++u) {
        count_meeting_row(movement, tally, u, row);
        char* at = write_number(row_text.data(), u, 2, true);
        *at++ = ' ';
        for (int f = 1; f <= pairs; ++f) {
            if (f == u) {
                at = copy_text(at, "      ");
                continue;
            }
            std::int32_t opposite = row.opposite[f - 1];
            std::int32_t same = row.same[f - 1];
            if (opposite == 0 && same == 0) {
                at = copy_text(at, " --/--");
            } else {
                badness_sum += square_of_difference(row, f);
                *at++ = ' ';
                at = write_number(at, opposite, 2, true);
                *at++ = '/';
                at = write_number(at, same, 2, true);
            }
        }
        *at++ = '\n';
        std::fwrite(row_text.data(), 1, static_cast<std::size_t>(at - row_text.data()), stdout);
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
    const seat_tally tally = tally_seats(movement);
    meeting_row row;
    double badness_sum = 0.0;
    for (int u = 1; u <= pairs; ++u) {
        count_meeting_row(movement, tally, u, row);
        for (int f = 1; f <= pairs; ++f) {
            if (f != u) {
                badness_sum += square_of_difference(row, f);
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
