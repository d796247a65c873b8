// The comment lines that movesearch writes above a movement: its prose,
// broken at blanks into lines that every reader takes.
#pragma once

#include <string>
#include <vector>

// Adds text to comments as lines of at most 100 characters, broken at blanks
// (a word longer than that at 100), so that every line stays well within
// movegen's 128.
void add_wrapped(std::vector<std::string>& comments, const std::string& text);
