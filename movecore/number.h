// Reading a decimal number the way the "%d" input conversion does, for the
// command line and the movement description alike.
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
