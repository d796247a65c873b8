// What movesearch says of the outcome of its search, in words: the comments
// at the head of the description it prints, which movegen skips, and the last
// line on the error stream.
#pragma once

#include <string>
#include <vector>

#include "search.h"
#include "search_clock.h"

// The description's comments: the counts, the figures and the movegen
// command in the first; what is proven; who stays at a table. No line is
// longer than about 100 characters.
std::vector<std::string> outcome_comments(const search_request& request,
                                          const search_outcome& outcome);

// The last line on the error stream: what is proven, or that nothing is and
// why the search ended.
void tell_outcome(const search_request& request, const search_outcome& outcome,
                  search_clock& clock);
