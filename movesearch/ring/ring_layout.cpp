/*
 * Finds layouts that seat a direction pattern without clashes, and turns a layout into a
 * description. One way builds the layout directly from quadratic residues; the other starts at
 * random and repairs clashes one move at a time. Both report success only after is_sound_layout
 * has recounted everything from nothing. The repair relies on use counts that every move keeps up
 * to date, so a trial move can be made, judged by its clash total and taken back cheaply.
 */
#include "ring_layout.h"

#include <algorithm>

namespace {

// The % of C++ takes the sign of a, so a negative remainder is lifted by n: -3 modulo 13 gives 10.
int modulo(long a, int n) {
    long r = a % n;
    return static_cast<int>(r < 0 ? r + n : r);
}

// The class of a difference: d and -d meet the same pairs.
int difference_class(int d, int n) {
    // With n = 13, the differences 3, -3 and 10 all give class 3.
    int r = modulo(d, n);
    return std::min(r, n - r);
}

// A layout under repair: the tables, table 1 last, and how often each
// difference class, board set and seat is used; clashes counts every use
// beyond the first.
struct repair_state {
    int n = 0;
    bool single_moves = false;  // table 1's position may change places
    std::vector<ring_table> tables;
    std::vector<int> class_uses, board_uses, seat_uses;
    // Zero here proves more than the absence of repeats: the tables use n seats out of n, so each
    // seat is then used exactly once.
    long clashes = 0;

    int table_one() const { return static_cast<int>(tables.size()) - 1; }

    // Takes out the entry's old surplus and adds the new one: going from 2 uses to 3 replaces a
    // surplus of 1 by 2.
    void count(std::vector<int>& uses, int i, int by) {
        clashes -= std::max(uses[i] - 1, 0);
        uses[i] += by;
        clashes += std::max(uses[i] - 1, 0);
    }

    // Adds (by 1) or takes away (by -1) what table i uses.
    void place(int i, int by) {
        const ring_table& table = tables[i];
        count(board_uses, table.board, by);
        count(seat_uses, modulo(table.board - table.minus, n), by);
        // Table 1 has one pattern position, held in minus, so it adds no difference and only one
        // seat.
        if (i != table_one()) {
            count(class_uses, difference_class(table.plus - table.minus, n), by);
            count(seat_uses, modulo(table.board - table.plus, n), by);
        }
    }

    // Expects table i to be counted already, so a count above 1 means that another table uses the
    // same thing.
    bool clashes_at(int i) const {
        const ring_table& table = tables[i];
        if (board_uses[table.board] > 1 || seat_uses[modulo(table.board - table.minus, n)] > 1) {
            return true;
        }
        return i != table_one() && (class_uses[difference_class(table.plus - table.minus, n)] > 1 ||
                                    seat_uses[modulo(table.board - table.plus, n)] > 1);
    }

    void set_board(int i, int board) {
        // The old uses must be taken away before the field changes, because place works them out
        // from the table as it stands.
        place(i, -1);
        tables[i].board = board;
        place(i, 1);
    }

