// A movement as comma-separated values, which spreadsheets and scoring
// programs import: a header row, then one row for every table in every
// round, round by round and within a round table by table:
//
//   round,table,ns,ew,board_set,first_board,last_board
//   1,1,14,1,10,19,20
//
// With n boards a round, board set k holds the boards (k - 1) x n + 1 to
// k x n. A pair number 0 stands for the sit-out, as in the text format; a
// sit-out table without a board set shows 0 in the three board columns.
#pragma once

#include <cstdint>
#include <cstdio>

#include "table_movement.h"

// Writes the header row and a row a table and round, with boards_per_round
// boards to a board set (at least 1). Write errors are left to the close of
// out.
void write_csv_format(std::FILE* out, const table_movement& by_table,
                      std::int16_t boards_per_round);
