// The seats and round-1 board sets of a round robin in which one pair stays
// at table 1 and the n others move round a ring, found for a direction
// pattern (ring_pattern.h), and the description they make.
//
// Ring position i is the i-th moving pair in the order of their numbers. A
// seat is named by the ring position of the pair that holds it in round 1, so
// in round t (counted from 0) seat q holds ring pair q + t, and a table whose
// board set is b in round 1 plays b + t, all modulo n. A layout puts every
// pattern position j at a table: at a table whose board set (less one) is b,
// position j is seat b - j, so that the pair there plays board set i + j in
// the pattern's direction at j. Table 1 holds one position, the one facing
// the stationary pair; every other table one +1 (North-South) and one -1
// position. The movement is then a round robin without check findings when
// the other tables' two positions differ by every d or -d modulo n once
// (every two pairs meet once), the tables' board sets all differ (no board
// set at two tables) and no two positions come to one seat.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "candidate.h"
#include "ring_pattern.h"

// One table other than table 1: its +1 and its -1 position and its board set
// of round 1, less one.
struct ring_table {
    int plus;
    int minus;
    int board;
};

struct ring_layout {
    int single = 0;        // the position at table 1
    int single_board = 0;  // table 1's board set of round 1, less one
    std::vector<ring_table> tables;
};

// The pairs behind a ring: who stays at table 1 and the moving pairs in ring
// order.
struct ring_frame {
    std::int16_t pairs = 0;  // the real pairs
    std::int16_t stationary = 0;
    std::vector<std::int16_t> members;  // members[i] is ring position i
};

// The frame of pairs real pairs with stationary staying, the sit-out pair of
// an odd count or a real pair: every other seated pair moves.
ring_frame frame_with_stationary(std::int16_t pairs, std::int16_t stationary);

// True when the layout puts every position of the pattern at a table as
// described above, with table 1's position -1 or the gap, and makes a round
// robin without check findings.
bool is_sound_layout(const ring_pattern& pattern, const ring_layout& layout);

// The layout that needs no search when n is a prime 3 modulo 4 and the
// pattern gives the quadratic residues +1: +1 position j and -1 position -j
// share a table whose board set is c x j, for a c with c^2 - 1 no residue.
// False when the pattern is not of that kind.
bool residue_layout(const ring_pattern& pattern, ring_layout* found);

// Looks for a sound layout for the pattern by repairing clashes (a
// difference, a board set or a seat used twice) from random starts, for at
// most steps repairs; asks keep_going every few repairs. False when none was
// found.
bool search_layout(const ring_pattern& pattern, long steps, std::mt19937_64& random,
                   const std::function<bool()>& keep_going, ring_layout* found);

// The description of the layout's movement: the stationary pair
// North-South at table 1 all through against the first moving pair on board
// set 1, the other tables in the layout's order, n rounds and n board sets.
candidate layout_candidate(const ring_layout& layout, const ring_frame& frame);
