/*
 * Checks how a ring pattern becomes a layout of tables and board sets, and how that layout becomes
 * a whole movement. A pattern comes from constructed_patterns or from a search for the least
 * score; residue_layout or search_layout fills a layout for it, is_sound_layout judges the result,
 * and layout_candidate places the pairs of a ring_frame on it. A layout is used only once the call
 * that fills it has returned true, hence ASSERT_TRUE around those calls.
 */
#include "ring_layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

std::function<bool()> always = [] { return true; };

// Takes the first constructed pattern, so n and kind must have one: for n = 9 with a stationary
// pair the list is empty, and index 0 would read past its end.
ring_pattern residues_of(int n, table_one kind) {
    return constructed_patterns(n, kind)[0];
}

// The first pattern of the least score.
ring_pattern least_pattern(int n, table_one kind) {
    // The least score becomes the limit of a second pass, so whatever pattern that pass hands over
    // first already has the least score.
    std::int64_t least = least_pattern_score(n, kind, always);
    ring_pattern found;
    enumerate_patterns(
        n, kind, least,
        [&](const ring_pattern& pattern, std::int64_t) {
            found = pattern;
            // False ends the enumeration, so no later pattern of the same score overwrites the
            // first.
            return false;
        },
        always);
    return found;
}

TEST(residue_layout, lays_out_the_quadratic_residues_of_a_prime_3_modulo_4) {
    for (int n : {7, 11, 19, 23, 59}) {
        SCOPED_TRACE(n);
        ring_pattern pattern = residues_of(n, table_one::stationary_pair);
        ring_layout layout;
        ASSERT_TRUE(residue_layout(pattern, &layout));
        EXPECT_TRUE(is_sound_layout(pattern, layout));
        // The same with a gap at position 0: the sit-out pair's round robin.
        ring_pattern gap = residues_of(n, table_one::sit_out_pair);
        ASSERT_TRUE(residue_layout(gap, &layout));
        EXPECT_TRUE(is_sound_layout(gap, layout));
    }
    // 13 is a prime but 1 modulo 4, and 15 = 3 x 5 is 3 modulo 4 but no prime. Each misses one of
    // the two conditions, so both must be refused.
    ring_layout layout;
    EXPECT_FALSE(residue_layout(residues_of(13, table_one::stationary_pair), &layout));
    EXPECT_FALSE(residue_layout(least_pattern(15, table_one::stationary_pair), &layout));
}

TEST(is_sound_layout, refuses_every_clash) {
    ring_pattern pattern = residues_of(7, table_one::stationary_pair);
    ring_layout sound;
    ASSERT_TRUE(residue_layout(pattern, &sound));
    ASSERT_TRUE(is_sound_layout(pattern, sound));
    struct damage {
        const char* row;
        std::function<void(ring_layout&)> apply;
    };
    // With n = 7 there are three tables besides table 1, each holding a +1 and a -1 position, and
    // table 1 has the fourth -1 position. Swapping two -1 positions between tables leaves every
    // position used once and with the right sign, so only the differences give it away. Positions
    // run from 0 to 6, which makes board set 7 the first one off the ring.
    const damage damages[] = {
        {"two tables share a board set",
         [](ring_layout& l) { l.tables[1].board = l.tables[0].board; }},
        {"table 1 shares a board set", [](ring_layout& l) { l.single_board = l.tables[2].board; }},
        {"+1 and -1 positions the wrong way round",
         [](ring_layout& l) { std::swap(l.tables[0].plus, l.tables[0].minus); }},
        {"a position twice", [](ring_layout& l) { l.tables[1].plus = l.tables[0].plus; }},
        {"table 1 at a +1 position", [](ring_layout& l) { l.single = l.tables[0].plus; }},
        {"two -1 positions swapped between tables, so a difference comes twice",
         [](ring_layout& l) { std::swap(l.tables[0].minus, l.tables[1].minus); }},
        {"a table missing", [](ring_layout& l) { l.tables.pop_back(); }},
        {"a board set off the ring", [](ring_layout& l) { l.tables[0].board = 7; }},
    };
    for (const damage& d : damages) {
        SCOPED_TRACE(d.row);
        // A fresh copy for each row keeps the damages from adding up, so every refusal is due to
        // its own row.
        ring_layout damaged = sound;
        d.apply(damaged);
        EXPECT_FALSE(is_sound_layout(pattern, damaged));
    }
}

