#include "search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fatal.h"

namespace {

settings scan(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "movesearch");
    return scan_arguments(static_cast<int>(arguments.size()), arguments.data(),
                          program_kind::movesearch);
}

TEST(request_from, takes_the_rounds_as_board_sets_unless_given) {
    search_request plain = request_from(scan({"-p16", "-r9"}));
    EXPECT_EQ(plain.pairs, 16);
    EXPECT_EQ(plain.rounds, 9);
    EXPECT_EQ(plain.board_sets, 9);
    search_request given = request_from(scan({"-b15", "-p16", "-r9", "-k4", "-n7"}));
    EXPECT_EQ(given.board_sets, 15);
    EXPECT_EQ(given.kept, std::vector<std::int16_t>{4});
    EXPECT_EQ(given.seed, 7);
    EXPECT_EQ(request_from(scan({"-p13"})).rounds, 13);
}

TEST(request_from, refuses_more_kept_pairs_than_tables) {
    set_program_name("movesearch");
    EXPECT_EXIT(
        request_from(scan({"-p6", "-k1", "-k2", "-k3", "-k4"})), testing::ExitedWithCode(1),
        testing::Eq("movesearch: Bad kept pairs: 4 kept, expected at most 3, one a table\n"));
    // With an odd count the sit-out pair needs table 1.
    EXPECT_EXIT(request_from(scan({"-p5", "-k1", "-k2", "-k3"})), testing::ExitedWithCode(1),
                testing::Eq("movesearch: Bad kept pairs: 3 kept, expected at most 2, one a table "
                            "besides the sit-out pair's\n"));
    EXPECT_EQ(request_from(scan({"-p6", "-k1", "-k2", "-k3"})).kept.size(), 3u);
}

// The best of a search is told in the first comment line, and what is proven
// and who stays in the next ones.
TEST(outcome_comments, give_the_figures_the_command_the_proof_and_who_stays) {
    search_request request = request_from(scan({"-p8"}));
    search_outcome outcome;
    outcome.best = empty_candidate(8, 7, 7);
    outcome.best.description.tables = {{8, 1, 1}, {6, 3, 4}, {7, 2, 6}, {4, 5, 7}};
    outcome.best.description.stays[8] = 1;
    outcome.best_figures = {0, 0.0, 0};
    outcome.proven = proof::least_possible;
    EXPECT_EQ(outcome_comments(request, outcome),
              (std::vector<std::string>{
                  "8 pairs at 4 tables in 7 rounds; check findings 0, averaged badness 0.00: "
                  "movegen -p8 -b7",
                  "Optimal: no check findings and an averaged badness of 0, the least there is.",
                  "Pair 8 stays at table 1, always North-South; every other pair moves on a seat "
                  "a round."}));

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
    search_request request = request_from(scan({"-p13"}));
    search_outcome outcome;
    outcome.best = empty_candidate(13, 13, 13);
    outcome.best.description.stays[14] = 1;
    outcome.proven = proof::sit_out_round_robins;
    std::vector<std::string> comments = outcome_comments(request, outcome);
    ASSERT_GE(comments.size(), 4u);
    EXPECT_EQ(comments[0],
              "13 pairs at 7 tables in 13 rounds; check findings 0, averaged badness 0.00: "
              "movegen -p13 -b13");
    std::string text;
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
