// Fuzzes movegen from its description to its movement file: the input's first
// three bytes choose the counts (2 to 40 pairs, an odd count with its sit-out
// pair, 1 to 40 rounds, 0 to 40 board sets), the rest is the description.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "analysis_report.h"
#include "chart.h"
#include "checks.h"
#include "description.h"
#include "fatal.h"
#include "fuzz_directory.h"
#include "generation.h"
#include "movement_file.h"
#include "seat_rules.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    set_program_name("movegen");
    enter_fuzz_directory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    auto pairs = static_cast<std::int16_t>(2 + data[0] % 39);
    auto rounds = static_cast<std::int16_t>(1 + data[1] % 40);
    auto board_sets = static_cast<std::int16_t>(data[2] % 41);
    clear_fuzz_directory("");
    write_fuzz_file("description.txt", data + 3, size - 3);

    chart movement = allocate_chart(pairs, rounds);
    std::int16_t tables = movement.tables;
    seat_rules rules;
    bool written = false;
    try {
        read_description("description.txt", movement, rules);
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
