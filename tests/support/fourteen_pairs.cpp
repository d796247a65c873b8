/*
 * Holds the two description texts and makes the first one's movement file by running movegen in a
 * scratch directory of its own.
 */
#include "fourteen_pairs.h"

#include <gtest/gtest.h>

#include "program_run.h"

const std::string fourteen_pairs_91_sets_description =
    "1 14 1 1\n2 2 13 14\n3 3 12 27\n4 4 11 40\n5 5 10 53\n6 6 9 66\n7 7 8 79\n"
    "14 NS 3 5 7 9 11 13\n";

const std::string fourteen_pairs_7_sets_description =
    "# 14 pairs, 13 rounds\n"
    "1 14 1 1\n2 2 13 2\n3 3 12 3\n4 4 11 4\n5 5 10 5\n6 6 9 6\n7 7 8 7\n"
    "14 NS 3 5 7 9 11 13\n";

std::string fourteen_pairs_91_sets_movement() {
    scratch_directory work;
    write_file(work.file("fair07.txt"), fourteen_pairs_91_sets_description);
    program_result made = run_program(movegen_path(), {"-b91"}, work.path());
    EXPECT_EQ(made.status, 0) << made.err;
    // In the name, 07 is the 7 tables and 13 the rounds.
    return read_file(work.file("brip0713.fr"));
}
