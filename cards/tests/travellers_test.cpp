// The boards' numbers, dealers and vulnerabilities, the travellers' rows,
// on movements made by hand, and their frames on the pages.
#include "travellers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "card_fixture.h"
#include "movement_fixtures.h"
#include "traveller_pages.h"

namespace {

TEST(boards, number_the_boards_of_a_set_by_the_boards_a_round) {
    const struct {
        int board_set, boards_a_round, first, last;
    } cases[] = {{1, 2, 1, 2}, {7, 2, 13, 14}, {5, 3, 13, 15}, {12, 3, 34, 36},
                 {1, 1, 1, 1}, {255, 1, 255, 255}, {2, 9, 10, 18}};
    for (const auto& c : cases) {
        board_range boards = boards_of_set(c.board_set, c.boards_a_round);
        EXPECT_EQ(boards.first, c.first) << c.board_set << " x " << c.boards_a_round;
        EXPECT_EQ(boards.last, c.last) << c.board_set << " x " << c.boards_a_round;
        for (int b = c.first; b <= c.last; ++b) {
            EXPECT_EQ(board_set_of_board(b, c.boards_a_round), c.board_set) << "board " << b;
        }
    }
}

// The dealer goes round the table; the vulnerability follows the cycle of
// 16 boards, and both start again at board 17.
TEST(boards, give_every_board_its_dealer_and_vulnerability) {
    const char* const dealers = "NESW";
    const char* const cycle[16] = {"-",  "NS", "EW", "all", "NS", "EW",  "all", "-",
                                   "EW", "all", "-", "NS",  "all", "-",  "NS",  "EW"};
    auto vulnerability = [](int board) -> std::string {
        switch (vulnerability_of_board(board)) {
            case vulnerable::none:
                return "-";
            case vulnerable::north_south:
                return "NS";
            case vulnerable::east_west:
                return "EW";
            case vulnerable::all:
                return "all";
        }
        return "?";
    };
    for (int board = 1; board <= 48; ++board) {
        EXPECT_EQ(dealers[static_cast<int>(dealer_of_board(board))], dealers[(board - 1) % 4])
            << "board " << board;
        EXPECT_EQ(vulnerability(board), cycle[(board - 1) % 16]) << "board " << board;
    }
    EXPECT_EQ(dealer_of_board(1), compass::north);
    EXPECT_EQ(dealer_of_board(6), compass::east);
    EXPECT_EQ(dealer_of_board(20), compass::west);
    EXPECT_EQ(vulnerability_of_board(4), vulnerable::all);
    EXPECT_EQ(vulnerability_of_board(17), vulnerable::none);
    EXPECT_EQ(vulnerability_of_board(28), vulnerable::north_south);
}

// A traveller as the test writes it: "board dealer: round/table NS-EW ...".
std::string described(const traveller& slip) {
    std::string text = std::to_string(slip.board);
    text += ' ';
    text += "NESW"[static_cast<int>(slip.dealer)];
    text += ':';
    for (const traveller_row& row : slip.rows) {
        text += ' ';
        text += std::to_string(row.round) + "/" + std::to_string(row.table) + " " +
                std::to_string(row.north_south) + "-" + std::to_string(row.east_west);
    }
    return text;
}

std::vector<std::string> described(const std::vector<traveller>& slips) {
    std::vector<std::string> texts;
    for (const traveller& slip : slips) {
        texts.push_back(described(slip));
    }
    return texts;
}

class travellers_of : public card_fixture {};

// Every board of a set carries the set's games in playing order: set 2 is
// played at table 2 in round 1, table 1 in round 2, and tables 2 and 3 in
// round 3 (seat_six_pairs_for_the_boards).
TEST_F(travellers_of, list_every_game_of_a_board_in_playing_order) {
    make(6, 3);
    seat_six_pairs_for_the_boards(movement);
    EXPECT_EQ(described(make_travellers(make_table_cards(deck), 2)),
              (std::vector<std::string>{
                  "1 N: 1/1 1-2 2/2 5-2",
                  "2 E: 1/1 1-2 2/2 5-2",
                  "3 S: 1/2 3-4 2/1 1-3 3/2 2-6 3/3 3-5",
                  "4 W: 1/2 3-4 2/1 1-3 3/2 2-6 3/3 3-5",
                  "5 N: 1/3 5-6",
                  "6 E: 1/3 5-6",
                  "7 S: 2/3 6-4 3/1 1-4",
                  "8 W: 2/3 6-4 3/1 1-4",
              }));
    const std::vector<traveller> three = make_travellers(make_table_cards(deck), 3);
    ASSERT_EQ(three.size(), 12u);
    EXPECT_EQ(described(three[3]), "4 W: 1/2 3-4 2/1 1-3 3/2 2-6 3/3 3-5");
    EXPECT_EQ(described(three[11]), "12 W: 2/3 6-4 3/1 1-4");
    EXPECT_EQ(three[11].vulnerability, vulnerable::north_south);
    const std::vector<traveller> one = make_travellers(make_table_cards(deck), 1);
    ASSERT_EQ(one.size(), 4u);
    EXPECT_EQ(described(one[2]), "3 S: 1/3 5-6");
}

// No row where a real pair sits out, the extra pair's games at the extra
// table, and no traveller for a set that only the sit-out pair plays.
TEST_F(travellers_of, leave_out_the_sit_out_and_the_sets_no_game_plays) {
    make(3, 3);
    seat_three_pairs_for_the_table_cards(movement);
    // round 1: 2-3 set 2 at table 2; round 2: 3-1 set 3 at table 2; round 3:
    // 1-2 set 3 at table 1; set 1 only against the sit-out pair.
    EXPECT_EQ(described(make_travellers(make_table_cards(deck), 1)),
              (std::vector<std::string>{"2 E: 1/2 2-3", "3 S: 2/2 3-1 3/1 1-2"}));
    make(4, 3);
    seat_round_robin(movement);
    deck.extra_pair = 3;
    // round 1: 1-2 set 1 at 1, 3-4 set 2 at 3; round 2: 1-3 set 2 at 3, 4-2
    // set 3 at 2; round 3: 1-4 set 3 at 1, 2-3 set 1 at 3.
    EXPECT_EQ(described(make_travellers(make_table_cards(deck), 1)),
              (std::vector<std::string>{"1 N: 1/1 1-2 3/3 2-3", "2 E: 1/3 3-4 2/3 1-3",
                                        "3 S: 2/2 4-2 3/1 1-4"}));
}

}  // namespace

