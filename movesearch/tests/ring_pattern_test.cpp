/*
 * Checks the scoring, enumeration, construction and improvement of ring patterns, whose values are
 * +1, -1 and, for a sit-out pair, one 0. The slow but plain route, going through every pattern and
 * scoring it, is the yardstick for least_pattern_score, while constructed patterns are held
 * against the floor. Long searches take a callback that lets them go on while it returns true; the
 * tests pass either always or one that stops them at once.
 */
#include "ring_pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

std::function<bool()> always = [] { return true; };

ring_pattern pattern_of(std::vector<int> values) {
    return ring_pattern{std::move(values)};
}

int count_of(const ring_pattern& pattern, int value) {
    return static_cast<int>(std::count(pattern.value.begin(), pattern.value.end(), value));
}

// Gathers the patterns with their scores in the order they are visited. The visitor always returns
// true, so only the limit leaves patterns out, and INT64_MAX leaves out none.
std::vector<std::pair<ring_pattern, std::int64_t>> every_pattern(int n, table_one kind,
                                                                 std::int64_t limit) {
    std::vector<std::pair<ring_pattern, std::int64_t>> found;
    enumerate_patterns(
        n, kind, limit,
        [&](const ring_pattern& pattern, std::int64_t score) {
            found.push_back({pattern, score});
            return true;
        },
        always);
    return found;
}

TEST(pattern_score, sums_the_squares_of_the_autocorrelation_plus_one) {
    // + + - - -: C(1) = 1 - 1 + 1 + 1 - 1 = 1, C(2) = -1 - 1 + 1 - 1 - 1 = -3,
    // C(3) = C(2), C(4) = C(1): 2 x 2^2 + 2 x (-2)^2.
    EXPECT_EQ(pattern_score(pattern_of({1, 1, -1, -1, -1})), 16);
    // The quadratic residues 1, 2 and 4 of 7: every C(d) is -1.
    EXPECT_EQ(pattern_score(pattern_of({-1, 1, 1, -1, 1, -1, -1})), 0);
    // A gap: C(1) = 0 - 1 + 0 = -1.
    EXPECT_EQ(pattern_score(pattern_of({0, 1, -1})), 0);
    // + - - with a stationary pair: C(1) = C(2) = -1.
    EXPECT_EQ(pattern_score(pattern_of({1, -1, -1})), 0);
}

// With n values of +1 and -1, C(d) is n modulo 4. For n = 9 it can therefore be 1 or -3 but never
// -1, so each of the 8 shifts adds at least 2^2 = 4, which gives 32; for n = 13 it is 12 x 4 = 48.
// For n = 7 a C(d) of -1 is possible and the floor is 0.
TEST(pattern_score_floor, is_4_for_every_shift_when_n_is_1_modulo_4_with_a_stationary_pair) {
    EXPECT_EQ(pattern_score_floor(9, table_one::stationary_pair), 32);
    EXPECT_EQ(pattern_score_floor(13, table_one::stationary_pair), 48);
    EXPECT_EQ(pattern_score_floor(7, table_one::stationary_pair), 0);
    EXPECT_EQ(pattern_score_floor(9, table_one::sit_out_pair), 0);
}