// The claim behind the whole round robin search: a sound layout's movement
// has no check findings, and its sum of squares is n x the pattern's score.
TEST(layout_candidate, makes_a_movement_whose_figures_the_pattern_foretells) {
    struct row {
        int pairs;
        table_one kind;
    };
    const row rows[] = {
        {8, table_one::stationary_pair},  {10, table_one::stationary_pair},
        {12, table_one::stationary_pair}, {14, table_one::stationary_pair},
        {16, table_one::stationary_pair}, {28, table_one::stationary_pair},
        {7, table_one::sit_out_pair},     {9, table_one::sit_out_pair},
        {15, table_one::sit_out_pair},
    };
    std::mt19937_64 random(5);
    for (const row& r : rows) {
        SCOPED_TRACE(r.pairs);
        auto pairs = static_cast<std::int16_t>(r.pairs);
        // The highest seated number stays put and the others form the ring. 8 pairs give n = 7,
        // and so do 7 pairs, where the stationary number 8 is no real pair and its opponent sits
        // out.
        std::int16_t stationary = seated_pair_count(pairs);
        ring_frame frame = frame_with_stationary(pairs, stationary);
        int n = static_cast<int>(frame.members.size());
        ring_pattern pattern = least_pattern(n, r.kind);
        ring_layout layout;
        ASSERT_TRUE(search_layout(pattern, 100000, random, always, &layout));
        ASSERT_TRUE(is_sound_layout(pattern, layout));

        candidate c = layout_candidate(layout, frame);
        EXPECT_EQ(c.description.rounds, n);
        EXPECT_EQ(c.board_sets, n);
        EXPECT_EQ(c.description.tables[0].north, stationary);
        EXPECT_EQ(c.description.tables[0].east, frame.members[0]);
        EXPECT_EQ(c.description.tables[0].board_set, 1);
        EXPECT_TRUE(c.description.stays[stationary]);
        measuring_bench bench = open_measuring_bench(pairs, c.description.rounds);
        figures f = measure(c, bench);
        close_measuring_bench(bench);
        EXPECT_EQ(f.findings, 0);
        // For 10 pairs n is 9 and the least score is 32, so the sum must be 9 x 32 = 288; for 8
        // pairs the score is 0 and so is the sum.
        EXPECT_EQ(f.badness_sum, n * pattern_score(pattern));
    }
}

// The stationary number need not be the highest. With 7 pairs and 5 held still, the extra number 8
// goes round the ring like a pair.
TEST(frame_with_stationary, puts_every_other_seated_pair_on_the_ring_in_order) {
    ring_frame even = frame_with_stationary(8, 3);
    EXPECT_EQ(even.members, (std::vector<std::int16_t>{1, 2, 4, 5, 6, 7, 8}));
    ring_frame odd = frame_with_stationary(7, 8);
    EXPECT_EQ(odd.members, (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6, 7}));
    ring_frame kept = frame_with_stationary(7, 5);
    EXPECT_EQ(kept.members, (std::vector<std::int16_t>{1, 2, 3, 4, 6, 7, 8}));
}

TEST(search_layout, gives_up_when_stopped) {
    std::mt19937_64 random(1);
    ring_layout layout;
    EXPECT_FALSE(search_layout(
        least_pattern(29, table_one::stationary_pair), 1000000, random, [] { return false; },
        &layout));
}

}  // namespace
