#include "movement_file.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "fatal.h"
#include "file_names.h"
#include "input_file.h"
#include "replacement_file.h"
#include "standard_output.h"

namespace {

// Reads the stream to its end, which may be a pipe's, keeping the first kept
// bytes in records and only counting the rest. Returns the number of bytes
// read; a read error ends it early, the stream's error flag then telling.
long read_whole_file(std::FILE* stream, std::size_t kept, std::string& records) {
    records.clear();
    records.reserve(kept);
    long length = 0;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) {
        length += static_cast<long>(got);
        if (records.size() < kept) {
            records.append(buffer, std::min(got, kept - records.size()));
        }
    }
    return length;
}

}  // namespace

void write_movement_file(const chart& movement) {
    replacement_file file;
    if (!open_replacement(file, brip_file_name(movement.tables, movement.rounds, ".fr"), "wb")) {
        fatal("Unable to open file '%s' for write\n", file.name.c_str());
    }
    inform("Writing to file '%s'\n\n", file.name.c_str());
    // The report goes out before the file is written, so that it stands in
    // full whatever becomes of the writing.
    flush_standard_output();

    const std::vector<std::int16_t> lowest = lowest_pairs_at_tables(movement);
    for (int t = 1; t <= movement.tables; ++t) {
        for (int r = 1; r <= movement.rounds; ++r) {
            unsigned char record[record_size] = {};
            int p = lowest[static_cast<std::size_t>(r - 1) * movement.tables + (t - 1)];
            if (p != 0) {
                const chart_entry& cell = movement.at(p, r);
                if (!is_pair(movement, cell.versus)) {
                    abandon_replacement(file);
                    fatal("Bad versus for file '%s' t=%d r=%d p=%d\n", file.name.c_str(), t, r, p);
                }
                if (cell.board_set < 0 || cell.board_set > 255) {
                    abandon_replacement(file);
                    fatal("Bad board set for file '%s' t=%d r=%d b=%d, expected 0 to 255\n",
                          file.name.c_str(), t, r, cell.board_set);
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
                fatal("Unable to write correctly to file '%s'\n", file.name.c_str());
            }
        }
    }
    if (!finish_replacement(file)) {
        fatal("Unable to write correctly to file '%s'\n", file.name.c_str());
    }
}

std::int16_t read_movement_file(const char* name, chart& movement) {
    std::string default_name;
    if (name == nullptr) {
        default_name = brip_file_name(movement.tables, movement.rounds, ".tue");
        name = default_name.c_str();
    }
    input_file file{std::fopen(name, "rb")};
    if (file.stream == nullptr) {
        fatal("Unable to open file '%s' for read\n", name);
    }
    int expected = record_size * movement.tables * movement.rounds;
    std::string records;
    long length = read_whole_file(file.stream, static_cast<std::size_t>(expected), records);
    if (std::ferror(file.stream) || length < expected) {
        fatal("Unable to read correctly from file '%s'\n", name);
    }
    if (length > expected) {
        fatal("Bad size of file '%s': %ld bytes, expected %d for %d tables and %d rounds\n", name,
              length, expected, movement.tables, movement.rounds);
    }
    std::int16_t highest_board_set = 0;
    for (int t = 1; t <= movement.tables; ++t) {
        for (int r = 1; r <= movement.rounds; ++r) {
            std::size_t at = static_cast<std::size_t>(record_size) *
                             static_cast<std::size_t>((t - 1) * movement.rounds + (r - 1));
            auto byte = [&](int i) { return static_cast<unsigned char>(records[at + i]); };
            int n = byte(record_north_south);
            int e = byte(record_east_west);
            auto b = static_cast<std::int16_t>(byte(record_board_set));
            if (!is_pair(movement, n)) {
                fatal("Bad pair in file '%s' t=%d r=%d p=%d\n", name, t, r, n);
            }
            if (!is_pair(movement, e)) {
                fatal("Bad versus in file '%s' t=%d r=%d p=%d\n", name, t, r, n);
            }
            seat_at_table(movement, r, t, n, e, b);
            if (b > highest_board_set) {
                highest_board_set = b;
            }
        }
    }
    return highest_board_set;
}
