// The table cards' model on movements made by hand: which tables get a card,
// who sits at each in every round, and where the boards go, each worked out
// from the next round of the movement.
#include "table_cards.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "card_drawing.h"
#include "card_files.h"
#include "card_fixture.h"
#include "movement_fixtures.h"
#include "program_run.h"
#include "table_card_pages.h"

namespace {

// A round as the test writes it: "NS-EW set s -> t", "-> stand" or nothing
// after the last round, or "frei".
std::string described(const table_round& game) {
    if (game.empty) {
        EXPECT_EQ(game.after, boards_after::nowhere);
        return "frei";
    }
    std::string text = std::to_string(game.north_south) + "-" + std::to_string(game.east_west) +
                       " set " + std::to_string(game.board_set);
    switch (game.after) {
        case boards_after::next_table:
            return text + " -> " + std::to_string(game.next_table);
        case boards_after::stand:
            return text + " -> stand";
        case boards_after::nowhere:
            break;
    }
    return text;
}

// Every card as its table and its rounds.
std::map<int, std::vector<std::string>> described(const std::vector<table_card>& cards) {
    std::map<int, std::vector<std::string>> tables;
    for (const table_card& card : cards) {
        EXPECT_EQ(tables.count(card.table), 0u) << "table " << card.table << " twice";
        for (const table_round& game : card.rounds) {
            tables[card.table].push_back(described(game));
        }
    }
    return tables;
}

// A chart of the test's counts, every cell 0, and its deck.
class table_cards_of : public card_fixture {};

// Six pairs at three tables in three rounds (seat_six_pairs_for_the_boards):
//   round 1: 1-2 set 1, 3-4 set 2, 5-6 set 3
//   round 2: 1-3 set 2, 5-2 set 1, 6-4 set 4
//   round 3: 1-4 set 4, 2-6 set 2, 3-5 set 2
// After round 1 set 1 goes to table 2 and set 2 to table 1, and set 3 waits
// on the stand, as no table plays it in round 2. After round 2 set 2 goes to
// table 2, the lower of the two tables that play it in round 3, set 1 waits
// and set 4 goes to table 1. Nothing follows round 3.
TEST_F(table_cards_of, send_the_boards_to_the_lowest_table_of_the_next_round_or_the_stand) {
    make(6, 3);
    seat_six_pairs_for_the_boards(movement);
    EXPECT_EQ(described(make_table_cards(deck)),
              (std::map<int, std::vector<std::string>>{
                  {1, {"1-2 set 1 -> 2", "1-3 set 2 -> 2", "1-4 set 4"}},
                  {2, {"3-4 set 2 -> 1", "5-2 set 1 -> stand", "2-6 set 2"}},
                  {3, {"5-6 set 3 -> stand", "6-4 set 4 -> 1", "3-5 set 2"}},
              }));
}

// Three pairs and their sit-out pair 4, which stays at table 1: no two real
// pairs ever play there, so table 1 gets no card, and the sets that lie on
// it in the next round wait on the stand.
TEST_F(table_cards_of, leave_out_a_table_empty_in_every_round_and_pass_the_boards_by_it) {
    make(3, 3);
    seat_three_pairs_and_sit_out(movement);
    EXPECT_EQ(described(make_table_cards(deck)),
              (std::map<int, std::vector<std::string>>{
                  {2, {"2-3 set 2 -> stand", "3-1 set 3 -> stand", "1-2 set 1"}},
              }));
}

// When the sit-out pair moves, a table is free in the round in which a real
// pair meets it there.
TEST_F(table_cards_of, say_free_where_a_real_pair_meets_the_sit_out_pair) {
    make(3, 3);
    seat_three_pairs_and_sit_out(movement);
    // Round 3: pairs 1 and 2 at table 1, pair 3 sits out at table 2.
    seat_at_table(movement, 3, 1, 1, 2, 3);
    seat_at_table(movement, 3, 2, 4, 3, 1);
    EXPECT_EQ(described(make_table_cards(deck)),
              (std::map<int, std::vector<std::string>>{
                  {1, {"frei", "frei", "1-2 set 3"}},
                  {2, {"2-3 set 2 -> stand", "3-1 set 3 -> 1", "frei"}},
              }));
}

// Four pairs, pair 3 at the extra table 3 (seat_round_robin):
//   round 1: 1-2 set 1 at table 1, 3-4 set 2 at table 2, shown at table 3
//   round 2: 1-3 set 2 at table 1, shown at table 3, 4-2 set 3 at table 2
//   round 3: 1-4 set 3 at table 1, 2-3 set 1 at table 2, shown at table 3
// The tables of the chart are free where the extra table holds their game.
TEST_F(table_cards_of, show_the_extra_pairs_games_at_the_extra_table) {
    make(4, 3);
    seat_round_robin(movement);
    deck.extra_pair = 3;
    EXPECT_EQ(described(make_table_cards(deck)),
              (std::map<int, std::vector<std::string>>{
                  {1, {"1-2 set 1 -> stand", "frei", "1-4 set 3"}},
                  {2, {"frei", "4-2 set 3 -> 1", "frei"}},
                  {3, {"3-4 set 2 -> 3", "1-3 set 2 -> stand", "2-3 set 1"}},
              }));
    // A pair that does not exist changes no table and makes no extra card.
    deck.extra_pair = 9;
    EXPECT_EQ(described(make_table_cards(deck)),
              (std::map<int, std::vector<std::string>>{
                  {1, {"1-2 set 1 -> stand", "1-3 set 2 -> stand", "1-4 set 3"}},
                  {2, {"3-4 set 2 -> 1", "4-2 set 3 -> 1", "2-3 set 1"}},
              }));
}

// The first pair found at a table decides its game, as the movement file
// takes a table from it: pair 2, seated East-West against pair 3 at table
// 1, names pair 3 North-South though pair 3's own cell says otherwise.
TEST_F(table_cards_of, take_a_tables_game_from_the_lowest_pair_seated_there) {
    make(4, 1);
    movement.at(2, 1) = {1, 3, 0, 5};
    movement.at(3, 1) = {1, 4, 0, 6};
    movement.at(4, 1) = {2, 1, 1, 7};
    EXPECT_EQ(described(make_table_cards(deck)),
              (std::map<int, std::vector<std::string>>{{1, {"3-2 set 5"}}, {2, {"4-1 set 7"}}}));
}

// A format that marks its files and each card place with the table of its
// card and the card's part.
// The number a drawn card shows in its header: a table card's table.
int shown_card_number(const card_drawing& drawing) {
    for (const card_text& text : drawing.texts) {
        if (text.role == card_role::card_number) {
            return text.number;
        }
    }
    return 0;
}

const card_format<text_block> table_marking_format = {
    .extension = ".txt",
    .layout = &print_card_layout,
    .english_layout = &print_english_card_layout,
    .start_file = start_text_file,
    .write_file_head = [](text_block& out, const settings&, const card_deck&,
                          const std::string&) { append_text(out, "H"); },
    .write_page_break = [](text_block& out) { append_text(out, "B"); },
    .write_page_head = [](text_block& out, int) { append_text(out, "["); },
    .write_page_foot = [](text_block& out, int) { append_text(out, "]"); },
    .write_file_foot =
        [](text_block& out, int) {
            append_text(out, "E");
            write_text_block(out);
        },
    .write_card =
        [](text_block& out, const card_drawing& drawing) {
            append_formatted(out, " T%d/%d@%d%d", shown_card_number(drawing), drawing.place.part,
                             drawing.place_row, drawing.place_column);
        },
    .kind = card_kind::table,
};

// Nine pairs in 31 rounds, pair 2t - 1 North-South against pair 2t at
// table t in every round, board set t; pair 9 meets the sit-out pair 10 at
// table 5 every round. A card of 31 rounds takes two places.
class table_card_files : public card_fixture {
   protected:
    void SetUp() override {
        home = std::filesystem::current_path();
        std::filesystem::current_path(work.path());
        make(9, 31);
        for (int r = 1; r <= movement.rounds; ++r) {
            for (int t = 1; t <= 5; ++t) {
                seat_at_table(movement, r, t, 2 * t - 1, 2 * t, static_cast<std::int16_t>(t));
            }
        }
    }
    void TearDown() override {
        std::filesystem::current_path(home);
        card_fixture::TearDown();
    }

