// The lower bound that movesearch writes in its comments, for the page to
// show beside the best so far while the search runs.
#include <cstdint>

#include "lower_bound.h"

// The averaged badness no movement of these counts without findings can
// beat, or -1 where the counts force findings.
extern "C" double search_lower_bound(int pairs, int rounds, int board_sets, int kept) {
    bound_counts counts;
    counts.pairs = static_cast<std::int16_t>(pairs);
    counts.rounds = static_cast<std::int16_t>(rounds);
    counts.board_sets = static_cast<std::int16_t>(board_sets);
    counts.kept = static_cast<std::int16_t>(kept);
    if (forced_findings(counts).total() > 0) {
        return -1;
    }
    return static_cast<double>(badness_floor(counts).square_sum) / (pairs * (pairs - 1.0));
}
