// The binary movement file that carries a finished movement from movegen to
// the card programs.
//
// The file is nothing but tables x rounds table records of ten bytes, ordered
// by table and within a table by round: table 1 rounds 1 to rounds, then
// table 2, and so on. The record of table t in round r starts at byte
// 10 x ((t - 1) x rounds + (r - 1)). There is no header: the counts come from
// the command line and are encoded in the default names. Every byte is one
// unsigned number:
//
//   byte 0     0, ignored when read
//   byte 1     the board set played at the table in that round
//   byte 2     the North-South pair, 1..pairs
//   byte 3     0, ignored
//   byte 4     the East-West pair, 1..pairs
//   bytes 5-9  0, ignored
//
// A table at which nobody sits in a round is ten zero bytes.
#pragma once

#include <cstdint>

#include "chart.h"

constexpr int record_size = 10;
constexpr int record_board_set = 1;
constexpr int record_north_south = 2;
constexpr int record_east_west = 4;

// Writes the movement under its default name "brip%02d%02d.fr" (the chart's
// tables and rounds), after printing the "Writing to file" line. Each record
// comes from the lowest-numbered pair seated at that table in that round; its
// partner's cell is not consulted. The file is a replacement file: complete
// or absent, an earlier one untouched by any failure or interruption, a
// write-protected one refused. Ends the program on any failure: the open, a
// bad versus, a board set outside 0..255, or a failed write, flush, close or
// rename.
void write_movement_file(const chart& movement);

// Reads the movement file called name, or "brip%02d%02d.tue" (the chart's
// tables and rounds) when name is null, to its end (it may be a pipe) into
// the chart, whose seats it clears first, and returns the highest board set
// it holds. Ends the program when the file cannot be opened or read, when its
// length is not exactly that of the chart's records (checked before any
// record is looked at), or when it names a pair outside 1..pairs; the
// messages show the name printable.
std::int16_t read_movement_file(const char* name, chart& movement);