namespace {

// A frame holds 14 games; a traveller of more goes on over as many frames
// as it needs, its games shared evenly: 15 as 8 and 7, 29 as 10, 10 and 9.
TEST(traveller_pages, share_a_long_travellers_games_evenly_over_its_frames) {
    std::vector<traveller> slips(3);
    const int games[] = {14, 15, 29};
    for (int i = 0; i < 3; ++i) {
        slips[i].board = i + 1;
        slips[i].rows.resize(static_cast<std::size_t>(games[i]));
    }
    const std::vector<traveller_frame> frames = traveller_frames(slips);
    const struct {
        int board, part, parts, first_row, last_row;
    } expected[] = {{1, 1, 1, 0, 13},  {2, 1, 2, 0, 7},   {2, 2, 2, 8, 14},
                    {3, 1, 3, 0, 9},   {3, 2, 3, 10, 19}, {3, 3, 3, 20, 28}};
    ASSERT_EQ(frames.size(), std::size(expected));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].slip->board, expected[i].board) << "frame " << i;
        EXPECT_EQ(frames[i].part, expected[i].part) << "frame " << i;
        EXPECT_EQ(frames[i].parts, expected[i].parts) << "frame " << i;
        EXPECT_EQ(frames[i].first_row, expected[i].first_row) << "frame " << i;
        EXPECT_EQ(frames[i].last_row, expected[i].last_row) << "frame " << i;
    }
    // Six frames, two to a page; without notes the last page's second frame
    // ends 8 mm above the page's foot, 289 mm down, and its cut marks 3 mm
    // below that.
    const std::vector<print_page> pages =
        lay_out_travellers(slips, a4_paper, german_print_words, {});
    ASSERT_EQ(pages.size(), 3u);
    double lowest = 0;
    for (const print_rule& rule : pages[2].rules) {
        lowest = std::max({lowest, rule.y1, rule.y2});
    }
    EXPECT_DOUBLE_EQ(lowest, 292);
}

}  // namespace
