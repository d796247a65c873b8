// The switches that only movesearch knows beyond those of the common command
// line: whether to write a movegen description as before, how far to search
// by moves rather than by time, on how many threads, whether to search one
// board set more as well, and whether to keep the empty table of an odd
// field in its place.
#pragma once

#include <cstdint>

struct search_switches {
    bool description = false;     // "-d": the ring's description for movegen
    std::int16_t iterations = 0;  // "-iN": N thousand moves a thread; 0 for the time limit
    std::int16_t threads = 0;     // "-jN": N threads; 0 for one a core, at most 16
    bool threads_given = false;
    // The numbers as written, for a message about one too large for its
    // field; null where none is given.
    const char* iterations_written = nullptr;
    const char* threads_written = nullptr;
    bool one_set_more = false;  // "-o": a second, full search with one board set more
    bool fixed_sit_out = false;  // "-f": the empty table the last in every round
};

// One pass over arguments 1 to argc - 1, later ones overriding earlier ones;
// a switch without a readable number leaves its setting as it was. Never
// fails.
search_switches scan_search_switches(int argc, const char* const* argv);

// Ends the program with one line on the error stream when the iterations are
// below 0 or the threads given are outside 1..64.
void check_search_switches(const search_switches& switches);

// The threads a search runs: those of the switches, or one a core the
// machine has, at most 16.
int search_threads(const search_switches& switches);