    // Calling this a second time with the same tables undoes it. Both tables are taken out before
    // the swap, and their +1 positions stay where they are.
    void swap_minus(int i, int k) {
        place(i, -1);
        place(k, -1);
        std::swap(tables[i].minus, tables[k].minus);
        place(i, 1);
        place(k, 1);
    }
};

// Table 1 is the state's last table, its position kept as a -1 position.
repair_state random_state(const ring_pattern& pattern, std::mt19937_64& random) {
    repair_state state;
    state.n = static_cast<int>(pattern.value.size());
    int n = state.n;
    std::vector<int> plus, minus;
    int gap = -1;
    for (int j = 0; j < n; ++j) {
        if (pattern.value[j] > 0) {
            plus.push_back(j);
        } else if (pattern.value[j] < 0) {
            minus.push_back(j);
        } else {
            gap = j;
        }
    }
    // Shuffling only the -1 positions is enough to make the pairing with the +1 positions random.
    std::shuffle(minus.begin(), minus.end(), random);
    for (std::size_t i = 0; i < plus.size(); ++i) {
        state.tables.push_back({plus[i], minus[i], static_cast<int>(random() % n)});
    }
    // With a gap, table 1 must keep it. Without one there is one -1 more than there are +1s: of 13
    // positions, six +1s take minus[0] to minus[5], and minus[6] is left for table 1.
    state.single_moves = gap < 0;
    int single = gap >= 0 ? gap : minus.back();
    state.tables.push_back({single, single, static_cast<int>(random() % n)});
    state.class_uses.assign(static_cast<std::size_t>(n), 0);
    state.board_uses.assign(static_cast<std::size_t>(n), 0);
    state.seat_uses.assign(static_cast<std::size_t>(n), 0);
    for (int i = 0; i <= state.table_one(); ++i) {
        state.place(i, 1);
    }
    return state;
}

// One repair: a table in a clash takes the board set or swaps -1 positions
// with the table that leaves the fewest clashes, ties broken at random; now
// and then, to leave a dead end, a random one of those moves instead.
void repair_once(repair_state& state, std::mt19937_64& random, std::vector<int>& clashing) {
    clashing.clear();
    for (int i = 0; i <= state.table_one(); ++i) {
        if (state.clashes_at(i)) {
            clashing.push_back(i);
        }
    }
    // Needs at least one clashing table, or the remainder would divide by zero; search_layout
    // calls this only while clashes is above 0.
    int i = clashing[random() % clashing.size()];
    bool wander = random() % 50 == 0;
    std::uint64_t best = UINT64_MAX;
    int ties = 0;
    int best_board = -1;
    int best_partner = -1;
    auto consider = [&](std::uint64_t clashes, int board, int partner) {
        // When wandering, each move gets a random key, so the least key picks a random move
        // whatever its clashes.
        std::uint64_t key = wander ? random() : clashes;
        if (key < best) {
            best = key;
            ties = 1;
            best_board = board;
            best_partner = partner;
        } else if (key == best && random() % ++ties == 0) {
            // The second equal move replaces the first with chance 1/2, the third with chance 1/3,
            // and so on, which gives all ties the same chance.
            best_board = board;
            best_partner = partner;
        }
    };
    int original = state.tables[i].board;
    // The present board set is tried as well, so a repair may leave the table as it was.
    for (int board = 0; board < state.n; ++board) {
        state.set_board(i, board);
        consider(static_cast<std::uint64_t>(state.clashes), board, -1);
    }
    // The swaps below must be judged with the table's own board set, not with the last one tried.
    state.set_board(i, original);
    bool single_fixed = !state.single_moves;
    for (int k = 0; k <= state.table_one(); ++k) {
        // A gap at table 1 cannot be traded for a -1 position, so table 1 is then left out of the
        // swaps on either side.
        if (k == i || (single_fixed && (k == state.table_one() || i == state.table_one()))) {
            continue;
        }
        state.swap_minus(i, k);
        consider(static_cast<std::uint64_t>(state.clashes), -1, k);
        state.swap_minus(i, k);
    }
    // A partner of -1 marks a board set move as the best one.
    if (best_partner >= 0) {
        state.swap_minus(i, best_partner);
    } else {
        state.set_board(i, best_board);
    }
}

}  // namespace

ring_frame frame_with_stationary(std::int16_t pairs, std::int16_t stationary) {
    ring_frame frame;
    frame.pairs = pairs;
    frame.stationary = stationary;
    for (int p = 1; p <= seated_pair_count(pairs); ++p) {
        if (p != stationary) {
            frame.members.push_back(static_cast<std::int16_t>(p));
        }
    }
    return frame;
}

bool is_sound_layout(const ring_pattern& pattern, const ring_layout& layout) {
    int n = static_cast<int>(pattern.value.size());
    // Two positions at each of these tables and one at table 1 make up all n positions.
    if (static_cast<int>(layout.tables.size()) != (n - 1) / 2) {
        return false;
    }
    std::vector<int> position_uses(static_cast<std::size_t>(n), 0);
    std::vector<int> class_uses(static_cast<std::size_t>(n), 0);
    std::vector<int> board_uses(static_cast<std::size_t>(n), 0);
    std::vector<int> seat_uses(static_cast<std::size_t>(n), 0);
    auto in_ring = [n](int x) { return x >= 0 && x < n; };
    // The ranges are checked first because these values index the pattern and the counts.
    if (!in_ring(layout.single) || !in_ring(layout.single_board) ||
        pattern.value[layout.single] > 0) {
        return false;
    }
    ++position_uses[layout.single];
    ++board_uses[layout.single_board];
    ++seat_uses[modulo(layout.single_board - layout.single, n)];
    for (const ring_table& table : layout.tables) {
        if (!in_ring(table.plus) || !in_ring(table.minus) || !in_ring(table.board) ||
            pattern.value[table.plus] != 1 || pattern.value[table.minus] != -1) {
            return false;
        }
        ++position_uses[table.plus];
        ++position_uses[table.minus];
        ++class_uses[difference_class(table.plus - table.minus, n)];
        ++board_uses[table.board];
        ++seat_uses[modulo(table.board - table.plus, n)];
        ++seat_uses[modulo(table.board - table.minus, n)];
    }
    for (int x = 0; x < n; ++x) {
        // Only (n + 1) / 2 of the n board sets are in play in a round, so an unused one is no
        // fault, while positions and seats must come out exactly once. Classes run from 1 to (n -
        // 1) / 2, 1 to 6 for n = 13.
        if (position_uses[x] != 1 || board_uses[x] > 1 || seat_uses[x] != 1 ||
            (x > 0 && 2 * x < n && class_uses[x] != 1)) {
            return false;
        }
    }
    return true;
}

