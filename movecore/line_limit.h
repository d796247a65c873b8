// How much of a text file a reader of this tool set takes. A line of a text
// file is refused once it passes longest_line bytes, and a whole file once it
// passes longest_text bytes, each with one line naming where; a reader keeps
// no more than one line in memory. So an input that never ends (a link to
// /dev/zero, a pipe that is fed forever, one endless line or endless empty
// lines) ends the program at once, in a few megabytes of memory, instead of
// growing it until the allocation fails. The largest movement any reader
// takes, 255 rounds at 128 tables, needs a few kilobytes a line and well
// under a megabyte in all.
#pragma once

#include <cstddef>

// The most bytes a line may hold, its line end not counted: 1 MiB.
constexpr std::size_t longest_line = std::size_t{1} << 20;

// The most bytes a text file may hold, its line ends counted: 4 MiB.
constexpr std::size_t longest_text = std::size_t{4} << 20;
