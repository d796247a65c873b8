#include "movement_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "fatal.h"

namespace {

// The movement file under construction: its final name, and the temporary
// file that becomes it once everything has been written.
struct replacement {
    char name[32];
    char temporary_name[48];
    std::FILE* stream;
};

void open_replacement(replacement& file) {
    // A file-size limit must fail the write, not kill the program with the
    // temporary file still there.
    std::signal(SIGXFSZ, SIG_IGN);
    std::snprintf(file.temporary_name, sizeof file.temporary_name, ".%s.XXXXXX", file.name);
    int descriptor = mkstemp(file.temporary_name);
    if (descriptor < 0) {
        fatal("Unable to open file '%s' for write\n", file.name);
    }
    // mkstemp makes the file private; the movement file gets the mode that a
    // plain create would have given it.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(descriptor, 0666 & ~mask);
    file.stream = fdopen(descriptor, "wb");
    if (file.stream == nullptr) {
        close(descriptor);
        unlink(file.temporary_name);
        fatal("Unable to open file '%s' for write\n", file.name);
    }
}

// Drops the temporary file; the caller then reports the failure.
void abandon_replacement(replacement& file) {
    std::fclose(file.stream);
    unlink(file.temporary_name);
}

void finish_replacement(replacement& file) {
    bool flushed = std::fflush(file.stream) == 0 && !std::ferror(file.stream);
    bool closed = std::fclose(file.stream) == 0;
    if (!flushed || !closed || std::rename(file.temporary_name, file.name) != 0) {
        unlink(file.temporary_name);
        fatal("Unable to write correctly to file '%s'\n", file.name);
    }
}

}  // namespace

void write_movement_file(const chart& movement) {
    replacement file;
    std::snprintf(file.name, sizeof file.name, "brip%02d%02d.fr", movement.tables, movement.rounds);
    open_replacement(file);
    inform("Writing to file '%s'\n\n", file.name);

    for (int t = 1; t <= movement.tables; ++t) {
        for (int r = 1; r <= movement.rounds; ++r) {
            unsigned char record[record_size] = {};
            int p = 1;
            while (p <= movement.pairs && movement.at(p, r).table != t) {
                ++p;
            }
            if (p <= movement.pairs) {
                const chart_entry& cell = movement.at(p, r);
                if (cell.versus < 1 || cell.versus > movement.pairs) {
                    abandon_replacement(file);
                    fatal("Bad versus for file '%s' t=%d r=%d p=%d\n", file.name, t, r, p);
                }
                if (cell.board_set < 0 || cell.board_set > 255) {
                    abandon_replacement(file);
                    fatal("Bad board set for file '%s' t=%d r=%d b=%d, expected 0 to 255\n",
                          file.name, t, r, cell.board_set);
                }
                // The counts are at most 255 pairs, so p and versus fit a byte.
                bool north_south = cell.north_south == 1;
                record[record_board_set] = static_cast<unsigned char>(cell.board_set);
                record[record_north_south] =
                    static_cast<unsigned char>(north_south ? p : cell.versus);
                record[record_east_west] =
                    static_cast<unsigned char>(north_south ? cell.versus : p);
            }
            if (std::fwrite(record, 1, record_size, file.stream) != record_size) {
                abandon_replacement(file);
                fatal("Unable to write correctly to file '%s'\n", file.name);
            }
        }
    }
    finish_replacement(file);
}

std::int16_t read_movement_file(const char* name, chart& movement) {
    char default_name[32];
    if (name == nullptr) {
        std::snprintf(default_name, sizeof default_name, "brip%02d%02d.tue", movement.tables,
                      movement.rounds);
        name = default_name;
    }
    input_file file{std::fopen(name, "rb")};
    if (file.stream == nullptr) {
        fatal("Unable to open file '%s' for read\n", name);
    }
    std::int16_t highest_board_set = 0;
    for (int t = 1; t <= movement.tables; ++t) {
        for (int r = 1; r <= movement.rounds; ++r) {
            unsigned char record[record_size];
            if (std::fread(record, 1, record_size, file.stream) != record_size) {
                fatal("Unable to read correctly from file '%s'\n", name);
            }
            int n = record[record_north_south];
            int e = record[record_east_west];
            auto b = static_cast<std::int16_t>(record[record_board_set]);
            if (n < 1 || n > movement.pairs) {
                fatal("Bad pair in file '%s' t=%d r=%d p=%d\n", name, t, r, n);
            }
            if (e < 1 || e > movement.pairs) {
                fatal("Bad versus in file '%s' t=%d r=%d p=%d\n", name, t, r, n);
            }
            chart_entry& north = movement.at(n, r);
            north.table = static_cast<std::int16_t>(t);
            north.versus = static_cast<std::int16_t>(e);
            north.north_south = 1;
            north.board_set = b;
            chart_entry& east = movement.at(e, r);
            east.table = static_cast<std::int16_t>(t);
            east.versus = static_cast<std::int16_t>(n);
            east.north_south = 0;
            east.board_set = b;
            if (b > highest_board_set) {
                highest_board_set = b;
            }
        }
    }
    return highest_board_set;
}
