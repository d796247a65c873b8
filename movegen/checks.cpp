#include "checks.h"

#include <cstdio>

#include "fatal.h"

namespace {

bool is_north_south(const chart_entry& cell) {
    return cell.north_south != 0;
}

// The line for pair p in round r sitting in the same direction as another
// pair at its table.
void report_same_direction(int p, int r, const chart_entry& cell) {
    if (is_north_south(cell)) {
        warn(stderr, "pair %02d/%02d, playing NS/NS at table %02d\n", p, r, cell.table);
    } else {
        warn(stderr, "pair %02d/%02d, playing EW/EW at table %02d\n", p, r, cell.table);
    }
}

// Checks 1 to 6: the opponent, and whether the two sit and play as opponents
// should. An opponent that is no pair has no cell to compare with.
void check_opponent(const chart& movement, int p, int r) {
    const chart_entry& cell = movement.at(p, r);
    int v = cell.versus;
    if (v == p) {
        warn(stderr, "playing versus ourself\n");
    }
    if (v == 0) {
        warn(stderr, "missing versus for pair %02d round %02d\n", p, r);
        return;
    }
    if (!is_pair(movement, v)) {
        warn(stderr, "bad versus\n");
    } else {
        const chart_entry& opponent = movement.at(v, r);
        if (is_north_south(cell) == is_north_south(opponent)) {
            report_same_direction(p, r, cell);
        }
        if (cell.board_set != opponent.board_set) {
            warn(stderr, "pair %02d/%02d, playing different boards at table %02d %2d %2d\n", p, r,
                 cell.table, cell.board_set, opponent.board_set);
        }
    }
    for (int i = 1; i <= movement.rounds; ++i) {
        if (i != r && movement.at(p, i).versus == v) {
            warn(stderr, "pair %02d/%02d, playing multiple times versus %02d\n", p, r, v);
        }
    }
}

// Checks 7 to 9: the board set, played once by the pair and at one table of
// the round only.
void check_board_set(const chart& movement, int p, int r) {
    const chart_entry& cell = movement.at(p, r);
    if (cell.board_set == 0) {
        warn(stderr, "missing board set for pair %02d round %02d\n", p, r);
        return;
    }
    for (int i = 1; i <= movement.rounds; ++i) {
        if (i != r && movement.at(p, i).board_set == cell.board_set) {
            warn(stderr, "pair %02d/%02d, playing again board set %02d i=%2d\n", p, r,
                 cell.board_set, i);
        }
    }
    for (int q = 1; q <= movement.pairs; ++q) {
        const chart_entry& other = movement.at(q, r);
        if (q != p && other.table != cell.table && other.board_set == cell.board_set) {
            warn(stderr, "pair %02d/%02d, playing board set %02d same round\n", p, r,
                 cell.board_set);
        }
    }
}

// Checks 10 and 11: the table, and every other pair seated there in the same
// direction, opponent or not.
void check_table(const chart& movement, int p, int r) {
    const chart_entry& cell = movement.at(p, r);
    if (cell.table == 0) {
        warn(stderr, "missing table for pair %02d round %02d\n", p, r);
        return;
    }
    for (int q = 1; q <= movement.pairs; ++q) {
        const chart_entry& other = movement.at(q, r);
        if (q != p && other.table == cell.table && is_north_south(other) == is_north_south(cell)) {
            report_same_direction(p, r, cell);
        }
    }
}

}  // namespace

void check_movement(const chart& movement) {
    for (int r = 1; r <= movement.rounds; ++r) {
        for (int p = 1; p <= movement.pairs; ++p) {
            check_opponent(movement, p, r);
            check_board_set(movement, p, r);
            check_table(movement, p, r);
        }
    }
}
