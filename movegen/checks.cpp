#include "checks.h"

#include <cstdarg>
#include <cstdio>

#include "fatal.h"

namespace {

// Where the findings go, and how many lines have gone there so far.
struct findings {
    std::FILE* out;
    int lines;
};

// Writes one finding, a line headed by the program's name, and counts it.
void report(findings& found, const char* format, ...) __attribute__((format(printf, 2, 3)));

void report(findings& found, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    vwarn(found.out, format, arguments);
    va_end(arguments);
    ++found.lines;
}

bool is_north_south(const chart_entry& cell) {
    return cell.north_south != 0;
}

// The line for pair p in round r sitting in the same direction as another
// pair at its table.
void report_same_direction(findings& found, int p, int r, const chart_entry& cell) {
    if (is_north_south(cell)) {
        report(found, "pair %02d/%02d, playing NS/NS at table %02d\n", p, r, cell.table);
    } else {
        report(found, "pair %02d/%02d, playing EW/EW at table %02d\n", p, r, cell.table);
    }
}

// The opponent: there is one, it is not the pair itself and it is a pair;
// the two sit in opposite directions and play the same boards; and the pair
// meets it in no other round. An opponent that is no pair has no cell to
// compare with.
void check_opponent(findings& found, const chart& movement, int p, int r) {
    const chart_entry& cell = movement.at(p, r);
    int v = cell.versus;
    if (v == p) {
        report(found, "playing versus ourself\n");
    }
    if (v == 0) {
        report(found, "missing versus for pair %02d round %02d\n", p, r);
        return;
    }
    if (!is_pair(movement, v)) {
        report(found, "bad versus\n");
    } else {
        const chart_entry& opponent = movement.at(v, r);
        if (is_north_south(cell) == is_north_south(opponent)) {
            report_same_direction(found, p, r, cell);
        }
        if (cell.board_set != opponent.board_set) {
            report(found, "pair %02d/%02d, playing different boards at table %02d %2d %2d\n", p, r,
                   cell.table, cell.board_set, opponent.board_set);
        }
    }
    for (int i = 1; i <= movement.rounds; ++i) {
        if (i != r && movement.at(p, i).versus == v) {
            report(found, "pair %02d/%02d, playing multiple times versus %02d\n", p, r, v);
        }
    }
}

// The board set: there is one, the pair plays it in no other round, and no
// other table of the round plays it.
void check_board_set(findings& found, const chart& movement, int p, int r) {
    const chart_entry& cell = movement.at(p, r);
    if (cell.board_set == 0) {
        report(found, "missing board set for pair %02d round %02d\n", p, r);
        return;
    }
    for (int i = 1; i <= movement.rounds; ++i) {
        if (i != r && movement.at(p, i).board_set == cell.board_set) {
            report(found, "pair %02d/%02d, playing again board set %02d i=%2d\n", p, r,
                   cell.board_set, i);
        }
    }
    for (int q = 1; q <= movement.pairs; ++q) {
        const chart_entry& other = movement.at(q, r);
        if (q != p && other.table != cell.table && other.board_set == cell.board_set) {
            report(found, "pair %02d/%02d, playing board set %02d same round\n", p, r,
                   cell.board_set);
        }
    }
}

// The table: there is one, and no other pair sits there in the same
// direction, opponent or not.
void check_table(findings& found, const chart& movement, int p, int r) {
    const chart_entry& cell = movement.at(p, r);
    if (cell.table == 0) {
        report(found, "missing table for pair %02d round %02d\n", p, r);
        return;
    }
    for (int q = 1; q <= movement.pairs; ++q) {
        const chart_entry& other = movement.at(q, r);
        if (q != p && other.table == cell.table && is_north_south(other) == is_north_south(cell)) {
            report_same_direction(found, p, r, cell);
        }
    }
}

}  // namespace

int check_movement(const chart& movement, std::FILE* out) {
    findings found{out, 0};
    for (int r = 1; r <= movement.rounds; ++r) {
        for (int p = 1; p <= movement.pairs; ++p) {
            check_opponent(found, movement, p, r);
            check_board_set(found, movement, p, r);
            check_table(found, movement, p, r);
        }
    }
    return found.lines;
}
