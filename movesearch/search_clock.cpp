/*
 * Decides when a search must stop and keeps one status line up to date on a terminal. A clock is
 * made with its deadline, the search then polls it, and each poll both tests the reasons to stop
 * and redraws the status line when due. Messages wipe that line before they are written. The
 * interrupt flag is shared by all clocks in the process, while the other limits belong to each
 * clock.
 */
#include "search_clock.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdarg>
#include <cstdio>

#include "fatal.h"

namespace {

// A signal handler may safely write only a few kinds of object, and volatile sig_atomic_t is one.
// Nothing here sets it back to 0, so an interrupt stops every later search too.
volatile std::sig_atomic_t interrupted = 0;

void note_interrupt(int) {
    interrupted = 1;
}

using seconds = std::chrono::duration<double>;

void wipe_live_line(search_clock& clock) {
    if (clock.live_shown) {
        // Returns to the first column and erases to the end of the line. The check of live_shown
        // keeps these codes out of an error stream that is not a terminal.
        std::fputs("\r\033[K", stderr);
        clock.live_shown = false;
    }
}

void show_live_line(search_clock& clock) {
    std::fprintf(stderr, "\r\033[K%s: %.0f s: %s%s%s", program_name, elapsed_seconds(clock),
                 clock.standing.c_str(), clock.standing.empty() ? "" : "; ",
                 clock.activity.c_str());
    // The line has no line end, so it is flushed explicitly to appear at once.
    std::fflush(stderr);
    clock.live_shown = true;
}

}  // namespace

search_clock start_clock(double limit) {
    search_clock clock;
    clock.start = std::chrono::steady_clock::now();
    clock.deadline = clock.start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                       seconds(limit));
    clock.live = isatty(STDERR_FILENO) == 1;
    // A refresh time equal to the start makes the first poll draw the live line without waiting.
    clock.next_refresh = clock.start;
    return clock;
}

void catch_interrupt() {
    struct sigaction action = {};
    action.sa_handler = note_interrupt;
    // The second Ctrl-C finds the default action again and ends the program.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

bool was_interrupted() {
    return interrupted != 0;
}

bool keep_going(search_clock& clock) {
    auto now = std::chrono::steady_clock::now();
    if (interrupted != 0 || now >= clock.deadline || clock.calls_left == 0 ||
        (clock.halt != nullptr && clock.halt->load(std::memory_order_relaxed))) {
        return false;
    }
    // Only a positive count is used up; a negative one means no bound and must stay negative. With
    // calls_left 2, two calls say yes and the third says no.
    if (clock.calls_left > 0) {
        --clock.calls_left;
    }
    if (clock.live && now >= clock.next_refresh) {
        show_live_line(clock);
        clock.next_refresh = now + std::chrono::milliseconds(250);
    }
    return true;
}

double elapsed_seconds(const search_clock& clock) {
    return seconds(std::chrono::steady_clock::now() - clock.start).count();
}

void set_activity(search_clock& clock, const std::string& activity) {
    clock.activity = activity;
}

void set_standing(search_clock& clock, const std::string& standing) {
    clock.standing = standing;
}

void tell(search_clock& clock, const char* format, ...) {
    if (clock.quiet) {
        return;
    }
    wipe_live_line(clock);
    std::va_list arguments;
    va_start(arguments, format);
    vwarn(stderr, format, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
}

void end_live_line(search_clock& clock) {
    wipe_live_line(clock);
}
