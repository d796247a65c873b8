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

// The note under pdfcards' table cards and under the travellers and the
// set-up of the movement file of a case, worked out from its counts: the
// real pairs, the tables at which two of them play (13 pairs at 6), the
// rounds and the board sets; empty for the cases not listed.
inline std::string movement_note(const movement_case& c, const std::string& file, bool english) {
    const struct {
        const char* row;
        const char* german;
        const char* english;
    } counts[] = {
        {"14 pairs", "14 Paare, 7 Tische, 13 Runden, 13 Boards\xc3\xa4tze",
         "14 pairs, 7 tables, 13 rounds, 13 board sets"},
        {"13 pairs", "13 Paare, 6 Tische, 13 Runden, 13 Boards\xc3\xa4tze",
         "13 pairs, 6 tables, 13 rounds, 13 board sets"},
        {"12 pairs in 40 rounds, 11 board sets",
         "12 Paare, 6 Tische, 40 Runden, 11 Boards\xc3\xa4tze",
         "12 pairs, 6 tables, 40 rounds, 11 board sets"},
    };
    for (const auto& line : counts) {
        if (std::string(line.row) == c.row) {
            return english ? std::string("Movement: ") + line.english + ", from " + file
                           : std::string("Bewegung: ") + line.german + ", aus " + file;
        }
    }
    return "";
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
