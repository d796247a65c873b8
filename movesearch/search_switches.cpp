/*
 * Reads the switches that steer the search, checks their values and settles how many threads to
 * use. Scanning reports no errors, so the check has to run before the values are relied on. The
 * text as typed is kept beside each number for the error messages.
 */
#include "search_switches.h"

#include <cstring>
#include <thread>

#include "command_line.h"
#include "fatal.h"
#include "number.h"

search_switches scan_search_switches(int argc, const char* const* argv) {
    search_switches s;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "-d") == 0) {
            s.description = true;
        } else if (std::strncmp(argument, "-i", 2) == 0) {
            // The number starts right after the two letters, so "-i20" reads "20". When a switch
            // is repeated, the last readable number stands.
            if (read_number(argument + 2, &s.iterations)) {
                s.iterations_written = argument + 2;
            }
        } else if (std::strncmp(argument, "-j", 2) == 0) {
            if (read_number(argument + 2, &s.threads)) {
                s.threads_given = true;
                s.threads_written = argument + 2;
            }
        } else if (std::strcmp(argument, "-o") == 0) {
            s.one_set_more = true;
        } else if (std::strcmp(argument, "-f") == 0) {
            s.fixed_sit_out = true;
        }
    }
    return s;
}

void check_search_switches(const search_switches& switches) {
    // The range is tested only if "-j" was given, which is why "-j0" is refused while leaving the
    // switch out is not.
    if (switches.threads_given && (switches.threads < 1 || switches.threads > 64)) {
        fatal("Bad number of threads %s, expected 1 to 64\n",
              shown_number(switches.threads, switches.threads_written).c_str());
    }
    if (switches.iterations < 0) {
        fatal("Bad number of iterations %s, expected 0 to 32767 thousand moves\n",
              shown_number(switches.iterations, switches.iterations_written).c_str());
    }
}

int search_threads(const search_switches& switches) {
    if (switches.threads > 0) {
        return switches.threads;
    }
    unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown, which gives one thread. More
    // than 16 cores are cut to 16, so 32 cores give 16 threads; a larger number needs "-j".
    return cores == 0 ? 1 : cores > 16 ? 16 : static_cast<int>(cores);
}
