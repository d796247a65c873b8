#include "guide_cards.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "card_drawing.h"
#include "card_files.h"
#include "movement_fixtures.h"
#include "printf_reference.h"
#include "program_run.h"

namespace {

TEST(guide_cards, count_rows_pages_and_places) {
    EXPECT_EQ(rows_per_card(1), 13);
    EXPECT_EQ(rows_per_card(13), 13);
    EXPECT_EQ(rows_per_card(15), 15);
    EXPECT_EQ(page_count(2), 1);
    EXPECT_EQ(page_count(9), 1);
    EXPECT_EQ(page_count(10), 2);
    EXPECT_EQ(page_count(18), 2);
    EXPECT_EQ(page_count(255), 29);
    EXPECT_EQ(pair_at_position(1, 0, 0), 1);
    EXPECT_EQ(pair_at_position(1, 2, 2), 9);
    EXPECT_EQ(pair_at_position(2, 0, 0), 10);
    EXPECT_EQ(pair_at_position(2, 1, 1), 14);
}

// A card holds 23 rounds at most, the most whose digits stand 2 mm tall:
// 0.7 of a band of 215 / 23 design units is 6.54 units, 2.07 mm at
// PostScript's 0.31705 mm a unit, and 1.99 mm with 24 bands. Beyond, it goes
// on over as many places as it needs, the rounds shared evenly, and the
// pages count the places.
TEST(guide_cards, share_long_cards_over_places_and_count_pages_by_places) {
    EXPECT_EQ(card_parts(17), 1);
    EXPECT_EQ(card_parts(23), 1);
    EXPECT_EQ(rows_per_card(23), 23);
    EXPECT_EQ(card_parts(24), 2);
    EXPECT_EQ(rows_per_card(24), 13);  // two parts of 12 rounds, at least 13 bands
    EXPECT_EQ(card_parts(30), 2);
    EXPECT_EQ(rows_per_card(30), 15);
    EXPECT_EQ(card_parts(31), 2);
    EXPECT_EQ(rows_per_card(31), 16);
    EXPECT_EQ(card_parts(39), 2);
    EXPECT_EQ(rows_per_card(39), 20);
    EXPECT_EQ(card_parts(46), 2);
    EXPECT_EQ(rows_per_card(46), 23);
    EXPECT_EQ(card_parts(47), 3);
    EXPECT_EQ(rows_per_card(47), 16);
    EXPECT_EQ(card_parts(127), 6);
    EXPECT_EQ(rows_per_card(127), 22);
    EXPECT_EQ(card_parts(255), 12);
    EXPECT_EQ(rows_per_card(255), 22);
    EXPECT_EQ(page_count(14, 2), 4);
    EXPECT_EQ(page_count(254, 12), 339);

    chart movement = allocate_chart(14, 39);
    card_deck deck;
    deck.movement = &movement;
    deck.rows_per_card = 20;
    deck.card_parts = 2;
    EXPECT_EQ(page_count(deck), 4);
    const struct {
        int page, w, c, pair, part;
    } places[] = {{1, 0, 0, 1, 1}, {1, 0, 1, 1, 2},  {1, 0, 2, 2, 1},  {1, 2, 2, 5, 1},
                  {2, 0, 0, 5, 2}, {3, 2, 2, 14, 1}, {4, 0, 0, 14, 2}, {4, 0, 1, 15, 1}};
    for (const auto& place : places) {
        card_place card = card_at_position(deck, place.page, place.w, place.c);
        EXPECT_EQ(card.card, place.pair);
        EXPECT_EQ(card.part, place.part);
    }
    EXPECT_EQ(first_round_of_part(deck, 2), 21);
    EXPECT_EQ(last_round_of_part(deck, 2), 39);
    // Round 21 stands in the top band of the second part, 39 in the 19th.
    EXPECT_DOUBLE_EQ(row_middle(deck, 21), 19.5 * 215.0 / 20);
    EXPECT_DOUBLE_EQ(row_middle(deck, 39), 1.5 * 215.0 / 20);
    release_chart(movement);
}

// The rounds of a long card are shared evenly over its parts: every part
// shows rounds / parts of them, the first rounds % parts one more, and a
// round stands in the band it has among the rounds of its part.
TEST(guide_cards, share_the_rounds_of_a_long_card_evenly_over_its_parts) {
    const struct {
        int rounds;
        std::vector<int> last_rounds;  // of every part in turn
    } cases[] = {
        {23, {23}},
        {24, {12, 24}},                    // not 13 and 11
        {25, {13, 25}},
        {46, {23, 46}},
        {47, {16, 32, 47}},
        {127, {22, 43, 64, 85, 106, 127}},  // not five of 22 and 17
        {255, {22, 44, 66, 87, 108, 129, 150, 171, 192, 213, 234, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rounds);
        chart movement = allocate_chart(4, static_cast<std::int16_t>(c.rounds));
        card_deck deck;
        deck.movement = &movement;
        deck.card_parts = card_parts(movement.rounds);
        deck.rows_per_card = rows_per_card(movement.rounds);
        ASSERT_EQ(deck.card_parts, static_cast<int>(c.last_rounds.size()));
        int first = 1;
        for (int part = 1; part <= deck.card_parts; ++part) {
            const int last = c.last_rounds[static_cast<std::size_t>(part - 1)];
            EXPECT_EQ(first_round_of_part(deck, part), first) << "part " << part;
            EXPECT_EQ(last_round_of_part(deck, part), last) << "part " << part;
            for (int r = first; r <= last; ++r) {
                EXPECT_EQ(part_of_round(deck, r), part) << "round " << r;
                EXPECT_EQ(band_of_round(deck, r), r - first + 1) << "round " << r;
            }
            first = last + 1;
        }
        release_chart(movement);
    }
    // 24 rounds keep 13 bands: round 24 stands in the 12th, one band above
    // the empty foot band.
    chart movement = allocate_chart(4, 24);
    card_deck deck;
    deck.movement = &movement;
    deck.card_parts = 2;
    deck.rows_per_card = 13;
    EXPECT_DOUBLE_EQ(row_middle(deck, 24), 1.5 * 215.0 / 13);
    EXPECT_DOUBLE_EQ(row_middle(deck, 13), 12.5 * 215.0 / 13);
    release_chart(movement);
}

TEST(guide_cards, print_every_computed_position_and_size_as_printf_does) {
    // The scales of both card formats, across and up, and the digit heights
    // of owfont and of \Large\sf in design units.
    const double scales[] = {0.3444306074443061, 0.3170518887505189, 0.98 * 25.4 / 72.27,
                             0.93 * 25.4 / 72.27};
    const double digit_heights[] = {4 * 0.72 / 0.3170518887505189,
                                    14.4 * 0.6944 * 25.4 / 72.27 / (0.93 * 25.4 / 72.27)};
    std::vector<double> values;
    for (int rows = 13; rows <= most_rows_per_card; ++rows) {
        // A card of as many rounds as bands, each round in a band of its own.
        chart movement = allocate_chart(2, static_cast<std::int16_t>(rows));
        card_deck deck;
        deck.movement = &movement;
        deck.rows_per_card = static_cast<std::int16_t>(rows);
        const double band = 215.0 / rows;
        for (double scale : scales) {
            for (int i = 0; i <= rows; ++i) {
                values.push_back(band * i * scale);
                values.push_back(scale * (band * i));
                for (int j = 0; j <= rows; ++j) {
                    values.push_back(scale * (band * i - band * j));
                    values.push_back(scale * (232 - band * j));
                }
            }
            for (double height : digit_heights) {
                for (bool three : {false, true}) {
                    double text = row_text_scale(deck, height, three);
                    values.push_back(4 * text);
                    values.push_back(14.4 * text);
                    for (double middle : {126.0, 166.0}) {
                        values.push_back(scale * (middle - 2 * text));
                        values.push_back(scale * (middle + 2 * text));
                        values.push_back(scale * (middle - 3.1 * text));
                    }
                    for (int r = 1; r <= rows; ++r) {
                        double y = row_middle(deck, r) * scale;
                        values.push_back(y);
                        values.push_back(y - 1.5);
                        values.push_back(y - 4 * text * 0.72 / 2);
                    }
                }
            }
        }
        release_chart(movement);
    }
    values.push_back(12 * three_digit_scale);
    values.push_back(6 * three_digit_scale);
    for (int c = 0; c <= 2; ++c) {
        for (int w = 0; w <= 2; ++w) {
            for (double scale : scales) {
                values.push_back((187 * c + 3) * scale);
                values.push_back((187 * c + 11) * scale);
                values.push_back((272 * (2 - w) + 20) * scale);
            }
        }
    }
    expect_fixed_two_as_printf(values);
}

class card_rules : public testing::Test {
   protected:
    void SetUp() override {
        // Three pairs, two rounds: pair 1 stays at table 1 and meets pair 2,
        // then pair 3; pair 2 plays at table 2 in round 2, against nobody.
        movement.at(1, 1) = {1, 2, 1, 1};
        movement.at(2, 1) = {1, 1, 0, 1};
        movement.at(1, 2) = {1, 3, 1, 2};
        movement.at(3, 2) = {1, 1, 0, 2};
        movement.at(2, 2) = {2, 0, 1, 3};
        deck.movement = &movement;
        deck.tables = 2;
    }
    void TearDown() override { release_chart(movement); }

    chart movement = allocate_chart(3, 2);
    card_deck deck;
};

TEST_F(card_rules, shows_the_extra_table_for_the_extra_pair_and_its_opponents) {
    EXPECT_EQ(shown_table(deck, 2, 2), 2);
    deck.extra_pair = 3;
    EXPECT_EQ(shown_table(deck, 3, 1), 3);  // the extra pair, even unseated
    EXPECT_EQ(shown_table(deck, 3, 2), 3);
    EXPECT_EQ(shown_table(deck, 1, 2), 3);  // meets pair 3
    EXPECT_EQ(shown_table(deck, 1, 1), 1);
    EXPECT_EQ(shown_table(deck, 2, 2), 2);
    deck.extra_pair = 9;  // no such pair: nothing changes
    EXPECT_EQ(shown_table(deck, 1, 2), 1);
    EXPECT_EQ(shown_table(deck, 3, 2), 1);
}

TEST_F(card_rules, marks_the_directors_last_opponent_only_when_there_is_a_director) {
    deck.director = 1;
    EXPECT_TRUE(is_director_last_opponent(deck, 3));
    EXPECT_FALSE(is_director_last_opponent(deck, 2));
    deck.director = 2;  // meets nobody in the last round
    for (int p = 1; p <= 3; ++p) {
        EXPECT_FALSE(is_director_last_opponent(deck, p));
    }
    deck.director = 0;
    EXPECT_FALSE(is_director_last_opponent(deck, 3));
    deck.director = 4;  // beyond the pairs
    EXPECT_FALSE(is_director_last_opponent(deck, 3));
    // Not even the sit-out pair of the three, though it meets pair 3 last.
    movement.at(4, 2).versus = 3;
    EXPECT_FALSE(is_director_last_opponent(deck, 3));
}

// A mark as "kind drop small", for comparing.
std::vector<std::string> shown_marks(const card_deck& deck, int p) {
    const char* const kinds[] = {"director", "stationary", "last_opponent", "extra_table"};
    std::vector<std::string> shown;
    for (const placed_mark& mark : card_marks(deck, p)) {
        char text[64];
        std::snprintf(text, sizeof text, "%s %g%s", kinds[static_cast<int>(mark.mark)], mark.drop,
                      mark.small_face ? " small" : "");
        shown.push_back(text);
    }
    return shown;
}

using mark_list = std::vector<std::string>;

// Each further mark of a card stands below the one before it: 13 design
// units below the section sign, 11 below the "S", 8 below the star, and the
// extra-table mark then takes its small face.
TEST_F(card_rules, stand_a_cards_marks_one_under_the_other) {
    deck.director = 1;
    EXPECT_EQ(shown_marks(deck, 1), mark_list{"director 0"});
    EXPECT_EQ(shown_marks(deck, 3), mark_list{"last_opponent 0"});
    EXPECT_EQ(shown_marks(deck, 2), mark_list{});
    deck.extra_pair = 2;
    EXPECT_EQ(shown_marks(deck, 2), mark_list{"extra_table 0"});
    deck.extra_pair = 1;
    EXPECT_EQ(shown_marks(deck, 1), (mark_list{"director 0", "extra_table 13 small"}));
    deck.extra_pair = 3;
    EXPECT_EQ(shown_marks(deck, 3), (mark_list{"last_opponent 0", "extra_table 8 small"}));

    // Two pairs that stay at one table: pair 2 is stationary and the
    // Director's last opponent.
    chart two = allocate_chart(2, 1);
    seat_at_table(two, 1, 1, 1, 2, 1);
    card_deck both;
    both.movement = &two;
    both.tables = 1;
    both.director = 1;
    EXPECT_EQ(shown_marks(both, 2), (mark_list{"stationary 0", "last_opponent 11"}));
    both.extra_pair = 2;
    EXPECT_EQ(shown_marks(both, 2),
              (mark_list{"stationary 0", "last_opponent 11", "extra_table 19 small"}));
    release_chart(two);
}

// Once the cards adapt (here beyond 17 rounds), the extra-table mark takes
// its small face also on its own.
TEST(card_marks, give_the_extra_table_mark_its_small_face_on_adapted_cards) {
    chart movement = allocate_chart(4, 18);
    seat_at_table(movement, 1, 1, 4, 3, 1);  // pair 4 moves from table 1 to 2
    seat_at_table(movement, 2, 2, 4, 1, 1);
    card_deck deck;
    deck.movement = &movement;
    deck.tables = 2;
    deck.extra_pair = 4;
    EXPECT_EQ(shown_marks(deck, 4), mark_list{"extra_table 0 small"});
    release_chart(movement);
}

TEST_F(card_rules, fills_the_three_board_column_up_to_11_board_sets) {
    deck.highest_board_set = 11;
    EXPECT_TRUE(shows_three_boards(deck));
    deck.highest_board_set = 12;
    EXPECT_FALSE(shows_three_boards(deck));
    deck.highest_board_set = 0;
    EXPECT_TRUE(shows_three_boards(deck));
}

// Three pairs and their sit-out pair 4 at table 1.
class sit_out_cards : public testing::Test {
   protected:
    void SetUp() override {
        seat_three_pairs_and_sit_out(movement);
        deck.movement = &movement;
        deck.tables = movement.tables;
    }
    void TearDown() override { release_chart(movement); }

    chart movement = allocate_chart(3, 3);
    card_deck deck;
};

TEST_F(sit_out_cards, count_only_the_tables_at_which_two_real_pairs_play) {
    ASSERT_EQ(deck.tables, 2);
    EXPECT_EQ(tables_in_play(deck), 1);
    // Pairs 1 and 2 meet at table 1 in round 3, pair 3 sitting out at table 2.
    seat_at_table(movement, 3, 1, 1, 2, 1);
    seat_at_table(movement, 3, 2, 4, 3, 3);
    EXPECT_EQ(tables_in_play(deck), 2);
}

TEST_F(sit_out_cards, count_every_table_without_a_sit_out_pair) {
    chart even = allocate_chart(4, 1);
    seat_at_table(even, 1, 1, 1, 2, 1);
    card_deck four;
    four.movement = &even;
    four.tables = 5;  // whatever the deck says, a table without pairs included
    EXPECT_EQ(tables_in_play(four), 5);
    release_chart(even);
}

TEST_F(sit_out_cards, break_the_inner_column_rules_at_the_round_a_pair_sits_out) {
    // 13 rows of 215 / 13 design units each, from the top.
    const double band = 215.0 / 13;
    struct span_case {
        int p;
        std::vector<rule_span> spans;
    };
    const span_case cases[] = {
        {1, {{0, 12 * band}, {13 * band, 232}}},  // round 1, the top row
        {2, {{0, 11 * band}, {12 * band, 232}}},
        {3, {{0, 10 * band}, {11 * band, 232}}},
    };
    for (const span_case& c : cases) {
        SCOPED_TRACE(c.p);
        std::vector<rule_span> spans = inner_rule_spans(deck, c.p);
        ASSERT_EQ(spans.size(), c.spans.size());
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_DOUBLE_EQ(spans[i].from, c.spans[i].from);
            EXPECT_DOUBLE_EQ(spans[i].to, c.spans[i].to);
        }
    }
}

TEST(inner_rule_spans, run_whole_without_a_pause_and_leave_out_a_pause_in_the_bottom_row) {
    chart movement = allocate_chart(3, 13);
    card_deck deck;
    deck.movement = &movement;
    deck.rows_per_card = 13;
    std::vector<rule_span> spans = inner_rule_spans(deck, 1);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].from, 0);
    EXPECT_EQ(spans[0].to, 232);
    // Pair 1 sits out rounds 13 and 12, the two bottom rows.
    movement.at(1, 13).versus = 4;
    movement.at(1, 12).versus = 4;
    spans = inner_rule_spans(deck, 1);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_DOUBLE_EQ(spans[0].from, 2 * 215.0 / 13);
    EXPECT_EQ(spans[0].to, 232);
    release_chart(movement);
}

