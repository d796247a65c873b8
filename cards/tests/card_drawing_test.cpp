// The drawing of a card on its own: the texts, their roles and places and the
// rules that draw_guide_card and draw_table_card give the three pairs' cards
// (seat_three_pairs_for_the_table_cards), in the print layout and in the
// LaTeX layout. Every expected place is worked out by hand from the card's
// geometry in design units.
#include "card_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "card_fixture.h"

namespace {

// A text as "role x y what", its number, range or word.
struct shown {
    card_role role;
    card_align align;
    double x;
    std::string what;
    bool operator==(const shown&) const = default;
};

void PrintTo(const shown& s, std::ostream* out) {
    *out << static_cast<int>(s.role) << " " << static_cast<int>(s.align) << " " << s.x << " "
         << s.what;
}

shown shown_of(const card_text& text) {
    // Built by appending, which g++ 12 at -O3 does not take for an
    // overlapping copy.
    std::string what = text.word != nullptr ? text.word : std::to_string(text.number);
    if (text.role == card_role::boards ||
        (text.role == card_role::board_column && text.last != text.number)) {
        what += '-';
        what += std::to_string(text.last);
    }
    return {text.role, text.align, text.x, what};
}

// The texts of round r's row.
std::vector<shown> row_texts(const card_drawing& drawing, const card_deck& deck, int r) {
    std::vector<shown> row;
    for (const card_text& text : drawing.texts) {
        if (is_row_text(text.role) && text.y == row_middle(deck, r)) {
            row.push_back(shown_of(text));
        }
    }
    return row;
}

using enum card_role;
using enum card_align;

class card_drawing_of_three_pairs : public three_pair_table_cards {};

// Table 2: round 1 pairs 2 and 3 on set 2 (boards 3-4 and 4-6), which waits
// on the stand; round 2 pairs 3 and 1 on set 3, which goes on to table 1;
// round 3 free. In the standard face a number below 10 starts at its
// column's one-digit place; a range stands around the middle of its column,
// 22 right of the column's left rule: the dash 2 left of it, the first
// number 10 left, the last 2 right.
TEST_F(card_drawing_of_three_pairs, places_the_table_cards_rows_in_the_print_layout) {
    card_drawing drawing = start_card_drawing(deck, print_card_layout, card_kind::table);
    draw_table_card(drawing, deck, {2, 1}, 0, 0);
    EXPECT_EQ(row_texts(drawing, deck, 1), (std::vector<shown>{{round, left, 15, "1"},
                                                               {north_south, left, 38, "2"},
                                                               {east_west, left, 58, "3"},
                                                               {boards, left, 80, "3-4"},
                                                               {boards, left, 120, "4-6"},
                                                               {stand, centre, 166, "Ablage"}}));
    EXPECT_EQ(row_texts(drawing, deck, 2), (std::vector<shown>{{round, left, 15, "2"},
                                                               {north_south, left, 38, "3"},
                                                               {east_west, left, 58, "1"},
                                                               {boards, left, 80, "5-6"},
                                                               {boards, left, 120, "7-9"},
                                                               {next_table, left, 163, "1"}}));
    EXPECT_EQ(row_texts(drawing, deck, 3),
              (std::vector<shown>{{round, left, 15, "3"}, {blank, centre, 106, "frei"}}));
    for (const card_text& text : drawing.texts) {
        if (text.role == card_role::boards) {
            EXPECT_EQ(text.dash_x, text.x + 8);
            EXPECT_EQ(text.last_x, text.x + 12);
        }
        if (text.role == card_role::stand) {
            EXPECT_EQ(text.scale, 0.75);
        }
    }
    // The header: table 2's number, and the two tables at which two real
    // pairs play.
    ASSERT_GE(drawing.texts.size(), 5u);
    EXPECT_EQ(shown_of(drawing.texts[0]), (shown{title, left, 9, "Tischkarte"}));
    EXPECT_EQ(shown_of(drawing.texts[2]), (shown{card_number, left, 110, "2"}));
    EXPECT_EQ(shown_of(drawing.texts[3]), (shown{table_count, left, 155, "2"}));
}

// Round 3, free at table 2, breaks the rules right of the pairs' and the
// boards' columns: 13 bands of 215 / 13, round 3 in the third from the top,
// from 10 to 11 bands above the foot. The round's column rule runs whole,
// the last column has none.
TEST_F(card_drawing_of_three_pairs, breaks_the_inner_column_rules_at_the_free_round) {
    card_drawing drawing = start_card_drawing(deck, print_card_layout, card_kind::table);
    draw_table_card(drawing, deck, {2, 1}, 1, 2);
    EXPECT_EQ(drawing.left, 2 * 187 + 11);
    EXPECT_EQ(drawing.foot, 272 + 20);
    const double band = 215.0 / 13;
    std::vector<std::vector<double>> columns(6);
    int round_rules = 0;
    for (const card_rule& rule : drawing.rules) {
        if (rule.role == card_rule_role::round_rule) {
            ++round_rules;
        }
        if (rule.role == card_rule_role::column_rule) {
            ASSERT_GE(rule.column, 0);
            ASSERT_LT(rule.column, 6);
            EXPECT_EQ(rule.x0, rule.x1);
            columns[rule.column].push_back(rule.y0);
            columns[rule.column].push_back(rule.y1);
        }
    }
    EXPECT_EQ(round_rules, 12);
    EXPECT_EQ(columns[0], (std::vector<double>{0, 232}));
    for (int c = 1; c <= 4; ++c) {
        ASSERT_EQ(columns[c].size(), 4u) << c;
        EXPECT_EQ(columns[c][0], 0);
        EXPECT_DOUBLE_EQ(columns[c][1], 10 * band);
        EXPECT_DOUBLE_EQ(columns[c][2], 11 * band);
        EXPECT_EQ(columns[c][3], 232);
    }
    EXPECT_TRUE(columns[5].empty());
}

// Pair 1 sits out round 1: that row holds the round and "Pause" across the
// other columns. In round 2 it plays East-West against pair 3 at table 2 on
// set 3. The LaTeX layout centres its numbers and a range is one text; the
// headings have two lines each.
TEST_F(card_drawing_of_three_pairs, draws_the_guide_card_in_either_layout) {
    card_drawing print = start_card_drawing(deck, print_card_layout, card_kind::guide);
    draw_guide_card(print, deck, {1, 1}, 0, 0);
    EXPECT_EQ(row_texts(print, deck, 1),
              (std::vector<shown>{{round, left, 15, "1"}, {blank, centre, 106, "Pause"}}));
    EXPECT_EQ(row_texts(print, deck, 2), (std::vector<shown>{{round, left, 15, "2"},
                                                             {table, left, 41, "2"},
                                                             {direction, left, 52, "OW"},
                                                             {opponent, left, 90, "3"},
                                                             {boards, left, 116, "5-6"},
                                                             {boards, left, 156, "7-9"}}));
    card_drawing latex = start_card_drawing(deck, latex_card_layout, card_kind::guide);
    draw_guide_card(latex, deck, {1, 1}, 0, 0);
    EXPECT_EQ(row_texts(latex, deck, 2), (std::vector<shown>{{round, right, 21, "2"},
                                                             {table, right, 45, "2"},
                                                             {direction, centre, 61, "OW"},
                                                             {opponent, centre, 90, "3"},
                                                             {boards, centre, 124, "5-6"},
                                                             {boards, centre, 164, "7-9"}}));
    int headings = 0;
    for (const card_text& text : latex.texts) {
        headings += text.role == card_role::heading ? 1 : 0;
    }
    EXPECT_EQ(headings, 10);
}

// With "-aN" the guide card has four columns before one board column from
// the opponent's rule at 104 to the card's edge, its range centred on 144:
// pair 1 plays round 2 on set 3, boards 7-9 at 3 boards a round, board 3
// alone at 1; the heading is the column's. Its face fills 7/10 of a band of
// 215 / 13 design units: 0.7 x 16.538 / 9.0837 = 1.2745 times the rows' in
// the print layout (4 mm Helvetica digits, 0.72 of the size, 0.31705 mm a
// unit), 0.7 x 16.538 / 10.752 = 1.0767 in LaTeX's (14.4 pt cmss digits,
// 0.6944 of the size, 0.32686 mm a unit). The blank word stays centred on
// the columns after the round's.
TEST_F(card_drawing_of_three_pairs, draws_one_board_column_of_n_boards_a_round) {
    const struct {
        const card_layout* layout;
        int boards_a_round;
        const char* range;
        double scale;
        double heading_x;
        const char* opponent_heading;
    } cases[] = {
        {&print_card_layout, 3, "7-9", 1.2745, 110, "GEGNER"},
        {&print_english_card_layout, 1, "3", 1.2745, 110, "VERSUS"},
        {&pdf_card_layout, 9, "19-27", 1.2745, 144, "GEG-"},
        {&latex_card_layout, 3, "7-9", 1.0767, 144, "GEG-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        deck.boards_a_round = static_cast<std::int16_t>(c.boards_a_round);
        card_drawing drawing = start_card_drawing(deck, *c.layout, card_kind::guide);
        EXPECT_EQ(drawing.columns, 5);
        EXPECT_NEAR(drawing.board_column_scale, c.scale, 0.0001);
        draw_guide_card(drawing, deck, {1, 1}, 0, 0);
        const std::vector<shown> row = row_texts(drawing, deck, 2);
        ASSERT_EQ(row.size(), 5u);
        EXPECT_EQ(row[3].role, opponent);
        EXPECT_EQ(row[4], (shown{board_column, centre, 144, c.range}));
        EXPECT_EQ(row_texts(drawing, deck, 1)[1].x, 106);
        std::vector<std::string> headings;
        double last_x = 0;
        int column_rules_at_the_right = 0;
        for (const card_text& text : drawing.texts) {
            if (text.role == card_role::heading) {
                headings.push_back(text.word);
                last_x = text.x;
                EXPECT_LE(text.column, 3);
            }
        }
        for (const card_rule& rule : drawing.rules) {
            column_rules_at_the_right += rule.role == card_rule_role::column_rule && rule.x0 > 104;
        }
        const std::string heading = c.boards_a_round == 1
                                        ? "1 BOARD"
                                        : std::to_string(c.boards_a_round) + " BOARDS";
        EXPECT_EQ(headings.back(), heading);
        EXPECT_EQ(last_x, c.heading_x);
        EXPECT_NE(std::find(headings.begin(), headings.end(), c.opponent_heading),
                  headings.end());
        EXPECT_EQ(column_rules_at_the_right, 0);
    }
}

}  // namespace
