#include "lower_bound.h"

#include <cmath>
#include <vector>

#include "chart.h"
#include "seating_plan.h"

namespace {

// The fewest lines that spreading count meetings (or plays) over choices
// opponents (or board sets) can give: m of them on one choice give m(m - 1).
std::int64_t spread_lines(std::int64_t count, std::int64_t choices) {
    if (choices <= 0) {
        return count * (count - 1);
    }
    std::int64_t each = count / choices;
    std::int64_t more = count % choices;
    return more * (each + 1) * each + (choices - more) * each * (each - 1);
}

}  // namespace

findings_floor forced_findings(const bound_counts& counts) {
    findings_floor floor;
    const std::int64_t seated = seated_pair_count(counts.pairs);
    const std::int64_t kept = counts.kept;
    // Two kept pairs sit at two tables all through and never meet.
    floor.meetings = (seated - kept) * spread_lines(counts.rounds, seated - 1) +
                     kept * spread_lines(counts.rounds, seated - kept);
    floor.replays = seated * spread_lines(counts.rounds, counts.board_sets);
    const std::int16_t tables = table_count(counts.pairs);
    std::vector<std::int64_t> tables_on(static_cast<std::size_t>(counts.board_sets) + 1, 0);
    for (std::int16_t set : standard_start_sets(tables, counts.board_sets)) {
        ++tables_on[set];
    }
    for (std::int64_t m : tables_on) {
        floor.shared += 4 * m * (m - 1) * counts.rounds;
    }
    return floor;
}

std::int64_t column_parity_floor(const bound_counts& counts) {
    const std::int64_t p = counts.pairs;
    if (p % 4 != 2 || counts.rounds != p - 1 || counts.board_sets != counts.rounds) {
        return 0;
    }
    return 4 * (p - 1) * (p - 2);
}

std::int64_t cell_parity_floor(const bound_counts& counts) {
    const std::int64_t p = counts.pairs;
    const std::int64_t r = counts.rounds;
    if (p % 2 != 0 || counts.board_sets != r || r > p - 1) {
        return 0;
    }
    return r % 2 != 0 ? p * (p - 1 - r) : p * r;
}

std::int64_t spectral_floor(const bound_counts& counts) {
    const double p = counts.pairs;
    const double r = counts.rounds;
    const double sets = counts.board_sets;
    const double outside = p - 1 - sets;  // nontrivial eigenvalues beyond the largest B
    if (outside <= 0 || sets <= 0) {
        return 0;
    }
    // The degrees of the meeting graph of the real pairs: every round a real
    // pair does not sit out it meets another. With a sit-out pair that meets
    // nobody twice, r pairs sit out once.
    double trace = 0;
    double trace_of_square = 0;
    if (counts.pairs % 2 == 0) {
        if (r > p - 1) {
            return 0;
        }
        trace = p * r;
        trace_of_square = p * r * r + trace;
    } else {
        if (r > p) {
            return 0;
        }
        trace = r * (r - 1) + (p - r) * r;
        trace_of_square = r * (r - 1) * (r - 1) + (p - r) * r * r + trace;
    }
    // The least s, the sum of the smallest eigenvalues, for which
    // s^2 / outside + (trace - s)^2 / sets <= trace_of_square.
    const double a = 1 + sets / outside;
    const double c = trace * trace - sets * trace_of_square;
    if (c <= 0) {
        return 0;
    }
    const double s = (trace - std::sqrt(trace * trace - a * c)) / a;
    return static_cast<std::int64_t>(std::ceil(s * s / outside - 1e-9));
}

badness_bound badness_floor(const bound_counts& counts) {
    badness_bound bound;
    if (forced_findings(counts).total() > 0) {
        return bound;
    }
    struct argument {
        std::int64_t square_sum;
        const char* name;
    };
    const argument arguments[] = {
        {column_parity_floor(counts), "the balance of the board sets' columns"},
        {cell_parity_floor(counts), "the parity of the cells"},
        {spectral_floor(counts), "the spectrum of the meeting graph"},
    };
    for (const argument& a : arguments) {
        if (a.square_sum > bound.square_sum) {
            bound.square_sum = a.square_sum;
            bound.argument = a.name;
        }
    }
    return bound;
}