    std::filesystem::path home;
    scratch_directory work;
    settings options;
};

// Table 5 is free in every round: tables 1 to 4 take eight places, one page.
TEST_F(table_card_files, write_brt_pages_of_the_tables_played_at) {
    ASSERT_EQ(movement.sit_out_pair, 10);
    ASSERT_EQ(deck.card_parts, 2);
    write_card_files(options, deck, table_marking_format);
    EXPECT_EQ(directory_files(work.path()),
              (std::map<std::string, std::string>{
                  {"brt0531a.txt",
                   "H[ T1/1@00 T1/2@01 T2/1@02 T2/2@10 T3/1@11 T3/2@12 T4/1@20 T4/2@21]E"},
              }));
}

// Pair 2 at the extra table 6: table 1 is free in every round, and table 6
// comes after the others.
TEST_F(table_card_files, write_the_extra_table_last_and_the_single_file_as_brtp) {
    options.single_file = true;
    deck.extra_pair = 2;
    write_card_files(options, deck, table_marking_format);
    EXPECT_EQ(directory_files(work.path()),
              (std::map<std::string, std::string>{
                  {"brtp0531.txt",
                   "H[ T2/1@00 T2/2@01 T3/1@02 T3/2@10 T4/1@11 T4/2@12 T6/1@20 T6/2@21]E"},
              }));
}

// In round 1 pair 9 plays pair 1 at table 5 and pair 2 sits out at table 1;
// pair 3 at the extra table frees table 2. Tables 1, 3, 4, 5 and 6 take ten
// places, two pages, tagged as the guide cards' pages with an extra table.
TEST_F(table_card_files, name_the_pages_with_the_guide_cards_tags) {
    seat_at_table(movement, 1, 5, 9, 1, 5);
    seat_at_table(movement, 1, 1, 10, 2, 1);
    deck.extra_pair = 3;
    write_card_files(options, deck, table_marking_format);
    EXPECT_EQ(directory_files(work.path()),
              (std::map<std::string, std::string>{
                  {"brt0531n.txt",
                   "H[ T1/1@00 T1/2@01 T3/1@02 T3/2@10 T4/1@11 T4/2@12 T5/1@20 T5/2@21 "
                   "T6/1@22]E"},
                  {"brt0531o.txt", "H[ T6/2@00]E"},
              }));
}

}  // namespace

