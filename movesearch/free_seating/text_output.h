// The movement the search found, in the open text format that movetext reads
// (text_format.h): the header, then comment lines ("#" to the end of the
// line) that give the check findings and the averaged badness, what is
// forced, the lower bound and its gap, what is proven, how the board sets
// move and how to print the cards, then a line a round.
#pragma once

#include <cstdio>

#include "room_search.h"

// Writes the best movement of the outcome with its comments. Write errors are
// left to the close of out.
void write_room_movement(std::FILE* out, const room_request& request, const room_outcome& outcome);