// Writes 200 bytes to a card file under a limit of 100 bytes a file.
void write_past_file_size_limit(const std::string& name) {
    rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    replacement_file file = open_card_file(name);
    std::fputs(std::string(200, '%').c_str(), file.stream);
    close_card_file(file);
}

TEST(card_file, reports_a_file_it_cannot_open_or_write_and_leaves_none) {
    EXPECT_EXIT(open_card_file("/nonexistent-directory/bri0713a.ps"), testing::ExitedWithCode(1),
                testing::Eq("Unable to write to file '/nonexistent-directory/bri0713a.ps'\n"));
    scratch_directory work;
    const std::string name = work.file("bri0713a.ps");
    EXPECT_EXIT(write_past_file_size_limit(name), testing::ExitedWithCode(1),
                testing::Eq("Unable to write to file '" + name + "'\n"));
    EXPECT_TRUE(directory_files(work.path()).empty());
}

// A format that marks where each of its parts goes: the head as "H", a page
// break as "B", a page as "[" ... "]", the foot as "E" and each card as its
// number with its row and column.
void mark(text_block& out, const char* text) {
    append_text(out, text);
}

const card_format<text_block> marking_format = {
    .extension = ".txt",
    .layout = &print_card_layout,
    .english_layout = &print_english_card_layout,
    .start_file = start_text_file,
    .write_file_head = [](text_block& out, const settings&, const card_deck&,
                          const std::string&) { mark(out, "H"); },
    .write_page_break = [](text_block& out) { mark(out, "B"); },
    .write_page_head = [](text_block& out, int) { mark(out, "["); },
    .write_page_foot = [](text_block& out, int) { mark(out, "]"); },
    .write_file_foot =
        [](text_block& out, int) {
            mark(out, "E");
            write_text_block(out);
        },
    .write_card =
        [](text_block& out, const card_drawing& drawing) {
            append_formatted(out, " %d@%d%d", drawing.place.card, drawing.place_row,
                             drawing.place_column);
        },
};

