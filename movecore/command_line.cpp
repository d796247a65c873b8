#include "command_line.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "chart.h"
#include "fatal.h"
#include "number.h"

namespace {

bool starts_with(const char* argument, const char* prefix) {
    return std::strncmp(argument, prefix, std::strlen(prefix)) == 0;
}

bool is_card_program(program_kind program) {
    return program != program_kind::movegen;
}

}  // namespace

settings scan_arguments(int argc, const char* const* argv, program_kind program) {
    settings s;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (argument[0] != '-' && !(is_card_program(program) && argument[0] == '+')) {
            s.input_name = argument;
        } else if (starts_with(argument, "-p")) {
            read_number(argument + 2, &s.pairs);
            // Saturates like the numbers themselves, so -32768 pairs cannot
            // wrap round to 32767 rounds.
            s.rounds = s.pairs > INT16_MIN ? static_cast<std::int16_t>(s.pairs - 1) : s.pairs;
        } else if (starts_with(argument, "-r")) {
            read_number(argument + 2, &s.rounds);
        } else if (is_card_program(program) && starts_with(argument, "-s")) {
            s.single_file = true;
        } else if (is_card_program(program) && starts_with(argument, "+")) {
            read_number(argument + 1, &s.extra_pair);
        } else if (program == program_kind::movegen && starts_with(argument, "-b")) {
            read_number(argument + 2, &s.board_sets);
        } else if (program == program_kind::texcards && starts_with(argument, "-e")) {
            s.article_class = true;
        } else if (program == program_kind::texcards && starts_with(argument, "-2488")) {
            s.font_2488 = true;
        }
    }
    s.tables = table_count(s.pairs);
    return s;
}

void check_counts(const settings& counts, program_kind program) {
    if (counts.pairs < 2 || counts.pairs > 255) {
        fatal("Bad number of pairs %d, expected 2 to 255\n", counts.pairs);
    }
    if (counts.rounds < 1 || counts.rounds > 255) {
        fatal("Bad number of rounds %d, expected 1 to 255\n", counts.rounds);
    }
    if (program == program_kind::movegen && (counts.board_sets < 0 || counts.board_sets > 255)) {
        fatal("Bad number of board sets %d, expected 0 to 255\n", counts.board_sets);
    }
}

void print_count_line(const settings& counts) {
    inform("%d pairs with %d rounds\n\n", counts.pairs, counts.rounds);
}