// Fixing position 0 drops most turned copies, not all of them, when there is no gap. For n = 7 the
// 35 ways to place three +1 values fall into 5 classes under turning, and each class appears three
// times among the 15, once for each +1 that can stand at position 0. What must not repeat is the
// list of values itself.
TEST(enumerate_patterns, goes_through_every_pattern_once_up_to_turning_the_ring) {
    struct row {
        int n;
        table_one kind;
        std::size_t count;  // position 0 fixed, the other +1 positions chosen
    };
    const row rows[] = {
        {7, table_one::stationary_pair, 15},  // 2 more of 6 positions
        {7, table_one::sit_out_pair, 20},     // 3 of 6
        {9, table_one::stationary_pair, 56},  // 3 of 8
        {9, table_one::sit_out_pair, 70},     // 4 of 8
        {3, table_one::stationary_pair, 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.n);
        auto found = every_pattern(r.n, r.kind, INT64_MAX);
        EXPECT_EQ(found.size(), r.count);
        std::vector<std::vector<int>> distinct;
        for (const auto& [pattern, score] : found) {
            ASSERT_EQ(static_cast<int>(pattern.value.size()), r.n);
            EXPECT_EQ(score, pattern_score(pattern));
            EXPECT_EQ(count_of(pattern, 1), (r.n - 1) / 2);
            if (r.kind == table_one::sit_out_pair) {
                EXPECT_EQ(pattern.value[0], 0);
                EXPECT_EQ(count_of(pattern, -1), (r.n - 1) / 2);
            } else {
                EXPECT_EQ(pattern.value[0], 1);
                EXPECT_EQ(count_of(pattern, -1), (r.n + 1) / 2);
            }
            distinct.push_back(pattern.value);
        }
        // std::unique drops only equal neighbours, so the lists are sorted first. It returns the
        // old end exactly when no two are equal.
        std::sort(distinct.begin(), distinct.end());
        EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end());
    }
}

TEST(enumerate_patterns, passes_only_the_patterns_within_the_limit_and_stops_when_asked) {
    auto all = every_pattern(11, table_one::stationary_pair, INT64_MAX);
    std::size_t within = 0;
    for (const auto& [pattern, score] : all) {
        // The comparison adds 1 or 0. The limit is inclusive, so a score of exactly 64 counts.
        within += score <= 64;
    }
    auto limited = every_pattern(11, table_one::stationary_pair, 64);
    EXPECT_EQ(limited.size(), within);
    // Without this, a limit that every pattern meets would let the test pass with no filtering
    // done.
    EXPECT_LT(within, all.size());
    for (const auto& [pattern, score] : limited) {
        EXPECT_LE(score, 64);
    }

    int visits = 0;
    bool finished = enumerate_patterns(
        11, table_one::stationary_pair, INT64_MAX,
        [&](const ring_pattern&, std::int64_t) { return ++visits < 3; }, always);
    EXPECT_FALSE(finished);
    EXPECT_EQ(visits, 3);
}

TEST(least_pattern_score, is_the_least_of_all_and_gives_the_reachable_figures) {
    for (int n : {5, 7, 9, 11, 13}) {
        for (table_one kind : {table_one::stationary_pair, table_one::sit_out_pair}) {
            SCOPED_TRACE(n);
            std::int64_t least = INT64_MAX;
            for (const auto& [pattern, score] : every_pattern(n, kind, INT64_MAX)) {
                least = std::min(least, score);
            }
            EXPECT_EQ(least_pattern_score(n, kind, always), least);
        }
    }
    // The averaged badness of a round robin without findings is score / pairs:
    // 3.20 for 10 pairs, 3.43 for 14, 2.29 for 28.
    EXPECT_EQ(least_pattern_score(9, table_one::stationary_pair, always), 32);
    EXPECT_EQ(least_pattern_score(13, table_one::stationary_pair, always), 48);
    // 27 is 3 modulo 4, so every C(d) + 1 is a multiple of 4, yet they cannot all be 0 here: 64
    // means four shifts at 4 or -4, each adding 16.
    EXPECT_EQ(least_pattern_score(27, table_one::stationary_pair, always), 64);
    // A score is a sum of squares and never negative, which leaves -1 free to mean that the search
    // was stopped.
    EXPECT_EQ(least_pattern_score(27, table_one::stationary_pair, [] { return false; }), -1);
}

