// A movement description as the search holds it, how movegen's own code
// measures it, and its text.
//
// A candidate says what a description file says: round 1 at every table (the
// North-South pair, the East-West pair and the board set) and, for every pair
// that stays at its table, the rounds in which it sits in the other
// direction. Measuring it runs movegen's generation, checks and averaged
// badness on a chart kept for the purpose, so its figures are the ones that
// movegen reports for the same description.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "chart.h"
#include "seat_rules.h"

// Round 1 at one table.
struct table_seating {
    std::int16_t north;      // the North-South pair
    std::int16_t east;       // the East-West pair
    std::int16_t board_set;  // from 1 to the board sets
};

// The pairs are the real pairs, as movegen's "-p" gives them; with an odd
// count the seated pairs, which the tables, stays and switched name, include
// the sit-out pair, one above them.
struct candidate {
    std::int16_t pairs = 0;
    std::int16_t seated_pairs = 0;  // seated_pair_count(pairs)
    std::int16_t rounds = 0;
    std::int16_t board_sets = 0;
    std::vector<table_seating> tables;  // tables[t - 1] is table t
    std::vector<char> stays;            // stays[p]: seated pair p keeps its table
    std::vector<char> switched;         // switched[p * (rounds + 1) + r]: in round r

    bool is_switched(int p, int r) const { return switched[p * (rounds + 1) + r] != 0; }
    void set_switched(int p, int r, bool value) { switched[p * (rounds + 1) + r] = value; }
};

// A candidate for pairs real pairs with table_count(pairs) tables, every pair
// moving and every table still empty.
candidate empty_candidate(std::int16_t pairs, std::int16_t rounds, std::int16_t board_sets);

// What movegen reports for a description: the lines its checks write and the
// averaged badness of the real pairs, with the sum of squares behind it as
// an exact integer.
struct figures {
    int findings = 0;
    double badness = 0.0;
    std::int64_t badness_sum = 0;
};

// True when a is the fairer movement: fewer check findings, or as many and a
// smaller sum of squares.
bool is_better(const figures& a, const figures& b);

// What measuring needs and reuses from one candidate to the next: a chart of
// the candidates' counts, a grid of seat rules and a stream that takes the
// findings' text and keeps none of it.
struct measuring_bench {
    chart movement;
    seat_rules* rules = nullptr;
    std::FILE* findings = nullptr;
};

// A bench for candidates of pairs real pairs in rounds rounds. Ends the
// program when the memory or the stream cannot be had.
measuring_bench open_measuring_bench(std::int16_t pairs, std::int16_t rounds);
void close_measuring_bench(measuring_bench& bench);

// Generates the candidate's movement exactly as movegen does (board sets
// rotated up to the candidate's board sets), checks it and measures its
// badness. Every seated pair must sit at a table of round 1.
figures measure(const candidate& c, measuring_bench& bench);

// The command that runs the candidate: "movegen -p14 -b13", with "-rN" when
// the rounds are not the round robin's that "-p" sets.
std::string movegen_command(const candidate& c);

// Writes the candidate as movegen reads it: each comment as a line of its own
// after "# ", then the table lines and a pair line for every pair that stays.
void write_description(std::FILE* out, const candidate& c,
                       const std::vector<std::string>& comments);
