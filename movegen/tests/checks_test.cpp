// The movement checks on a small consistent movement, broken one rule at a
// time.
#include "checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "captured_output.h"
#include "chart_cells.h"
#include "fatal.h"
#include "program_run.h"

namespace {

// Four pairs, three rounds, two tables, every pair meeting every other once
// and every table of every round playing a board set of its own:
//   round 1: 1-2 set 1, 3-4 set 2
//   round 2: 1-3 set 3, 4-2 set 4
//   round 3: 1-4 set 5, 2-3 set 6
void seat_consistent_movement(chart& movement) {
    // Each triple is North-South pair, East-West pair, board set, and seat_table fills the cells
    // of both pairs. The broken rules rely on the directions set here. In round 2 pair 4 is
    // North-South and pair 2 East-West, so raising pair 2's flag gives NS/NS at table 2 and
    // clearing pair 4's gives EW/EW.
    seat_table(movement, 1, 1, {1, 2, 1});
    seat_table(movement, 1, 2, {3, 4, 2});
    seat_table(movement, 2, 1, {1, 3, 3});
    seat_table(movement, 2, 2, {4, 2, 4});
    seat_table(movement, 3, 1, {1, 4, 5});
    seat_table(movement, 3, 2, {2, 3, 6});
}

// One row of the tables below: row labels the failure trace, change breaks a freshly seated
// consistent movement, and findings is the exact text expected, line order and repeated lines
// included. The same change is applied to several charts in turn, so it must depend on nothing but
// the chart it is given.
struct broken_rule {
    const char* row;
    std::function<void(chart&)> change;
    std::string findings;
};

// What the checks write to the stream they are given; they must also count
// their lines right.
std::string findings_for(const broken_rule& rule) {
    // The findings expected start with "movegen: ", so passing a full path also tests that only
    // its last part is printed. Each helper sets the name itself because it outlasts a test and
    // another test may have left "movetext" there.
    set_program_name("/usr/bin/movegen");
    chart movement = allocate_chart(4, 3);
    seat_consistent_movement(movement);
    rule.change(movement);
    // Taken after the change and before the checks, so that the comparison further down shows only
    // what check_movement did to the cells.
    std::string before = chart_text(movement);
    int lines = 0;
    std::string findings;
    // The findings go to the stream handed over while stderr is captured around them, so a line
    // sent to the wrong stream shows up in err instead of vanishing from the comparison.
    std::string err = error_stream_of([&] {
        findings = text_written_by([&](std::FILE* out) { lines = check_movement(movement, out); });
    });
    EXPECT_EQ(err, "") << "the checks wrote to stderr";
    // The returned count is held against the lines really written, so a finding that is printed
    // but not counted, or counted but not printed, fails here even where the text is right.
    EXPECT_EQ(lines, static_cast<int>(lines_of(findings).size())) << findings;
    EXPECT_EQ(chart_text(movement), before) << "the checks changed the chart";
    release_chart(movement);
    return findings;
}

TEST(checks, report_nothing_for_a_consistent_movement) {
    EXPECT_EQ(findings_for({"consistent", [](chart&) {}, ""}), "");
}

// The opponent rules broken.
std::vector<broken_rule> opponent_rules() {
    // The text is compared whole, so the order matters: round by round, pair by pair within a
    // round, and within a cell the opponent first, then the board set, then the table. A change to
    // one cell need not bring a line for the other: in the first row pair 3 still names pair 1,
    // which now names itself, and pair 3 gets no line.
    return {
        {"a North-South pair playing itself, then its direction against itself",
         [](chart& m) { m.at(1, 2).versus = 1; },
         "movegen: playing versus ourself\n"
         "movegen: pair 01/02, playing NS/NS at table 01\n"},
        {"an East-West pair playing itself", [](chart& m) { m.at(2, 1).versus = 2; },
         "movegen: playing versus ourself\n"
         "movegen: pair 02/01, playing EW/EW at table 01\n"},
        {"no opponent", [](chart& m) { m.at(1, 3).versus = 0; },
         "movegen: missing versus for pair 01 round 03\n"},
        {"no opponent twice: not reported as meeting it again",
         [](chart& m) {
             // Both rounds now hold the same opponent number, 0, yet each gives only its "missing
             // versus" line: 0 is left out of the search for repeated meetings, unlike the 9 used
             // twice further down.
             m.at(1, 2).versus = 0;
             m.at(1, 3).versus = 0;
         },
         "movegen: missing versus for pair 01 round 02\n"
         "movegen: missing versus for pair 01 round 03\n"},
        {"no opponent and no table: the board set and the table are still checked",
         [](chart& m) {
             // Pair 4 still sits at table 1 with board set 5 while pair 1 has the same set at
             // table 0. The same-round rule compares tables, not opponents, so each of the two is
             // reported against the other although pair 4 still names pair 1.
             m.at(1, 3).versus = 0;
             m.at(1, 3).table = 0;
         },
         "movegen: missing versus for pair 01 round 03\n"
         "movegen: pair 01/03, playing board set 05 same round\n"
         "movegen: missing table for pair 01 round 03\n"
         "movegen: pair 04/03, playing board set 05 same round\n"},
        {"an opponent above the pairs", [](chart& m) { m.at(1, 2).versus = 9; },
         "movegen: bad versus\n"},
        {"a negative opponent", [](chart& m) { m.at(1, 2).versus = -3; }, "movegen: bad versus\n"},
        {"the same bad opponent twice: still reported as met again",
         [](chart& m) {
             // Only 0 is exempt from the repeat search. The number 9 is no pair among four, but it
             // stands in rounds 2 and 3 alike, so each of those cells gets a "bad versus" line and
             // a repeat line.
             m.at(1, 2).versus = 9;
             m.at(1, 3).versus = 9;
         },
         "movegen: bad versus\n"
         "movegen: pair 01/02, playing multiple times versus 09\n"
         "movegen: bad versus\n"
         "movegen: pair 01/03, playing multiple times versus 09\n"},
        {"opponents both North-South, as opponents and as pairs at one table, for each",
         [](chart& m) { m.at(2, 2).north_south = 1; },
         "movegen: pair 02/02, playing NS/NS at table 02\n"
         "movegen: pair 02/02, playing NS/NS at table 02\n"
         "movegen: pair 04/02, playing NS/NS at table 02\n"
         "movegen: pair 04/02, playing NS/NS at table 02\n"},
        {"opponents both East-West, any non-zero flag being North-South",
         [](chart& m) {
             // Pair 4 was the North-South pair of table 2, so now both pairs there are East-West.
             // Each is reported twice in identical lines, once against its opponent and once
             // against the other pair at its table.
             m.at(4, 2).north_south = 0;
             // This must add no line: 7 counts as North-South just as 1 does, so pair 1 still sits
             // opposite pair 2, whose flag is 0.
             m.at(1, 1).north_south = 7;
         },
         "movegen: pair 02/02, playing EW/EW at table 02\n"
         "movegen: pair 02/02, playing EW/EW at table 02\n"
         "movegen: pair 04/02, playing EW/EW at table 02\n"
         "movegen: pair 04/02, playing EW/EW at table 02\n"},
        {"opponents playing board sets 4 and 5",
         [](chart& m) {
             // The numbers are chosen to set off no other rule. Pair 1 then plays sets 4, 3, 5 and
             // pair 2 plays 5, 4, 6, without a repeat. The other way round, pair 1 would have set
             // 5 in rounds 1 and 3 and pair 2 set 4 in rounds 1 and 2. Each line gives the pair's
             // own set first, then its opponent's.
             m.at(1, 1).board_set = 4;
             m.at(2, 1).board_set = 5;
         },
         "movegen: pair 01/01, playing different boards at table 01  4  5\n"
         "movegen: pair 02/01, playing different boards at table 01  5  4\n"},
        {"two pairs meeting again in round 3, and so the other two",
         [](chart& m) {
             // Round 3 is seated anew as a copy of round 1's pairings, keeping its own sets 5 and
             // 6, so only the meetings repeat. Each of the four pairs is reported in both rounds,
             // which makes the eight lines.
             seat_table(m, 3, 1, {1, 2, 5});
             seat_table(m, 3, 2, {3, 4, 6});
         },
         "movegen: pair 01/01, playing multiple times versus 02\n"
         "movegen: pair 02/01, playing multiple times versus 01\n"
         "movegen: pair 03/01, playing multiple times versus 04\n"
         "movegen: pair 04/01, playing multiple times versus 03\n"
         "movegen: pair 01/03, playing multiple times versus 02\n"
         "movegen: pair 02/03, playing multiple times versus 01\n"
         "movegen: pair 03/03, playing multiple times versus 04\n"
         "movegen: pair 04/03, playing multiple times versus 03\n"},
    };
}

// The board-set and table rules broken.
std::vector<broken_rule> board_set_and_table_rules() {
    // Two board-set rules meet in these rows. A set played again is looked for in the pair's own
    // other rounds, and "i=" names the round where it was found. A set played in the same round is
    // looked for among the pairs at other tables, with one line for each such pair.
    return {
        {"a board set played again in round 3",
         [](chart& m) {
             // Both pairs of the table change together, or "playing different boards" would come
             // as well. Pair 4 has sets 2, 4 and now 1, so only pair 1, which played set 1 in
             // round 1, is reported.
             m.at(1, 3).board_set = 1;
             m.at(4, 3).board_set = 1;
         },
         "movegen: pair 01/01, playing again board set 01 i= 3\n"
         "movegen: pair 01/03, playing again board set 01 i= 1\n"},
        {"one board set at both tables of round 2",
         [](chart& m) {
             // Now all four pairs play set 3 in round 2. Each finds two pairs with it at the other
             // table, hence two equal lines for each pair and eight in all.
             m.at(2, 2).board_set = 3;
             m.at(4, 2).board_set = 3;
         },
         "movegen: pair 01/02, playing board set 03 same round\n"
         "movegen: pair 01/02, playing board set 03 same round\n"
         "movegen: pair 02/02, playing board set 03 same round\n"
         "movegen: pair 02/02, playing board set 03 same round\n"
         "movegen: pair 03/02, playing board set 03 same round\n"
         "movegen: pair 03/02, playing board set 03 same round\n"
         "movegen: pair 04/02, playing board set 03 same round\n"
         "movegen: pair 04/02, playing board set 03 same round\n"},
        {"no board sets: no line for a set played again or at another table",
         [](chart& m) {
             // Round 2 has 0 at both tables, and pairs 1 and 4 get 0 in round 3 too. That would be
             // a repeat in the round and from round to round if 0 counted as a board set, but only
             // the "missing board set" lines may appear.
             for (int p = 1; p <= 4; ++p) {
                 m.at(p, 2).board_set = 0;
             }
             m.at(1, 3).board_set = 0;
             m.at(4, 3).board_set = 0;
         },
         "movegen: missing board set for pair 01 round 02\n"
         "movegen: missing board set for pair 02 round 02\n"
         "movegen: missing board set for pair 03 round 02\n"
         "movegen: missing board set for pair 04 round 02\n"
         "movegen: missing board set for pair 01 round 03\n"
         "movegen: missing board set for pair 04 round 03\n"},
        {"no tables for two East-West pairs: no line for a direction taken at the table",
         [](chart& m) {
             // Pairs 2 and 3 are both East-West and now share table number 0, which would read as
             // EW/EW if 0 were taken for a table. Their sets are still compared: pair 1 at table 1
             // and pair 3 at table 0 both have set 3, so both are reported.
             m.at(2, 2).table = 0;
             m.at(3, 2).table = 0;
         },
         "movegen: pair 01/02, playing board set 03 same round\n"
         "movegen: pair 02/02, playing board set 04 same round\n"
         "movegen: missing table for pair 02 round 02\n"
         "movegen: pair 03/02, playing board set 03 same round\n"
         "movegen: missing table for pair 03 round 02\n"
         "movegen: pair 04/02, playing board set 04 same round\n"},
        {"a board set played in every round, each time with the opponent",
         [](chart& m) {
             // The opponent gets the same set in each round, which keeps "playing different
             // boards" out. Pair 1 meets a different pair every round, so pairs 2, 3 and 4 each
             // have set 7 once, and only pair 1 is reported: two other rounds for each of its
             // three, six lines.
             for (int r = 1; r <= 3; ++r) {
                 m.at(1, r).board_set = 7;
                 m.at(m.at(1, r).versus, r).board_set = 7;
             }
         },
         "movegen: pair 01/01, playing again board set 07 i= 2\n"
         "movegen: pair 01/01, playing again board set 07 i= 3\n"
         "movegen: pair 01/02, playing again board set 07 i= 1\n"
         "movegen: pair 01/02, playing again board set 07 i= 3\n"
         "movegen: pair 01/03, playing again board set 07 i= 1\n"
         "movegen: pair 01/03, playing again board set 07 i= 2\n"},
        {"a board set above 255 at both tables of round 1 and again in round 3",
         [](chart& m) {
             // All four pairs get the set in round 1, which gives two same-round lines each, eight
             // in all. Pairs 1 and 4 have it again in round 3, adding one line for each of them in
             // both rounds, twelve together. The number must come through whole, as 300.
             for (int p = 1; p <= 4; ++p) {
                 m.at(p, 1).board_set = 300;
             }
             m.at(1, 3).board_set = 300;
             m.at(4, 3).board_set = 300;
         },
         "movegen: pair 01/01, playing again board set 300 i= 3\n"
         "movegen: pair 01/01, playing board set 300 same round\n"
         "movegen: pair 01/01, playing board set 300 same round\n"
         "movegen: pair 02/01, playing board set 300 same round\n"
         "movegen: pair 02/01, playing board set 300 same round\n"
         "movegen: pair 03/01, playing board set 300 same round\n"
         "movegen: pair 03/01, playing board set 300 same round\n"
         "movegen: pair 04/01, playing again board set 300 i= 3\n"
         "movegen: pair 04/01, playing board set 300 same round\n"
         "movegen: pair 04/01, playing board set 300 same round\n"
         "movegen: pair 01/03, playing again board set 300 i= 1\n"
         "movegen: pair 04/03, playing again board set 300 i= 1\n"},
        {"two North-South opponents at table 9, above the pairs",
         [](chart& m) {
             // Table 9 lies above the two tables of this chart, but the number alone brings no
             // finding. The pairs sharing it are still compared, so the two North-South pairs give
             // the same four lines as they would at table 2.
             m.at(2, 2).table = 9;
             m.at(4, 2).table = 9;
             m.at(2, 2).north_south = 1;
         },
         "movegen: pair 02/02, playing NS/NS at table 09\n"
         "movegen: pair 02/02, playing NS/NS at table 09\n"
         "movegen: pair 04/02, playing NS/NS at table 09\n"
         "movegen: pair 04/02, playing NS/NS at table 09\n"},
        {"a pair at table -1, its opponent's board set at table 2 being another table's",
         [](chart& m) { m.at(3, 1).table = -1; },
         "movegen: pair 03/01, playing board set 02 same round\n"
         "movegen: pair 04/01, playing board set 02 same round\n"},
        {"a third pair at a table, North-South like the pair that sits there",
         [](chart& m) {
             // Pair 3 keeps its opponent and board set but sits at table 1.
             m.at(3, 1).table = 1;
         },
         "movegen: pair 01/01, playing NS/NS at table 01\n"
         "movegen: pair 03/01, playing board set 02 same round\n"
         "movegen: pair 03/01, playing NS/NS at table 01\n"
         "movegen: pair 04/01, playing board set 02 same round\n"},
    };
}

TEST(checks, report_the_opponent_rules) {
    for (const broken_rule& rule : opponent_rules()) {
        // The trace prints the row's label with a failure, the only way to tell which of the rows
        // in the loop went wrong.
        SCOPED_TRACE(rule.row);
        EXPECT_EQ(findings_for(rule), rule.findings);
    }
}

TEST(checks, report_the_board_set_and_table_rules) {
    for (const broken_rule& rule : board_set_and_table_rules()) {
        SCOPED_TRACE(rule.row);
        EXPECT_EQ(findings_for(rule), rule.findings);
    }
}

// Counting gives the number of lines that check_movement writes, for every
// kind of finding, lines that stand several times in a row included, and for
// none.
TEST(count_findings, equals_the_lines_check_movement_writes) {
    // The unbroken movement comes first so that a count of zero is covered too.
    std::vector<broken_rule> rules = {{"consistent", [](chart&) {}, ""}};
    // The braces make a temporary list that holds both tables and lives until the loop ends, so
    // the reference to each stays valid while its rows are copied.
    for (const auto& table : {opponent_rules(), board_set_and_table_rules()}) {
        rules.insert(rules.end(), table.begin(), table.end());
    }
    for (const broken_rule& rule : rules) {
        SCOPED_TRACE(rule.row);
        // findings_for seats, breaks and releases a chart of its own, so the same change is made
        // again below on a second chart for count_findings.
        std::size_t written = lines_of(findings_for(rule)).size();
        chart movement = allocate_chart(4, 3);
        seat_consistent_movement(movement);
        rule.change(movement);
        EXPECT_EQ(count_findings(movement), static_cast<int>(written));
        // Ties the count to the text written out in the row. Without it, the two functions could
        // agree on a wrong number and still pass.
        EXPECT_EQ(written, lines_of(rule.findings).size());
        release_chart(movement);
    }
}

TEST(checks, search_every_row_in_full_beyond_255_rounds) {
    // Pairs 1 and 2 meet in all 256 rounds, playing board set r in round r
    // but board set 1 in round 256: every cell finds its 255 other meetings,
    // and rounds 1 and 256 each other's board set.
    set_program_name("movegen");
    chart movement = allocate_chart(2, 256);
    for (int r = 1; r <= 256; ++r) {
        // Pair 1 is North-South and pair 2 East-West at table 1 in every round, so neither
        // direction nor table gives a finding, and sets 2 to 255 are played once each.
        seat_at_table(movement, r, 1, 1, 2, static_cast<std::int16_t>(r == 256 ? 1 : r));
    }
    int lines = 0;
    std::string findings =
        text_written_by([&](std::FILE* out) { lines = check_movement(movement, out); });
    // Must stand before the chart is released. The release in turn comes before the ASSERT lines,
    // which leave the function at once when they fail and would skip it.
    EXPECT_EQ(count_findings(movement), lines);
    release_chart(movement);
    std::vector<std::string> found = lines_of(findings);
    // Two pairs in 256 rounds with 255 other meetings each make 130560 lines, and set 1 in rounds
    // 1 and 256 adds one line for each of four cells: 130564. These are ASSERTs because the fixed
    // positions below are only valid with that many lines.
    ASSERT_EQ(lines, 2 * 256 * 255 + 4);
    ASSERT_EQ(found.size(), static_cast<std::size_t>(lines));
    const std::string met_again_1 = "movegen: pair 01/01, playing multiple times versus 02";
    // Cell 01/01 fills the first 256 lines: 255 meetings at positions 0 to 254 and its board set
    // at 255. Position 256 is therefore the first line of pair 2.
    EXPECT_EQ(std::count(found.begin(), found.begin() + 256, met_again_1), 255);
    EXPECT_EQ(found[255], "movegen: pair 01/01, playing again board set 01 i=256");
    EXPECT_EQ(found[256], "movegen: pair 02/01, playing multiple times versus 01");
    // Round 256 ends in pair 1's 255 meetings and its board set, then pair
    // 2's.
    EXPECT_EQ(found[found.size() - 257], "movegen: pair 01/256, playing again board set 01 i= 1");
    EXPECT_EQ(found.back(), "movegen: pair 02/256, playing again board set 01 i= 1");
}

// What check_movement_summarised writes for a chart, with the number it
// returns.
std::string summarised_findings(const chart& movement, int& lines) {
    // A name other than movegen shows that the prefix follows the program name and is not fixed in
    // the checks.
    set_program_name("/usr/bin/movetext");
    return text_written_by(
        [&](std::FILE* out) { lines = check_movement_summarised(movement, out); });
}

// Every broken rule of the small movement, and the consistent one.
std::vector<broken_rule> every_rule() {
    std::vector<broken_rule> rules = {{"consistent", [](chart&) {}, ""}};
    for (const auto& table : {opponent_rules(), board_set_and_table_rules()}) {
        rules.insert(rules.end(), table.begin(), table.end());
    }
    return rules;
}

// Up to a hundred findings the summarised checks write every line, as the
// checks do.
TEST(check_movement_summarised, writes_a_few_findings_as_the_checks_do) {
    for (const broken_rule& rule : every_rule()) {
        SCOPED_TRACE(rule.row);
        chart movement = allocate_chart(4, 3);
        seat_consistent_movement(movement);
        rule.change(movement);
        // Starts at a value no count can have, so the 0 expected for the consistent movement must
        // really come from the call.
        int lines = -1;
        std::string findings = summarised_findings(movement, lines);
        std::string expected = rule.findings;
        // Turns the prefix of every expected line into movetext's. The 9 is the length of
        // "movegen: ". The search goes on from the text just put in, which does not contain the
        // old prefix, so the loop moves forward and ends when none is left.
        for (std::size_t at = 0; (at = expected.find("movegen: ", at)) != std::string::npos;) {
            expected.replace(at, 9, "movetext: ");
        }
        EXPECT_EQ(findings, expected);
        EXPECT_EQ(lines, static_cast<int>(lines_of(rule.findings).size()));
        release_chart(movement);
    }
}

// Pairs 1 to 50 each alone at a table of its own, North-South against
// itself with a board set of its own: two lines each, "playing versus
// ourself" and its direction against itself. Pairs 51 and 52 play each
// other at table 51; with missing_versus pair 51 names no opponent, one
// line more.
chart fifty_pairs_playing_themselves(bool missing_versus) {
    // The caller owns the chart returned and has to release it.
    chart movement = allocate_chart(52, 1);
    for (int p = 1; p <= 50; ++p) {
        auto n = static_cast<std::int16_t>(p);
        // The pair's number serves as table, opponent and board set, and 1 seats it North-South.
        // As no two pairs share a table or a set, nothing is reported beyond the two lines for
        // playing itself.
        movement.at(p, 1) = chart_entry{n, n, 1, n};
    }
    // Table 51 and set 51 are the first numbers the fifty pairs leave free, so this table adds no
    // finding of its own.
    seat_at_table(movement, 1, 51, 51, 52, 51);
    if (missing_versus) {
        // Pair 52 still names pair 51 and gets no line for it, so the total rises by exactly one,
        // from 100 to 101.
        movement.at(51, 1).versus = 0;
    }
    return movement;
}

// Builds the lines by hand from the pair numbers instead of asking check_movement for them, so the
// expected text does not depend on the code under test. Both lines of a pair stand together, pair
// 1 first.
std::string first_hundred_of_fifty_pairs() {
    std::string lines;
    for (int p = 1; p <= 50; ++p) {
        char line[64];
        std::snprintf(line, sizeof line, "pair %02d/01, playing NS/NS at table %02d\n", p, p);
        lines += "movetext: playing versus ourself\nmovetext: " + std::string(line);
    }
    return lines;
}

TEST(check_movement_summarised, writes_a_hundred_findings_in_full_and_sums_up_one_more) {
    int lines = 0;
    chart hundred = fifty_pairs_playing_themselves(false);
    // Exactly 100 findings are still written in full with no summary after them. The count is
    // compared in a statement of its own, since the arguments of one call may be evaluated in any
    // order.
    EXPECT_EQ(summarised_findings(hundred, lines), first_hundred_of_fifty_pairs());
    EXPECT_EQ(lines, 100);
    release_chart(hundred);

    chart more = fifty_pairs_playing_themselves(true);
    // Pair 51 comes after the fifty, so its "missing versus" is finding 101: it is not written as
    // a line but does appear in the summary. The summary leaves out kinds that did not occur and
    // keeps a fixed order, not one by number.
    EXPECT_EQ(summarised_findings(more, lines),
              first_hundred_of_fifty_pairs() +
                  "movetext: 101 check findings in all, the first 100 above, by kind:\n"
                  "movetext: 50 playing versus ourself\n"
                  "movetext: 1 missing versus\n"
                  "movetext: 50 playing NS/NS\n");
    EXPECT_EQ(lines, 101);
    release_chart(more);
}

// The two pairs meeting in all 256 rounds, as above: 2 x 256 x 255 lines of
// meetings and 4 of board sets, the first 100 being pair 1's meetings in
// round 1.
TEST(check_movement_summarised, sums_up_a_flood_by_kind_after_its_first_lines) {
    chart movement = allocate_chart(2, 256);
    for (int r = 1; r <= 256; ++r) {
        seat_at_table(movement, r, 1, 1, 2, static_cast<std::int16_t>(r == 256 ? 1 : r));
    }
    int lines = 0;
    std::string findings = summarised_findings(movement, lines);
    release_chart(movement);
    EXPECT_EQ(lines, 130564);
    std::string expected;
    // Cell 01/01 alone has 255 meetings, so the first hundred lines are all the same. The four
    // board-set findings come later and can only be seen in the summary, which shows that counting
    // goes on after the writing stops.
    for (int k = 0; k < 100; ++k) {
        expected += "movetext: pair 01/01, playing multiple times versus 02\n";
    }
    expected +=
        "movetext: 130564 check findings in all, the first 100 above, by kind:\n"
        "movetext: 130560 playing multiple times versus\n"
        "movetext: 4 playing again board set\n";
    EXPECT_EQ(findings, expected);
}

// Every kind in one flood: the small movement of every rule, one after
// another, three rounds each, so that the pairs also meet and play their
// board sets again from rule to rule. The summary counts each kind as the
// checks' lines of that kind number them, and its first lines are theirs.
TEST(check_movement_summarised, counts_every_kind_apart) {
    const std::vector<broken_rule> rules = every_rule();
    // Three rounds for each rule: rule k, counted from 0, fills rounds 3k + 1 to 3k + 3, so rule 2
    // has rounds 7 to 9.
    chart movement = allocate_chart(4, static_cast<int>(3 * rules.size()));
    for (std::size_t k = 0; k < rules.size(); ++k) {
        chart small = allocate_chart(4, 3);
        seat_consistent_movement(small);
        rules[k].change(small);
        for (int p = 1; p <= 4; ++p) {
            for (int r = 1; r <= 3; ++r) {
                // Cells are copied as they are, broken values included. Opponents and tables need
                // no shift because only the round changes, and the small chart can be released
                // once its twelve cells are over.
                movement.at(p, static_cast<int>(3 * k) + r) = small.at(p, r);
            }
        }
        release_chart(small);
    }
    int lines = 0;
    std::string summary = summarised_findings(movement, lines);
    // The full checks run on the same chart, so the expected summary is worked out from their
    // lines. Counting by hand would be hard here, as the joined rounds bring many repeats that the
    // single rules do not have.
    std::string full = text_written_by([&](std::FILE* out) { check_movement(movement, out); });
    release_chart(movement);

    // The words of each kind in a line, and the kind's name in the summary.
    const std::vector<std::pair<std::string, std::string>> kinds = {
        {": playing versus ourself", "playing versus ourself"},
        {": missing versus for ", "missing versus"},
        {": bad versus", "bad versus"},
        {", playing NS/NS at ", "playing NS/NS"},
        {", playing EW/EW at ", "playing EW/EW"},
        {", playing different boards ", "playing different boards"},
        {", playing multiple times versus ", "playing multiple times versus"},
        {": missing board set for ", "missing board set"},
        {", playing again board set ", "playing again board set"},
        {" same round", "playing board set same round"},
        {": missing table for ", "missing table"},
    };
    std::vector<std::string> full_lines = lines_of(full);
    // Without more than 100 findings there would be no summary to test, and the loop below would
    // read past the end of the lines.
    ASSERT_GT(full_lines.size(), 100U);
    EXPECT_EQ(lines, static_cast<int>(full_lines.size()));
    std::string expected;
    for (std::size_t k = 0; k < 100; ++k) {
        // The first colon ends the program name, so the line is rebuilt from there with the name
        // the summary uses, whatever name the full checks printed.
        expected += "movetext" + full_lines[k].substr(full_lines[k].find(':')) + "\n";
    }
    expected += "movetext: " + std::to_string(full_lines.size()) +
                " check findings in all, the first 100 above, by kind:\n";
    std::size_t counted = 0;
    // The kinds stand in the order of the summary, as the expected text is put together in the
    // same pass.
    for (const auto& [words, name] : kinds) {
        auto of_kind = std::count_if(full_lines.begin(), full_lines.end(), [&](const auto& line) {
            return line.find(words) != std::string::npos;
        });
        // Every kind must occur in the flood. One that did not would go untested, and a line with
        // 0 would be expected that the summary does not write.
        EXPECT_GT(of_kind, 0) << name;
        counted += static_cast<std::size_t>(of_kind);
        expected += "movetext: " + std::to_string(of_kind) + " " + name + "\n";
    }
    // The search words are meant to match each line exactly once. A line that fits no kind lowers
    // the sum and one that fits two raises it, so a new or reworded finding is noticed here.
    EXPECT_EQ(counted, full_lines.size());
    EXPECT_EQ(summary, expected);
}

}  // namespace
