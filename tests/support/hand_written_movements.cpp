/*
 * Reads hand-written movements from HAND_WRITTEN_DIR and converts a copy of one in the caller's
 * scratch directory.
 */
#include "hand_written_movements.h"

#include <gtest/gtest.h>

#include "program_run.h"

std::string hand_written_movement(const std::string& name) {
    std::string text = read_file(std::string(HAND_WRITTEN_DIR) + "/" + name);
    EXPECT_FALSE(text.empty()) << "cannot read tests/movements/" << name;
    return text;
}

void convert_hand_written_movement(const scratch_directory& work, const std::string& name) {
    write_file(work.file(name), hand_written_movement(name));
    program_result converted = run_program(movetext_path(), {name}, work.path());
    EXPECT_EQ(converted.status, 0) << converted.err;
    // Any message on the error output fails the test, even with status 0.
    EXPECT_EQ(converted.err, "");
}
