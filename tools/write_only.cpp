// write_only: the baseline of the benchmark. It writes as many bytes as a
// program run writes, to the same places, and does nothing else, so that a
// program's time can be told as a multiple of the cost of its output.
//
//   write_only [out=N] [err=N] [NAME=N ...]
//
// out and err are standard output and the error stream; any other NAME is a
// file in the current directory, created or truncated. Every write is of at
// most 64 KiB.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

char block[65536];

bool write_bytes(int descriptor, long bytes) {
    while (bytes > 0) {
        long chunk = bytes < static_cast<long>(sizeof block) ? bytes : sizeof block;
        ssize_t written = write(descriptor, block, static_cast<std::size_t>(chunk));
        if (written <= 0) {
            return false;
        }
        bytes -= written;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::memset(block, 'x', sizeof block);
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        std::string::size_type equals = argument.rfind('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "write_only: no '=' in '%s'\n", argv[i]);
            return 1;
        }
        std::string place = argument.substr(0, equals);
        long bytes = std::strtol(argument.c_str() + equals + 1, nullptr, 10);
        int descriptor = place == "out"   ? 1
                         : place == "err" ? 2
                                          : open(place.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (descriptor < 0 || !write_bytes(descriptor, bytes) ||
            (descriptor > 2 && close(descriptor) != 0)) {
            std::fprintf(stderr, "write_only: cannot write '%s'\n", place.c_str());
            return 1;
        }
    }
    return 0;
}
