// How long the search may go on, and what it tells on the error stream while
// it goes.
//
// The search stops at its deadline or at the user's interrupt (SIGINT, as
// Ctrl-C sends it), whichever comes first; every loop of the search asks
// keep_going often enough to stop within a small part of a second. Each
// better movement found is told in a line of its own. When the error stream
// is a terminal, a live line under those lines shows how far the search has
// come, rewritten a few times a second and wiped before any other line.
#pragma once

#include <atomic>
#include <chrono>
#include <string>

struct search_clock {
    std::chrono::steady_clock::time_point start;
    std::chrono::steady_clock::time_point deadline;
    bool live = false;  // the error stream is a terminal
    bool live_shown = false;
    std::string activity;  // what the live line says the search does
    std::string standing;  // the best figures so far, for the live line
    std::chrono::steady_clock::time_point next_refresh;
    // How many more times keep_going may say yes, for a search bounded by
    // its steps rather than by time; below 0 for no bound.
    long calls_left = -1;
    bool quiet = false;  // tell writes nothing
    // Another thread's signal to stop, when there is one.
    const std::atomic<bool>* halt = nullptr;
};

// A clock that runs from now for the given seconds; live when the error
// stream is a terminal.
search_clock start_clock(double seconds);

// Makes the first SIGINT stop the search instead of the program; a second
// one ends the program as usual.
void catch_interrupt();

// True when an interrupt has come.
bool was_interrupted();

// False once the deadline has passed, an interrupt has come, calls_left has
// run down to 0 or halt is set. Rewrites the live line when its time has come.
bool keep_going(search_clock& clock);

double elapsed_seconds(const search_clock& clock);

// Sets what the live line says the search is doing and the best figures it
// shows.
void set_activity(search_clock& clock, const std::string& activity);
void set_standing(search_clock& clock, const std::string& standing);

// Writes the program name, ": ", the printf-style message and a line end to
// the error stream, wiping the live line first; nothing when the clock is
// quiet.
void tell(search_clock& clock, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Wipes the live line for good, before the program ends.
void end_live_line(search_clock& clock);
