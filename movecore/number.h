// Decimal numbers as the "%d" conversions read and write them: reading, for
// the command line and the movement description alike; writing, for the
// analysis report, the checks' findings and the guide cards.
#pragma once

#include <cstdint>
#include <string_view>

// Reads a number from the start of text: white space (blank, tab, newline,
// vertical tab, form feed, carriage return) is skipped, an optional sign and
// then at least one decimal digit are read, and reading stops at the first
// character that is not a digit. A value beyond the 16-bit range is saturated
// to 32767 or -32768, never wrapped. Returns false, leaving *value unchanged,
// when no number stands there.
bool read_number(std::string_view text, std::int16_t* value);

// The number at the start of text as it is written there, the sign and the
// digits that read_number reads, without the white space before them: how a
// message shows a number too large for its field. Empty when no number
// stands there.
std::string_view written_number(std::string_view text);

// The most characters that write_number writes.
constexpr int longest_written_number = 16;

// printf's "%d", "%Nd" or "%0Nd" of value, for widths 0 to 16, at text: the
// sign and the digits right-aligned in width characters by blanks, or by
// zeros between the sign and the digits. Returns the end of what it wrote,
// at most longest_written_number characters.
char* write_number(char* text, int value, int width, bool zero_padded);
