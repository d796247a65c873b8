// The movements written by hand in the text format of other movement
// programs, in tests/movements/, each worked out from the rules of its kind
// of movement, as its comment says:
//   balanced-8-pairs.asc   8 pairs, 4 tables, 7 rounds; averaged badness 0.00
//   mitchell-14-pairs.asc  14 pairs, 7 tables, 7 rounds; averaged badness 42.00
//   mitchell-13-pairs.asc  13 pairs and a sit-out, 7 tables, 7 rounds; 29.62
#pragma once

#include <string>

#include "program_run.h"

// The text of tests/movements/name; the test fails when it cannot be read.
std::string hand_written_movement(const std::string& name);

// Puts tests/movements/name into the directory and turns it into its
// movement file there with movetext; the test fails when movetext does not.
void convert_hand_written_movement(const scratch_directory& work, const std::string& name);
