#include "checks.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "fatal.h"
#include "text_block.h"

namespace {

// Where the findings go, the block they gather in before they are written
// (the checks print nothing else meanwhile, so the block keeps their place
// among the program's other lines), and how many lines there have been, in
// all and of each kind. Past written_lines lines a finding is counted and not
// written. Findings that are only counted are never formatted, nor told apart
// by kind.
struct findings {
    text_block block;
    std::string head;  // the program's name and ": "
    int lines = 0;
    bool only_counted = false;
    int written_lines = std::numeric_limits<int>::max();
    std::array<int, finding_kinds> by_kind{};
};

// The kinds as the summary names them, in the order of their messages.
constexpr std::array<const char*, finding_kinds> kind_names = {
    "playing versus ourself",
    "missing versus",
    "bad versus",
    "playing NS/NS",
    "playing EW/EW",
    "playing different boards",
    "playing multiple times versus",
    "missing board set",
    "playing again board set",
    "playing board set same round",
    "missing table",
};
static_assert(kind_names[finding_kinds - 1] != nullptr, "a name for every kind");

void report_lines(findings& found, finding_kind kind, int times, const char* format,
                  std::va_list arguments) __attribute__((format(printf, 4, 0)));

void report_lines(findings& found, finding_kind kind, int times, const char* format,
                  std::va_list arguments) {
    if (found.only_counted) {
        found.lines += times;
        return;
    }
    found.by_kind[static_cast<std::size_t>(kind)] += times;
    int written = std::min(times, std::max(found.written_lines - found.lines, 0));
    if (written > 0) {
        std::size_t length = append_line(found.block, found.head, format, arguments);
        repeat_last(found.block, length, written - 1);
    }
    found.lines += times;
}

// Writes a finding, a line headed by the program's name, and counts it.
void report(findings& found, finding_kind kind, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

void report(findings& found, finding_kind kind, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    report_lines(found, kind, 1, format, arguments);
    va_end(arguments);
}

// report for a line that stands times times in a row.
void report_times(findings& found, finding_kind kind, int times, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

void report_times(findings& found, finding_kind kind, int times, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    report_lines(found, kind, times, format, arguments);
    va_end(arguments);
}

bool is_north_south(const chart_entry& cell) {
    return cell.north_south != 0;
}

// The most board sets a movement file can number; the tallies count board
// sets 1 to this, and a cell with another one is always searched in full.
constexpr int tallied_board_sets = 255;

bool is_tallied_board_set(int board_set) {
    return board_set >= 1 && board_set <= tallied_board_sets;
}

// For every cell of a pair's row, the next round of the row with the same
// value (the opponent, or the board set), going on at the row's start after
// its end: the rounds of one value stand in a ring. A round whose value is
// found in no other round is a ring of its own, and 0 marks a value the ring
// does not take (no pair, no board set the tallies count), whose row is
// searched in full. A round is a byte here, as in the movement file; with
// more rounds than a byte numbers every row is searched in full.
constexpr int ringed_rounds = 255;

struct row_rings {
    std::vector<std::uint8_t> next;  // by (p - 1) x rounds + (r - 1)
    int rounds = 0;

    std::uint8_t& at(int p, int r) {
        return next[static_cast<std::size_t>(p - 1) * static_cast<std::size_t>(rounds) +
                    static_cast<std::size_t>(r - 1)];
    }
    std::uint8_t at(int p, int r) const {
        return next[static_cast<std::size_t>(p - 1) * static_cast<std::size_t>(rounds) +
                    static_cast<std::size_t>(r - 1)];
    }
};

// The rings of every row for the value that value_of gives for a cell,
// taken where it lies from 1 to highest.
template <typename Value>
row_rings link_rows(const chart& movement, int highest, Value value_of) {
    row_rings rings;
    rings.rounds = movement.rounds > 0 ? movement.rounds : 0;
    rings.next.assign(static_cast<std::size_t>(movement.seated_pairs) * rings.rounds, 0);
    if (rings.rounds > ringed_rounds) {
        return rings;
    }
    std::vector<std::uint8_t> first(static_cast<std::size_t>(highest) + 1, 0);
    std::vector<std::uint8_t> last(static_cast<std::size_t>(highest) + 1, 0);
    for (int p = 1; p <= movement.seated_pairs; ++p) {
        for (int r = 1; r <= rings.rounds; ++r) {
            int value = value_of(movement.at(p, r));
            if (value < 1 || value > highest) {
                continue;
            }
            if (first[value] == 0) {
                first[value] = static_cast<std::uint8_t>(r);
            } else {
                rings.at(p, last[value]) = static_cast<std::uint8_t>(r);
            }
            last[value] = static_cast<std::uint8_t>(r);
        }
        for (int r = 1; r <= rings.rounds; ++r) {
            int value = value_of(movement.at(p, r));
            if (value >= 1 && value <= highest && last[value] != 0) {
                rings.at(p, last[value]) = first[value];
                first[value] = 0;
                last[value] = 0;
            }
        }
    }
    return rings;
}

// Calls take(i) for every round i other than r in pair p's ring of round r,
// in rising order: those before r from the ring's lowest round on, then
// those after r.
template <typename Take>
void for_each_other_round(const row_rings& rings, int p, int r, Take take) {
    int highest = r;
    while (rings.at(p, highest) > highest) {
        highest = rings.at(p, highest);
    }
    for (int i = rings.at(p, highest); i != r; i = rings.at(p, i)) {
        take(i);
    }
    for (int i = rings.at(p, r); i > r; i = rings.at(p, i)) {
        take(i);
    }
}

// What one round's cells have in common: for every board set how many pairs
// play it, and for every table which pairs sit at it and how many in each
// direction. Tables outside 1..pairs are not tallied; a cell at one is
// searched in full.
struct round_tally {
    std::vector<std::int16_t> players;          // by board set
    std::vector<std::int16_t> seated;           // by table x 2 + direction
    std::vector<std::int16_t> table_start;      // by table: where its pairs begin
    std::vector<std::int16_t> pairs_at_tables;  // the pairs, table by table
    std::vector<std::int16_t> next_place;       // by table, while pairs_at_tables fills
};

bool is_tallied_table(const chart& movement, int table) {
    return table >= 1 && table <= movement.seated_pairs;
}

std::size_t seat_of(const chart_entry& cell) {
    return static_cast<std::size_t>(cell.table) * 2 + (is_north_south(cell) ? 1 : 0);
}

round_tally make_round_tally(const chart& movement) {
    round_tally tally;
    const auto tables = static_cast<std::size_t>(movement.seated_pairs) + 1;
    tally.players.assign(tallied_board_sets + 1, 0);
    tally.seated.assign(tables * 2, 0);
    tally.table_start.assign(tables + 1, 0);
    tally.pairs_at_tables.assign(static_cast<std::size_t>(movement.seated_pairs), 0);
    return tally;
}

// Tallies round r.
void tally_round(round_tally& tally, const chart& movement, int r) {
    std::fill(tally.players.begin(), tally.players.end(), 0);
    std::fill(tally.seated.begin(), tally.seated.end(), 0);
    std::fill(tally.table_start.begin(), tally.table_start.end(), 0);
    for (int p = 1; p <= movement.seated_pairs; ++p) {
        const chart_entry& cell = movement.at(p, r);
        if (is_tallied_board_set(cell.board_set)) {
            ++tally.players[cell.board_set];
        }
        if (is_tallied_table(movement, cell.table)) {
            ++tally.seated[seat_of(cell)];
            ++tally.table_start[cell.table];
        }
    }
    // Counts into starts, then the pairs into their places, in rising order.
    int start = 0;
    for (std::int16_t& count : tally.table_start) {
        int pairs_here = count;
        count = static_cast<std::int16_t>(start);
        start += pairs_here;
    }
    tally.next_place = tally.table_start;
    for (int p = 1; p <= movement.seated_pairs; ++p) {
        int table = movement.at(p, r).table;
        if (is_tallied_table(movement, table)) {
            tally.pairs_at_tables[static_cast<std::size_t>(tally.next_place[table]++)] =
                static_cast<std::int16_t>(p);
        }
    }
}

// The number of pairs q other than p that play p's board set in round r at
// another table: those that play it, less those at p's table that do.
int other_tables_playing(const round_tally& tally, const chart& movement, int r,
                         const chart_entry& cell) {
    int at_this_table = 0;
    int end = tally.table_start[static_cast<std::size_t>(cell.table) + 1];
    for (int k = tally.table_start[cell.table]; k < end; ++k) {
        if (movement.at(tally.pairs_at_tables[static_cast<std::size_t>(k)], r).board_set ==
            cell.board_set) {
            ++at_this_table;
        }
    }
    return tally.players[cell.board_set] - at_this_table;
}

// The line for pair p in round r sitting in the same direction as another
// pair at its table, times times.
void report_same_direction(findings& found, int times, int p, int r, const chart_entry& cell) {
    if (is_north_south(cell)) {
        report_times(found, finding_kind::north_south_twice, times,
                     "pair %02d/%02d, playing NS/NS at table %02d\n", p, r, cell.table);
    } else {
        report_times(found, finding_kind::east_west_twice, times,
                     "pair %02d/%02d, playing EW/EW at table %02d\n", p, r, cell.table);
    }
}

// The opponent: there is one, it is not the pair itself and it is a pair;
// the two sit in opposite directions and play the same boards; and the pair
// meets it in no other round. An opponent that is no pair has no cell to
// compare with.
void check_opponent(findings& found, const chart& movement, const row_rings& meetings, int p,
                    int r) {
    const chart_entry& cell = movement.at(p, r);
    int v = cell.versus;
    if (v == p) {
        report(found, finding_kind::versus_ourself, "playing versus ourself\n");
    }
    if (v == 0) {
        report(found, finding_kind::missing_versus, "missing versus for pair %02d round %02d\n", p,
               r);
        return;
    }
    if (!is_pair(movement, v)) {
        report(found, finding_kind::bad_versus, "bad versus\n");
    } else {
        const chart_entry& opponent = movement.at(v, r);
        if (is_north_south(cell) == is_north_south(opponent)) {
            report_same_direction(found, 1, p, r, cell);
        }
        if (cell.board_set != opponent.board_set) {
            report(found, finding_kind::different_boards,
                   "pair %02d/%02d, playing different boards at table %02d %2d %2d\n", p, r,
                   cell.table, cell.board_set, opponent.board_set);
        }
    }
    auto met_again = [&](int) {
        report(found, finding_kind::met_again,
               "pair %02d/%02d, playing multiple times versus %02d\n", p, r, v);
    };
    if (meetings.at(p, r) != 0) {
        for_each_other_round(meetings, p, r, met_again);
        return;
    }
    for (int i = 1; i <= movement.rounds; ++i) {
        if (i != r && movement.at(p, i).versus == v) {
            met_again(i);
        }
    }
}

// The board set: there is one, the pair plays it in no other round, and no
// other table of the round plays it.
void check_board_set(findings& found, const chart& movement, const row_rings& plays,
                     const round_tally& tally, int p, int r) {
    const chart_entry& cell = movement.at(p, r);
    if (cell.board_set == 0) {
        report(found, finding_kind::missing_board_set,
               "missing board set for pair %02d round %02d\n", p, r);
        return;
    }
    auto played_again = [&](int i) {
        report(found, finding_kind::played_again,
               "pair %02d/%02d, playing again board set %02d i=%2d\n", p, r, cell.board_set, i);
    };
    if (plays.at(p, r) != 0) {
        for_each_other_round(plays, p, r, played_again);
    } else {
        for (int i = 1; i <= movement.rounds; ++i) {
            if (i != r && movement.at(p, i).board_set == cell.board_set) {
                played_again(i);
            }
        }
    }
    // One line for each other pair that plays the set at another table: the
    // lines are alike, so only their number matters.
    int elsewhere = 0;
    if (is_tallied_board_set(cell.board_set) && is_tallied_table(movement, cell.table)) {
        elsewhere = other_tables_playing(tally, movement, r, cell);
    } else {
        for (int q = 1; q <= movement.seated_pairs; ++q) {
            const chart_entry& other = movement.at(q, r);
            if (q != p && other.table != cell.table && other.board_set == cell.board_set) {
                ++elsewhere;
            }
        }
    }
    if (elsewhere > 0) {
        report_times(found, finding_kind::same_round, elsewhere,
                     "pair %02d/%02d, playing board set %02d same round\n", p, r, cell.board_set);
    }
}

// The table: there is one, and no other pair sits there in the same
// direction, opponent or not.
void check_table(findings& found, const chart& movement, const round_tally& tally, int p, int r) {
    const chart_entry& cell = movement.at(p, r);
    if (cell.table == 0) {
        report(found, finding_kind::missing_table, "missing table for pair %02d round %02d\n", p,
               r);
        return;
    }
    // One line for each other pair in the same seat; they are alike.
    int alike = 0;
    if (is_tallied_table(movement, cell.table)) {
        alike = tally.seated[seat_of(cell)] - 1;
    } else {
        for (int q = 1; q <= movement.seated_pairs; ++q) {
            const chart_entry& other = movement.at(q, r);
            if (q != p && other.table == cell.table &&
                is_north_south(other) == is_north_south(cell)) {
                ++alike;
            }
        }
    }
    if (alike > 0) {
        report_same_direction(found, alike, p, r, cell);
    }
}

// Runs every check on every cell, round by round and pair by pair.
void check_every_cell(findings& found, const chart& movement) {
    const row_rings meetings = link_rows(movement, movement.seated_pairs,
                                         [](const chart_entry& cell) { return cell.versus; });
    const row_rings plays = link_rows(movement, tallied_board_sets,
                                      [](const chart_entry& cell) { return cell.board_set; });
    round_tally tally = make_round_tally(movement);
    for (int r = 1; r <= movement.rounds; ++r) {
        tally_round(tally, movement, r);
        for (int p = 1; p <= movement.seated_pairs; ++p) {
            check_opponent(found, movement, meetings, p, r);
            check_board_set(found, movement, plays, tally, p, r);
            check_table(found, movement, tally, p, r);
        }
    }
}

}  // namespace

int check_movement(const chart& movement, std::FILE* out) {
    findings found{open_text_block(out, true), std::string(program_name) + ": "};
    check_every_cell(found, movement);
    write_text_block(found.block);
    return found.lines;
}

int count_findings(const chart& movement) {
    findings found;
    found.only_counted = true;
    check_every_cell(found, movement);
    return found.lines;
}

int check_movement_summarised(const chart& movement, std::FILE* out) {
    findings found{open_text_block(out, true), std::string(program_name) + ": "};
    found.written_lines = findings_written_in_full;
    check_every_cell(found, movement);
    if (found.lines > findings_written_in_full) {
        append_formatted(found.block,
                         "%s: %d check findings in all, the first %d above, by kind:\n",
                         program_name, found.lines, findings_written_in_full);
        for (std::size_t k = 0; k < kind_names.size(); ++k) {
            if (found.by_kind[k] > 0) {
                append_formatted(found.block, "%s: %d %s\n", program_name, found.by_kind[k],
                                 kind_names[k]);
            }
        }
    }
    write_text_block(found.block);
    return found.lines;
}
