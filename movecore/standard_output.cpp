#include "standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

void guard_standard_output() {
    std::signal(SIGPIPE, SIG_IGN);
    // A file-size limit fails a write to a log on standard output as it fails
    // a write to a file, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    if (fcntl(STDOUT_FILENO, F_GETFD) == -1 && errno == EBADF) {
        // Opened for reading only, /dev/null fails every write with EBADF,
        // which the end of the run then reports.
        int stand_in = open("/dev/null", O_RDONLY);
        if (stand_in >= 0 && stand_in != STDOUT_FILENO) {
            dup2(stand_in, STDOUT_FILENO);
            close(stand_in);
        }
    }
}

namespace {

bool standard_output_closed = false;

}  // namespace

void flush_standard_output() {
    if (!standard_output_closed) {
        std::fflush(stdout);
    }
}

bool finish_standard_output() {
    bool written = !std::ferror(stdout) && std::fflush(stdout) == 0;
    standard_output_closed = true;
    // Some file systems report a failed write only when the file is closed.
    bool closed = std::fclose(stdout) == 0;
    return written && closed;
}
