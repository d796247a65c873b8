// The movement description: the short text file that gives round 1 of a
// movement and names the pairs that stay at their tables; the record that
// holds what it says, its reader and its writer, and the seating of the record
// on a chart, which movegen generates from and movesearch measures by.
//
// The file is read as plain bytes, a line at a time, each line whole however
// long it is; a UTF-8 byte-order mark at the very start of the file is
// skipped. A line whose first character is '#' is a comment. Fields are
// separated by blanks: the space, the tab and the carriage return, so a line
// of blanks only is blank; every other byte, a NUL included, belongs to the
// field it stands in. The first tables lines that are not comments are the
// table lines ("table p v b": p North-South against v East-West with board
// set b); every later line that is neither a comment nor blank is a pair line
// ("p NS|EW round...": p stays at its table and sits in the other direction
// in the rounds listed).
//
//   line        fields              what it says
//   comment     "# text"            nothing
//   table line  "t p v b"           round 1 at the next table: p North-South, v East-West,
//                                   board set b (t only has to be a number)
//   pair line   "p NS|EW r r ..."   p stays at its table, switched in the rounds r
//
// The writer writes the comments, the table lines in table order and a pair
// line for every pair that stays, with the direction of its table line and
// its switched rounds in rising order, single spaces between the fields.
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
    std::int16_t board_set;  // the board set played there

    bool operator==(const table_seating&) const = default;
};

// What a description says. The pairs are the real pairs, as "-p" gives them;
// with an odd count the seated pairs, which the tables, stays and switched
// name, include the sit-out pair, one above them.
struct movement_description {
    std::int16_t pairs = 0;
    std::int16_t seated_pairs = 0;  // seated_pair_count(pairs)
    std::int16_t rounds = 0;
    std::vector<table_seating> tables;  // tables[t - 1] is table t
    std::vector<char> stays;            // stays[p]: seated pair p keeps its table
    std::vector<char> switched;         // switched[p * (rounds + 1) + r]: in round r

    bool is_switched(int p, int r) const { return switched[p * (rounds + 1) + r] != 0; }
    void set_switched(int p, int r, bool value) { switched[p * (rounds + 1) + r] = value; }
    bool operator==(const movement_description&) const = default;
};

// A description for pairs real pairs in rounds rounds with table_count(pairs)
// tables, every pair moving and every table still empty, on board set 1.
movement_description empty_description(std::int16_t pairs, std::int16_t rounds);

// Reads description_name, or "fair%02d.txt" (the tables) when null, as a
// description for pairs real pairs in rounds rounds; table line t is table t,
// its own table number only has to be a number. Ends the program when the
// file cannot be opened, ends too early or holds a bad line.
movement_description read_description(const char* description_name, std::int16_t pairs,
                                      std::int16_t rounds);

// Writes the description as movegen reads it back: each comment as a line of
// its own after "# ", then the table lines and the pair lines.
void write_description(std::FILE* out, const movement_description& description,
                       const std::vector<std::string>& comments);

// Clears the chart, seats round 1 table by table, a pair on two tables taking
// the later, and gives every seated pair its rule in every round: moving, or
// stationary and switched in the rounds listed. The chart has the
// description's counts and every table names two of its pairs.
void seat_description(const movement_description& description, chart& movement, seat_rules& rules);
