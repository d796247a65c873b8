// Text taken from the input, a field of a file or a file name of the command
// line, as a message shows it: a crafted file must not reach the terminal
// with control sequences that set its title, clear its screen or move its
// cursor. Every byte outside printable ASCII (0x20 to 0x7e) is written as
// \xHH with two lower-case hexadecimal digits; every other byte, the
// backslash included, stays as it is. The result is for a reader, not for
// reading back: a backslash of the input followed by "x1b" looks like an
// escaped ESC.
#pragma once

#include <string>
#include <string_view>

// The text with every byte that is not printable ASCII written as \xHH.
std::string printable(std::string_view text);
