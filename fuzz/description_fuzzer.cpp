// Fuzzes movegen from its description to its movement file: the input's first
// three bytes choose the counts (2 to 40 pairs, an odd count with its sit-out
// pair, 1 to 40 rounds, 0 to 40 board sets), the rest is the description. The
// description is also read with every tab and carriage return made a space
// and behind a byte-order mark (one put in front where it has none), which
// must read the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "analysis_report.h"
#include "chart.h"
#include "checks.h"
#include "description.h"
#include "fatal.h"
#include "file_names.h"
#include "fuzz_directory.h"
#include "generation.h"
#include "movement_file.h"
#include "seat_rules.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    set_program_name("movegen");
    enter_fuzz_directory();
    return 0;
}

namespace {

// The description with spaces for its other blanks, behind a byte-order mark:
// one put in front unless it starts with one already (a second one would be
// no mark but text).
std::string with_spaces_behind_a_mark(const std::uint8_t* data, std::size_t size) {
    const std::string mark = "\xEF\xBB\xBF";
    std::string text(reinterpret_cast<const char*>(data), size);
    if (!text.starts_with(mark)) {
        text.insert(0, mark);
    }
    for (char& c : text) {
        if (c == '\t' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

// Reads description.txt; false when it is refused.
bool read_fresh(std::int16_t pairs, std::int16_t rounds, movement_description& read) {
    try {
        read = read_description("description.txt", pairs, rounds);
        return true;
    } catch (const fatal_error&) {
        return false;
    }
}

// Traps unless both reads ended alike and said the same.
void expect_same_reading(const std::uint8_t* data, std::size_t size, std::int16_t pairs,
                         std::int16_t rounds) {
    movement_description as_written;
    movement_description spaced;
    write_fuzz_file("description.txt", data, size);
    bool read_as_written = read_fresh(pairs, rounds, as_written);
    std::string text = with_spaces_behind_a_mark(data, size);
    write_fuzz_file("description.txt", reinterpret_cast<const std::uint8_t*>(text.data()),
                    text.size());
    bool read_spaced = read_fresh(pairs, rounds, spaced);
    if (read_as_written != read_spaced || !(as_written == spaced)) {
        std::fprintf(stderr, "tabs, carriage returns or a byte-order mark changed the reading\n");
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    auto pairs = static_cast<std::int16_t>(2 + data[0] % 39);
    auto rounds = static_cast<std::int16_t>(1 + data[1] % 40);
    auto board_sets = static_cast<std::int16_t>(data[2] % 41);
    clear_fuzz_directory("");
    expect_same_reading(data + 3, size - 3, pairs, rounds);
    write_fuzz_file("description.txt", data + 3, size - 3);

    chart movement = allocate_chart(pairs, rounds);
    std::int16_t tables = movement.tables;
    seat_rules rules;
    bool written = false;
    try {
        movement_description description = read_description("description.txt", pairs, rounds);
        seat_description(description, movement, rules);
        generate_rounds(movement, rules);
        rotate_board_sets(movement, board_sets);
        check_movement(movement, stderr);
        print_analysis_report(movement, board_sets, report_form::movegen);
        write_movement_file(movement);
        written = true;
    } catch (const fatal_error&) {
    }
    release_chart(movement);

    // A run that returns wrote the whole file; no run leaves a temporary.
    expect_no_temporary_file();
    if (written) {
        std::string name = brip_file_name(tables, rounds, ".fr");
        if (fuzz_file_size(name.c_str()) != static_cast<long>(record_size) * tables * rounds) {
            __builtin_trap();
        }
    }
    return 0;
}