bool residue_layout(const ring_pattern& pattern, ring_layout* found) {
    int n = static_cast<int>(pattern.value.size());
    // For a prime 3 modulo 4, -1 is no square, so exactly one of j and n - j is a residue and the
    // pair fits a +1 and a -1 position.
    if (n < 7 || n % 4 != 3) {
        return false;
    }
    std::vector<bool> residue(static_cast<std::size_t>(n), false);
    for (long x = 1; x < n; ++x) {
        residue[x * x % n] = true;
    }
    // Position 0 is not compared here; is_sound_layout turns down a +1 there.
    for (int j = 1; j < n; ++j) {
        if (pattern.value[j] != (residue[j] ? 1 : -1)) {
            return false;
        }
    }
    // The seats are (c - 1)j and (c + 1)j over the residues j; they fill both halves of the ring
    // when c^2 - 1 is no residue. For n = 7 the residues are 1, 2, 4, and c = 2 gives 3, no
    // residue: seats 1, 2, 4 and 3, 6, 5, with seat 0 for table 1.
    for (int c = 2; c < n - 1; ++c) {
        if (residue[modulo(static_cast<long>(c) * c - 1, n)]) {
            continue;
        }
        ring_layout layout;
        layout.single = 0;
        layout.single_board = 0;
        for (int j = 1; j < n; ++j) {
            if (residue[j]) {
                layout.tables.push_back({j, n - j, modulo(static_cast<long>(c) * j, n)});
            }
        }
        // That n is prime was never tested, so this check decides.
        if (is_sound_layout(pattern, layout)) {
            *found = layout;
            return true;
        }
    }
    return false;
}

bool search_layout(const ring_pattern& pattern, long steps, std::mt19937_64& random,
                   const std::function<bool()>& keep_going, ring_layout* found) {
    int n = static_cast<int>(pattern.value.size());
    // A start that has not come clear after a while seldom does: start anew.
    const long restart_after = 400L * n;
    std::vector<int> clashing;
    // Counts repairs over all starts, so restarting does not extend the budget.
    long done = 0;
    while (done < steps) {
        repair_state state = random_state(pattern, random);
        for (long step = 0; step < restart_after && done < steps && state.clashes > 0;
             ++step, ++done) {
            // Asked before the first repair and then every 64, as done is not reset by a new
            // start.
            if (done % 64 == 0 && !keep_going()) {
                return false;
            }
            repair_once(state, random, clashing);
        }
        // Tested after the loop so that a layout cleared by the very last repair allowed still
        // counts.
        if (state.clashes == 0) {
            // Table 1 is last in the state and goes into the single fields instead. The result is
            // written before the check, so use it only when true is returned.
            found->tables.assign(state.tables.begin(), state.tables.end() - 1);
            found->single = state.tables.back().minus;
            found->single_board = state.tables.back().board;
            return is_sound_layout(pattern, *found);
        }
    }
    return false;
}

candidate layout_candidate(const ring_layout& layout, const ring_frame& frame) {
    int n = static_cast<int>(frame.members.size());
    auto n16 = static_cast<std::int16_t>(n);
    candidate c = empty_candidate(frame.pairs, n16, n16);
    // Turning the ring and the board sets round only renames pairs and board
    // sets: the first moving pair faces the stationary pair at table 1, on
    // board set 1.
    const int first_seat = layout.single_board - layout.single;
    // With n = 13, single 4 and single_board 9, first_seat is 5. Position 4 on board 9 then gives
    // members[0], and position 2 on board 11 gives members[4] with board set 3.
    auto seat_pair = [&](int board, int position) {
        return frame.members[modulo(board - position - first_seat, n)];
    };
    auto board_set = [&](int board) {
        return static_cast<std::int16_t>(modulo(board - layout.single_board, n) + 1);
    };
    movement_description& d = c.description;
    d.tables[0] = {frame.stationary, seat_pair(layout.single_board, layout.single),
                   board_set(layout.single_board)};
    // Entry 0 is table 1, so the layout's tables start at entry 1.
    for (std::size_t i = 0; i < layout.tables.size(); ++i) {
        const ring_table& table = layout.tables[i];
        d.tables[i + 1] = {seat_pair(table.board, table.plus), seat_pair(table.board, table.minus),
                           board_set(table.board)};
    }
    d.stays[frame.stationary] = 1;
    return c;
}
