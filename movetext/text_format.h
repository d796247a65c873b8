// The open text format of pairs movements, which other movement and balance
// programs read and write (files named "*.asc"):
//
//   14  7  6  6 0
//    1- 2 A  3- 4 B  5- 6 C  7- 8 D  9-10 E 11-12 F 13-14 A
//   ...
//
// The first line is the header: the number of pairs, of tables, of rounds and
// of board groups, and 0 for a pairs movement (1 is an individual movement).
// Then comes one line a round, holding for each table in table order the
// North-South pair, the East-West pair and the board group played there.
// Pairs are numbered from 1; board groups are capital letters from A or
// numbers from 1, one way throughout a file. Numbers are separated by any
// number of blanks, tabs, commas or hyphens. With an odd number of pairs one
// table a round seats one pair and a 0: that pair sits out (the board group
// there may be 0). Every other table seats two pairs. "#" starts a comment, which runs to the end
// of the line; an empty line is a comment too, but nothing may come before the header. A Ctrl-Z
// (the old end-of-file mark) ends the file, and a UTF-8 byte-order mark before the header is passed
// over. A file name or a field that a message shows is shown printable
// (printable_text.h).
//
// A board group is the board set of the movement file.
#pragma once

#include <cstdio>
#include <string>

#include "table_movement.h"

// True when name ends with ".asc", in any mix of capital and small letters.
bool is_text_format_name(const char* name);

// Reads the movement from the text file called name and gives it table by
// table, every round checked. Once the header is read it prints the count
// line and the "Reading from file" line, in movegen's order. Ends the program
// when the file cannot be opened or read, and with one line naming the file,
// the line and what is wrong when the text is no movement the movement file
// can hold, or a line or the file is longer than the limits of line_limit.h.
// The file is read a line at a time, so an endless input ends there too.
table_movement read_text_format(const char* name);

// The checks and the reading of read_text_format on the text of the file
// called name, for a caller that has the text at hand; it prints nothing.
table_movement parse_text_format(const std::string& text, const char* name);

// Writes the movement in the text format: the header, then a line a round,
// each table as "NS-EW group" with the tables a blank apart, the groups as
// letters up to 26 board sets and as numbers beyond. Write errors are left to
// the close of out.
void write_text_format(std::FILE* out, const table_movement& by_table);

// The two parts of write_text_format, for a writer that puts comment lines
// between them: the header line, and the lines of the rounds.
void write_text_format_header(std::FILE* out, const table_movement& by_table);
void write_text_format_rounds(std::FILE* out, const table_movement& by_table);
