// The set-up before the first round, on movements made by hand.
#include "set_up.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card_fixture.h"
#include "movement_fixtures.h"

namespace {

// Every table as "t:k" (k 0 for an empty table), and the stand.
std::string described(const set_up& first) {
    std::string text;
    for (const set_up_table& table : first.tables) {
        text += std::to_string(table.table) + ":" + std::to_string(table.board_set) + " ";
    }
    text += "stand";
    for (std::int16_t board_set : first.stand) {
        text += ' ';
        text += std::to_string(board_set);
    }
    return text;
}

class set_up_of : public card_fixture {};

// Four pairs at two tables: sets 1 and 2 go to tables 1 and 2, sets 3 to 5
// wait on the stand.
TEST_F(set_up_of, puts_each_tables_first_set_on_it_and_the_others_on_the_stand) {
    make(4, 3);
    seat_four_pairs_for_the_cards(movement);
    EXPECT_EQ(described(make_set_up(make_table_cards(deck), 5)), "1:1 2:2 stand 3 4 5");
}

// Three pairs and their sit-out pair: table 1 is empty in the first round,
// so its set 1 waits on the stand with set 3; table 2 gets set 2.
TEST_F(set_up_of, leaves_an_empty_table_without_boards) {
    make(3, 3);
    seat_three_pairs_for_the_table_cards(movement);
    EXPECT_EQ(described(make_set_up(make_table_cards(deck), 3)), "1:0 2:2 stand 1 3");
}

// With pair 3 at the extra table 3 in round 1, set 2 goes to table 3, and
// table 2, empty in round 1, gets nothing; no set waits when all are out.
TEST_F(set_up_of, sends_the_extra_pairs_set_to_the_extra_table) {
    make(4, 3);
    seat_round_robin(movement);
    deck.extra_pair = 3;
    EXPECT_EQ(described(make_set_up(make_table_cards(deck), 2)), "1:1 2:0 3:2 stand");
}

}  // namespace
