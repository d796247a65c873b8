// The two 14-pair descriptions that the tests run movegen on. In both pair 14
// stays at table 1 and sits East-West in the odd rounds from 3 on, and the
// other 13 pairs turn as a ring, so that every pair meets every other once.
// They differ in the board sets of round 1.
#pragma once

#include <string>

// Each table starts 13 board sets above the one before (1, 14, ..., 79), so
// with 91 board sets ("-b91") no set is played twice and the checks find
// nothing.
extern const std::string fourteen_pairs_91_sets_description;

// Table t starts on board set t, after a comment line; without "-b" every
// table goes on with set 1 from round 2.
extern const std::string fourteen_pairs_7_sets_description;

// The movement file movegen makes of fourteen_pairs_91_sets_description with
// -b91, 910 bytes; the test fails when movegen does not make it.
std::string fourteen_pairs_91_sets_movement();
