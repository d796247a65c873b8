// The figures of a seating plan kept up to date while the plan changes a
// few seats at a time, and the same figures measured by movegen's own checks
// and report.
//
// The checks of a plan can find only three things: two pairs that meet
// again (m meetings give 2m(m - 1) lines), a pair that plays a board set
// again (c plays give c(c - 1) lines) and tables that share a board set in a
// round (m tables give 4m(m - 1) lines a round). The report's cell of two
// real pairs u and F is a - b = C(u, F) - G(u, F): with N_u(k) the sum over
// the rounds in which u plays set k of +1 North-South and -1 East-West, G is
// the sum over the sets of N_u(k) N_F(k), and C the sum, over the rounds in
// which u meets F, of u's sign there times N_F of the set they play. The
// tally keeps the meetings, the plays, N, C and the cells, and the sum of
// their squares; a change of seats changes N of the pairs it moves, and with
// it their rows and columns of G, and C of the pairs that meet them.
#pragma once

#include <cstdint>
#include <vector>

#include "candidate.h"
#include "seating_plan.h"

// The new pairs of one table in one round. The tables a change names in one
// round must hold, after it, the pairs they held before it, each once.
struct table_change {
    std::int16_t round;
    std::int16_t table;
    std::int16_t north;
    std::int16_t east;
};

struct plan_tally {
    int pairs = 0;  // real pairs
    int seated = 0;
    int rounds = 0;
    int tables = 0;
    int board_sets = 0;
    std::vector<std::int16_t> place;          // by (p - 1) x rounds + (r - 1): 2 (t - 1) + side
    std::vector<std::int16_t> meetings;       // by (p - 1) x seated + (q - 1), seated pairs
    std::vector<std::int16_t> plays;          // by (p - 1) x board_sets + (k - 1), seated pairs
    std::vector<std::int16_t> boards;         // by (r - 1) x tables + (t - 1): the set played
    std::vector<std::int16_t> signs;          // N: by (k - 1) x pairs + (u - 1), real pairs
    std::vector<std::int32_t> meeting_terms;  // C: by (u - 1) x pairs + (F - 1)
    std::vector<std::int32_t> cells;          // C - G, likewise
    std::int64_t findings = 0;
    std::int64_t square_sum = 0;

    // Work space of a change.
    std::vector<char> touched;
    std::vector<int> touched_pairs;
    std::vector<char> changed_sets;
};

// The tally of a plan whose every seat holds a pair, each seated pair once a
// round.
plan_tally tally_plan(const seating_plan& plan);

// Makes the changes in the plan and brings the tally up to date.
void change_seats(plan_tally& tally, seating_plan& plan, const table_change* changes, int count);

// The tally's figures: its findings and its sum of squares, with the
// averaged badness that sum gives.
figures tally_figures(const plan_tally& tally);

// The plan's figures as movegen reports them: the plan seated on the bench's
// chart, checked by movegen's checks and measured by the report's badness.
// The bench must be one for the plan's real pairs and rounds.
figures measure_plan(const seating_plan& plan, measuring_bench& bench);

// The lines that tables sharing a board set give in every round, which no
// seating changes.
std::int64_t shared_set_findings(const seating_plan& plan);