namespace {

// Where each round's boards come from, as the test writes it: "<- t", "<-
// stand", nothing for the first round, "frei" for an empty table.
std::map<int, std::vector<std::string>> sources(const std::vector<table_card>& cards) {
    std::map<int, std::vector<std::string>> tables;
    for (const table_card& card : cards) {
        for (const table_round& game : card.rounds) {
            std::string text = game.empty ? "frei" : "";
            switch (game.before) {
                case boards_before::previous_table:
                    text = "<- " + std::to_string(game.previous_table);
                    break;
                case boards_before::stand:
                    text = "<- stand";
                    break;
                case boards_before::nowhere:
                    break;
            }
            tables[card.table].push_back(text);
        }
    }
    return tables;
}

// The six pairs of the first test (seat_six_pairs_for_the_boards): in round 2 table 1 gets set 2 from table
// 2, table 2 set 1 from table 1, and table 3 set 4 from the stand, as no
// table played it in round 1; in round 3 set 4 comes from table 3, and set
// 2 to tables 2 and 3 from table 1.
TEST_F(table_cards_of, fetch_the_boards_from_the_table_of_the_round_before_or_the_stand) {
    make(6, 3);
    seat_six_pairs_for_the_boards(movement);
    EXPECT_EQ(sources(make_table_cards(deck)), (std::map<int, std::vector<std::string>>{
                                                   {1, {"", "<- 2", "<- 3"}},
                                                   {2, {"", "<- 1", "<- 1"}},
                                                   {3, {"", "<- stand", "<- 1"}},
                                               }));
}

// A set comes from the table the guide cards show it at: with pair 3 at the
// extra table 3, set 2 comes to table 3 from table 3 itself, and set 3 in
// round 3 to table 1 from table 2; an empty table fetches nothing, and a
// set that only an empty table held waits on the stand.
TEST_F(table_cards_of, fetch_the_boards_past_empty_tables_and_from_the_extra_table) {
    make(4, 3);
    seat_round_robin(movement);
    deck.extra_pair = 3;
    EXPECT_EQ(sources(make_table_cards(deck)), (std::map<int, std::vector<std::string>>{
                                                   {1, {"", "frei", "<- 2"}},
                                                   {2, {"frei", "<- stand", "frei"}},
                                                   {3, {"", "<- 3", "<- stand"}},
                                               }));
    make(3, 3);
    deck.extra_pair = 0;
    seat_three_pairs_for_the_table_cards(movement);
    EXPECT_EQ(sources(make_table_cards(deck)), (std::map<int, std::vector<std::string>>{
                                                   {1, {"frei", "frei", "<- 2"}},
                                                   {2, {"", "<- stand", "frei"}},
                                               }));
}

}  // namespace

namespace {

// pdfcards' frames hold 14 rounds: a card of 40 goes on over three frames
// of 14, 13 and 13, two frames to a page.
TEST(table_card_frames, share_a_long_cards_rounds_evenly_over_its_frames) {
    std::vector<table_card> cards(2);
    cards[0].table = 3;
    cards[0].rounds.resize(40);
    cards[1].table = 5;
    cards[1].rounds.resize(14);
    const std::vector<table_card_frame> frames = table_card_frames(cards);
    const struct {
        int table, part, parts, first, last;
    } expected[] = {{3, 1, 3, 1, 14}, {3, 2, 3, 15, 27}, {3, 3, 3, 28, 40}, {5, 1, 1, 1, 14}};
    ASSERT_EQ(frames.size(), std::size(expected));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].card->table, expected[i].table) << "frame " << i;
        EXPECT_EQ(frames[i].part, expected[i].part) << "frame " << i;
        EXPECT_EQ(frames[i].parts, expected[i].parts) << "frame " << i;
        EXPECT_EQ(frames[i].first_round, expected[i].first) << "frame " << i;
        EXPECT_EQ(frames[i].last_round, expected[i].last) << "frame " << i;
    }
}

}  // namespace