TEST(constructed_patterns, reach_the_floor_where_a_construction_is_known) {
    struct row {
        int n;
        table_one kind;
        std::size_t count;
    };
    // The counts are exact, so a new construction for one of these lengths changes its row. The
    // lengths with two patterns, 7, 15 and 31, are each one less than a power of two; 35 = 5 x 7
    // and 143 = 11 x 13 are products of twin primes. In a row with count 0 the inner loop has
    // nothing to check.
    const row rows[] = {
        {7, table_one::stationary_pair, 2},  {11, table_one::stationary_pair, 1},
        {13, table_one::stationary_pair, 1}, {15, table_one::stationary_pair, 2},
        {29, table_one::stationary_pair, 1}, {31, table_one::stationary_pair, 2},
        {35, table_one::stationary_pair, 1}, {143, table_one::stationary_pair, 1},
        {13, table_one::sit_out_pair, 1},    {29, table_one::sit_out_pair, 1},
        {9, table_one::stationary_pair, 0},  {27, table_one::stationary_pair, 0},
        {15, table_one::sit_out_pair, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.n);
        std::vector<ring_pattern> patterns = constructed_patterns(r.n, r.kind);
        EXPECT_EQ(patterns.size(), r.count);
        for (const ring_pattern& pattern : patterns) {
            EXPECT_EQ(pattern_score(pattern), pattern_score_floor(r.n, r.kind));
            EXPECT_EQ(count_of(pattern, 1), (r.n - 1) / 2);
            EXPECT_EQ(count_of(pattern, 0), r.kind == table_one::sit_out_pair ? 1 : 0);
        }
    }
}

TEST(improved_pattern, keeps_the_kind_and_finds_the_best_of_a_short_ring) {
    std::mt19937_64 random(3);
    ring_pattern nine = improved_pattern(9, table_one::stationary_pair, 20000, random, always);
    // 32 and, below, 48 are the floors for 9 and 13, so no pattern could do better. The gap
    // pattern is compared with the least score instead, as its floor of 0 need not be reachable.
    EXPECT_EQ(pattern_score(nine), 32);
    EXPECT_EQ(count_of(nine, 1), 4);
    EXPECT_EQ(count_of(nine, -1), 5);
    ring_pattern thirteen = improved_pattern(13, table_one::stationary_pair, 20000, random, always);
    EXPECT_EQ(pattern_score(thirteen), 48);
    ring_pattern gap = improved_pattern(9, table_one::sit_out_pair, 20000, random, always);
    EXPECT_EQ(gap.value[0], 0);
    EXPECT_EQ(count_of(gap, 1), 4);
    EXPECT_EQ(count_of(gap, -1), 4);
    EXPECT_EQ(pattern_score(gap), least_pattern_score(9, table_one::sit_out_pair, always));
    // Stopped at once, it still gives a pattern of its kind.
    ring_pattern stopped =
        improved_pattern(51, table_one::stationary_pair, 1000000, random, [] { return false; });
    // (51 - 1) / 2 = 25 and (51 + 1) / 2 = 26, so together they fill the ring and no position is
    // left at 0.
    EXPECT_EQ(count_of(stopped, 1), 25);
    EXPECT_EQ(count_of(stopped, -1), 26);
}

TEST(transformed_pattern, keeps_the_score) {
    ring_pattern pattern = pattern_of({1, 1, -1, 1, -1, -1, -1, 1, -1});
    EXPECT_EQ(transformed_pattern(pattern, 1, 0).value, pattern.value);
    // An offset of 1 reads each value from one position further on, so the value at position 0
    // comes round to the end.
    EXPECT_EQ(transformed_pattern(pattern, 1, 1).value,
              (std::vector<int>{1, -1, 1, -1, -1, -1, 1, -1, 1}));
    // These are the numbers below 9 that share no factor with it. Multiplying by one of them
    // permutes the positions and only reorders the C(d), so the sum stays 32; 3 or 6 would send
    // several positions to the same place.
    for (int unit : {1, 2, 4, 5, 7, 8}) {
        for (int offset : {0, 3, 8}) {
            EXPECT_EQ(pattern_score(transformed_pattern(pattern, unit, offset)),
                      pattern_score(pattern));
        }
    }
}

}  // namespace
