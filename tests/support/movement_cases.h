// The movements that the tests of the prints read back: an example
// description made by movegen, a hand-written movement made by movetext, or
// a sweep case's round robin written byte by byte. The examples are found
// below SOURCE_DIR, which the test's target defines.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "card_sweep.h"
#include "hand_written_movements.h"
#include "program_run.h"

inline std::string two_digits(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

enum class source { example, hand_written, sweep };

struct movement_case {
    const char* row;
    int pairs;
    int rounds;
    source from;
    const char* file;                   // the example's description or the hand-written movement
    int board_sets;                     // movegen's -b, or the sweep's board sets
    std::vector<std::string> switches;  // of the card programs besides -p, -r and the print's own
};

// Makes the case's movement file in the directory; its name.
inline std::string make_movement(const scratch_directory& work, const movement_case& c) {
    const std::string stem = two_digits((c.pairs + 1) / 2) + two_digits(c.rounds);
    if (c.from == source::hand_written) {
        convert_hand_written_movement(work, c.file);
        return "brip" + stem + ".fr";
    }
    if (c.from == source::sweep) {
        sweep_case sweep = {"movement", c.pairs, c.rounds, c.board_sets, {}};
        write_file(work.file(sweep_input_name(sweep)), sweep_movement_file(sweep));
        return sweep_input_name(sweep);
    }
    write_file(work.file("description.txt"),
               read_file(std::string(SOURCE_DIR) + "/examples/" + c.file));
    program_result made = run_program(
        movegen_path(),
        {"-p" + std::to_string(c.pairs), "-b" + std::to_string(c.board_sets), "description.txt"},
        work.path());
    EXPECT_EQ(made.status, 0) << made.err;
    return "brip" + stem + ".fr";
}

// The case's counts, "-pN" and "-rN", as every program takes them.
inline std::vector<std::string> counts_of(const movement_case& c) {
    return {"-p" + std::to_string(c.pairs), "-r" + std::to_string(c.rounds)};
}

// movetext's CSV ("-cN") of the movement file in the directory at
// boards_a_round boards a round.
inline std::string movement_csv(const scratch_directory& work, const movement_case& c,
                                const std::string& movement, int boards_a_round) {
    std::vector<std::string> arguments = counts_of(c);
    arguments.insert(arguments.end(), {movement, "-c" + std::to_string(boards_a_round)});
    program_result csv = run_program(movetext_path(), arguments, work.path());
    EXPECT_EQ(csv.status, 0) << csv.err;
    return csv.out;
}