// Eleven pairs in one round: two pages, the second with two cards.
class card_files : public testing::Test {
   protected:
    void SetUp() override {
        ASSERT_NE(getcwd(home, sizeof home), nullptr);
        ASSERT_EQ(chdir(work.path().c_str()), 0);
        deck.movement = &movement;
        deck.tables = 6;
    }
    void TearDown() override {
        EXPECT_EQ(chdir(home), 0);
        release_chart(movement);
    }

    char home[4096] = {};
    scratch_directory work;
    chart movement = allocate_chart(11, 1);
    card_deck deck;
    settings options;
};

const char* const first_page = "[ 1@00 2@01 3@02 4@10 5@11 6@12 7@20 8@21 9@22]";
const char* const second_page = "[ 10@00 11@01]";

TEST_F(card_files, write_each_page_as_a_whole_file_of_its_own) {
    write_card_files(options, deck, marking_format);
    EXPECT_EQ(directory_files(work.path()),
              (std::map<std::string, std::string>{
                  {"bri0601a.txt", std::string("H") + first_page + "E"},
                  {"bri0601b.txt", std::string("H") + second_page + "E"},
              }));
}

TEST_F(card_files, write_all_pages_into_the_single_file_with_a_break_between_them) {
    options.single_file = true;
    deck.extra_pair = 2;
    write_card_files(options, deck, marking_format);
    EXPECT_EQ(directory_files(work.path()),
              (std::map<std::string, std::string>{
                  {"brip0601.txt", std::string("H") + first_page + "B" + second_page + "E"},
              }));
}

// The one file of every page, pdfcards' "bri" name whatever the extension,
// holds both pages, and is written even when there is no card.
TEST_F(card_files, write_every_page_into_the_one_file_of_a_format_that_has_one) {
    card_format<text_block> one_file = marking_format;
    one_file.one_file = true;
    write_card_files(options, deck, one_file);
    EXPECT_EQ(directory_files(work.path()),
              (std::map<std::string, std::string>{
                  {"bri0601.pdf", std::string("H") + first_page + "B" + second_page + "E"},
              }));
    one_file.kind = card_kind::table;  // no table plays: no table card
    write_card_files(options, deck, one_file);
    EXPECT_EQ(directory_files(work.path()).at("brt0601.pdf"), "HE");
}

}  // namespace
