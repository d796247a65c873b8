#include "movement_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "fatal.h"
#include "file_names.h"
#include "input_file.h"
#include "printable_text.h"
#include "replacement_file.h"
#include "standard_output.h"

namespace {

// Reads the first kept bytes of the stream, which may be a pipe's or a
// device's, into records, and one byte more to learn whether the file is
// longer: nothing beyond that is read, so an endless input ends the reading
// as soon as it is too long. Returns the number of bytes read, at most kept +
// 1; a read error ends it early, the stream's error flag then telling.
long read_records(std::FILE* stream, std::size_t kept, std::string& records) {
    records.assign(kept + 1, '\0');
    std::size_t got = std::fread(records.data(), 1, kept + 1, stream);
    records.resize(std::min(got, kept));
    return static_cast<long>(got);
}

// Ends the program where the record of table t in round r cannot be played:
// a pair seated a second time in the round (the chart holds the tables of
// the records read so far, 0 where a pair has none yet), a pair against
// itself, or no board set where two real pairs play.
void refuse_unplayable_table(const chart& movement, const char* name, int t, int r, int n, int e,
                             int board_set) {
    if (n == e) {
        fatal("Pair %d plays against itself at table %d in round %d of file '%s'\n", n, t, r, name);
    }
    for (int p : {n, e}) {
        const std::int16_t seat = movement.at(p, r).table;
        if (seat != 0) {
            fatal("Pair %d is seated twice in round %d of file '%s', at tables %d and %d\n", p, r,
                  name, seat, t);
        }
    }
    if (board_set == 0 && n != movement.sit_out_pair && e != movement.sit_out_pair) {
        fatal(
            "Board set 0 at table %d in round %d of file '%s', where pairs %d and %d play: board "
            "sets are numbered from 1\n",
            t, r, name, n, e);
    }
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
    // The name may come from the command line: the messages show it printable.
    std::string shown = printable(name);
    if (file.stream == nullptr) {
        fatal("Unable to open file '%s' for read\n", shown.c_str());
    }
    int expected = record_size * movement.tables * movement.rounds;
    std::string records;
    long length = read_records(file.stream, static_cast<std::size_t>(expected), records);
    if (std::ferror(file.stream) || length < expected) {
        fatal("Unable to read correctly from file '%s'\n", shown.c_str());
    }
    if (length > expected) {
        // The end of a pipe or a device may never come: say what is known.
        struct stat status;
        if (fstat(fileno(file.stream), &status) == 0 && S_ISREG(status.st_mode)) {
            fatal("Bad size of file '%s': %lld bytes, expected %d for %d tables and %d rounds\n",
                  shown.c_str(), static_cast<long long>(status.st_size), expected, movement.tables,
                  movement.rounds);
        }
        fatal(
            "Bad size of file '%s': more than %d bytes, expected %d for %d tables and %d rounds\n",
            shown.c_str(), expected, expected, movement.tables, movement.rounds);
    }
    std::int16_t highest_board_set = 0;
    // Every seat cleared: a pair is at no table until its record is read.
    for (int p = 1; p <= movement.seated_pairs; ++p) {
        std::fill_n(&movement.at(p, 1), movement.rounds, chart_entry{});
    }
    for (int t = 1; t <= movement.tables; ++t) {
        for (int r = 1; r <= movement.rounds; ++r) {
            std::size_t at = static_cast<std::size_t>(record_size) *
                             static_cast<std::size_t>((t - 1) * movement.rounds + (r - 1));
            auto byte = [&](int i) { return static_cast<unsigned char>(records[at + i]); };
            int n = byte(record_north_south);
            int e = byte(record_east_west);
            auto b = static_cast<std::int16_t>(byte(record_board_set));
            if (!is_pair(movement, n)) {
                fatal("Bad pair in file '%s' t=%d r=%d p=%d\n", shown.c_str(), t, r, n);
            }
            if (!is_pair(movement, e)) {
                fatal("Bad versus in file '%s' t=%d r=%d p=%d\n", shown.c_str(), t, r, n);
            }
            refuse_unplayable_table(movement, shown.c_str(), t, r, n, e, b);
            seat_at_table(movement, r, t, n, e, b);
            if (b > highest_board_set) {
                highest_board_set = b;
            }
        }
    }
    return highest_board_set;
}
