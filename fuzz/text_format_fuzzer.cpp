// Fuzzes movetext from a text file to the movement file and back; the whole
// input is the text file. A text that the reader takes is checked as movetext
// checks it, the findings summed up numbering what counting them gives, and
// must give a complete movement file, which the movement-file reader takes
// back into the same tables, and whose text, written and read again, is the
// same movement.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "analysis_report.h"
#include "chart.h"
#include "checks.h"
#include "fatal.h"
#include "file_names.h"
#include "fuzz_directory.h"
#include "movement_file.h"
#include "table_movement.h"
#include "text_format.h"

namespace {

// Aborts, so that the fuzzer reports it, with what went wrong.
[[noreturn]] void found(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    __builtin_trap();
}

bool same_movement(const table_movement& a, const table_movement& b) {
    if (a.pairs != b.pairs || a.tables != b.tables || a.rounds != b.rounds ||
        a.board_sets != b.board_sets || a.sets.size() != b.sets.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.sets.size(); ++i) {
        if (a.sets[i].north_south != b.sets[i].north_south ||
            a.sets[i].east_west != b.sets[i].east_west ||
            a.sets[i].board_set != b.sets[i].board_set) {
            return false;
        }
    }
    return true;
}

// The movement file just written, read back the way movetext reads one.
table_movement read_back(const table_movement& by_table, const std::string& name) {
    chart movement = allocate_chart(by_table.pairs, by_table.rounds);
    table_movement back;
    try {
        std::int16_t highest_board_set = read_movement_file(name.c_str(), movement);
        back = tables_of_chart(movement, highest_board_set, name.c_str());
    } catch (const fatal_error&) {
        found("the movement file written from the text cannot be read back");
    }
    release_chart(movement);
    return back;
}

// The movement written in the text format and read again.
table_movement text_again(const table_movement& by_table) {
    std::FILE* out = std::fopen("again.asc", "w");
    if (out == nullptr) {
        found("cannot write again.asc");
    }
    write_text_format(out, by_table);
    if (std::fclose(out) != 0) {
        found("cannot write again.asc");
    }
    try {
        return read_text_format("again.asc");
    } catch (const fatal_error&) {
        found("the text written of a movement cannot be read again");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    set_program_name("movetext");
    enter_fuzz_directory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    clear_fuzz_directory("");
    write_fuzz_file("movement.asc", data, size);
    table_movement by_table;
    try {
        by_table = read_text_format("movement.asc");
    } catch (const fatal_error&) {
        expect_no_temporary_file();
        return 0;
    }

    chart movement = chart_of_tables(by_table);
    if (check_movement_summarised(movement, stderr) != count_findings(movement)) {
        found("the summed-up findings are not the findings counted");
    }
    print_analysis_report(movement, by_table.board_sets, report_form::movegen);
    bool written = false;
    try {
        write_movement_file(movement);
        written = true;
    } catch (const fatal_error&) {
    }
    release_chart(movement);
    expect_no_temporary_file();
    if (!written) {
        found("a movement the text reader took could not be written");
    }
    std::string name = brip_file_name(by_table.tables, by_table.rounds, ".fr");
    if (fuzz_file_size(name.c_str()) !=
        static_cast<long>(record_size) * by_table.tables * by_table.rounds) {
        found("the movement file does not hold a record for every table and round");
    }
    if (!same_movement(read_back(by_table, name), by_table)) {
        found("the movement file read back is another movement");
    }
    if (!same_movement(text_again(by_table), by_table)) {
        found("the text written and read again is another movement");
    }
    return 0;
}
