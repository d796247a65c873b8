// The 14-pair round robin that the end-to-end tests run the programs on.
#pragma once

#include <string>

// Its description: pair 14 stays at table 1, the others go round. Each table
// starts 13 board sets above the one before, so with 91 board sets ("-b91")
// no set is played twice and the checks find nothing.
extern const std::string fair07;

// The movement file movegen makes of fair07 with -b91, 910 bytes; the test
// fails when movegen does not make it.
std::string fourteen_pair_movement();
