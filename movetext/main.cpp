// movetext: converts a movement between the binary movement file and the
// open text format of other movement programs. From a movement file it
// writes the text format, or CSV, on standard output; from a text file
// (".asc") it prints the analysis report and writes the movement file. Either
// way it runs movegen's checks on the movement first, a flood of findings
// summed up by kind.
#include <cstdio>
#include <string>

#include "analysis_report.h"
#include "chart.h"
#include "checks.h"
#include "command_line.h"
#include "csv_format.h"
#include "fatal.h"
#include "file_names.h"
#include "movement_file.h"
#include "standard_output.h"
#include "table_movement.h"
#include "text_format.h"

namespace {

// The movement file of the command line, or the default one, to standard
// output, checked: the findings come before the text, and a file the text
// cannot hold is refused before them.
void write_movement_as_text(const settings& options) {
    check_counts(options, program_kind::movetext);
    // The chart lives until the program ends; static storage keeps it
    // reachable to the very end, so a leak checker does not count it.
    static chart movement = allocate_chart(options.pairs, options.rounds);
    std::string name = options.input_name != nullptr
                           ? options.input_name
                           : brip_file_name(options.tables, options.rounds, ".tue");
    std::int16_t highest_board_set = read_movement_file(name.c_str(), movement);
    table_movement by_table = tables_of_chart(movement, highest_board_set, name.c_str());
    check_movement_summarised(movement, stderr);
    if (options.csv) {
        write_csv_format(stdout, by_table, options.boards_per_round);
    } else {
        write_text_format(stdout, by_table);
    }
}

// The text file to the movement file, checked and reported as movegen
// checks and reports its own: the findings, up to a flood, stand where
// movegen's do, right before the report. They are warnings only; published movements that share
// boards between tables, relay them or have a rover are findings there, and
// still become movement files.
void write_text_as_movement(const char* name) {
    table_movement by_table = read_text_format(name);
    static chart movement = chart_of_tables(by_table);
    check_movement_summarised(movement, stderr);
    print_analysis_report(movement, by_table.board_sets, report_form::movegen);
    write_movement_file(movement);
}

}  // namespace

int main(int argc, char** argv) {
    guard_standard_output();
    set_program_name(argv[0]);
    settings options = scan_arguments(argc, argv, program_kind::movetext);
    if (is_text_format_name(options.input_name)) {
        write_text_as_movement(options.input_name);
    } else {
        write_movement_as_text(options);
    }
    close_standard_output();
    return 0;
}
