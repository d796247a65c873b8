/*
 * Pins the exact wording of the comments that describe a search result. Each test builds a request
 * and fills an outcome by hand, without running a search, so the text follows from the stored
 * figures, proof and staying pairs alone. The same outcome is then changed and described again to
 * show which sentences depend on which fields.
 */
#include "search_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What movesearch asks for the complete round robin of pairs pairs, "-p"
// alone on its command line.
search_request round_robin_request(std::int16_t pairs) {
    // Fields not set here keep their defaults; the "seed 1" expected further down relies on that.
    search_request request;
    request.pairs = pairs;
    request.rounds = round_robin_rounds(pairs);
    request.board_sets = request.rounds;
    return request;
}

// The best of a search is told in the first comment line, and what is proven
// and who stays in the next ones.
TEST(outcome_comments, give_the_figures_the_command_the_proof_and_who_stays) {
    search_request request = round_robin_request(8);
    search_outcome outcome;
    outcome.best = empty_candidate(8, 7, 7);
    outcome.best.description.tables = {{8, 1, 1}, {6, 3, 4}, {7, 2, 6}, {4, 5, 7}};
    outcome.best.description.stays[8] = 1;
    // The tables are not measured: findings and badness are printed as stored here, so they can be
    // changed below without touching the seating.
    outcome.best_figures = {0, 0.0, 0};
    outcome.proven = proof::least_possible;
    EXPECT_EQ(outcome_comments(request, outcome),
              (std::vector<std::string>{
                  "8 pairs at 4 tables in 7 rounds; check findings 0, averaged badness 0.00: "
                  "movegen -p8 -b7",
                  "Optimal: no check findings and an averaged badness of 0, the least there is.",
                  "Pair 8 stays at table 1, always North-South; every other pair moves on a seat "
                  "a round."}));

    // One switch for pair 8 is enough to replace "always North-South". The longer sentence then
    // breaks after "moves on", where the line is exactly 100 characters: a full 100 still fits,
    // and the next word goes down whole.
    outcome.best.description.set_switched(8, 3, true);
    outcome.best_figures = {2, 1.5, 84};
    outcome.proven = proof::none;
    // A comment longer than 100 characters goes on in the next line.
    EXPECT_EQ(outcome_comments(request, outcome),
              (std::vector<std::string>{
                  "8 pairs at 4 tables in 7 rounds; check findings 2, averaged badness 1.50: "
                  "movegen -p8 -b7",
                  "The best movesearch found with seed 1; not proven optimal.",
                  "Pair 8 stays at table 1, switching direction in the rounds its line names; "
                  "every other pair moves on",
                  "a seat a round."}));
}

TEST(outcome_comments, name_the_sit_out_pair_and_keep_every_line_short) {
    search_request request = round_robin_request(13);
    search_outcome outcome;
    outcome.best = empty_candidate(13, 13, 13);
    // With 13 pairs, number 14 is the sit-out pair, which gets its own wording. The figures stay
    // at their defaults and print as 0 and 0.00.
    outcome.best.description.stays[14] = 1;
    outcome.proven = proof::sit_out_round_robins;
    std::vector<std::string> comments = outcome_comments(request, outcome);
    ASSERT_GE(comments.size(), 4u);
    EXPECT_EQ(comments[0],
              "13 pairs at 7 tables in 13 rounds; check findings 0, averaged badness 0.00: "
              "movegen -p13 -b13");
    std::string text;
    // The headline was compared above, so joining starts at 1. Putting blanks back between the
    // lines leaves the break points free, while each of these lines must still keep to 100
    // characters.
    for (std::size_t i = 1; i < comments.size(); ++i) {
        EXPECT_LE(comments[i].size(), 100u);
        text += (i > 1 ? " " : "") + comments[i];
    }
    EXPECT_EQ(text,
              "The best of all round robins in which the sit-out pair stays at table 1 and every "
              "other pair moves; not proven optimal. Pair 14, the sit-out pair, stays at table 1; "
              "every other pair moves on a seat a round and sits out the round in which it comes "
              "to table 1.");
}

}  // namespace
