// The LaTeX guide card of one pair, caught as it is written and compared
// line by line with the texts and positions worked out by hand.
#include "latex_card.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "captured_output.h"
#include "chart.h"
#include "latex_lines.h"
#include "latex_page.h"
#include "movement_fixtures.h"

namespace {

// The lines of pair p's card at the place of row w and column c.
std::vector<std::string> card_lines(const card_deck& deck, int p, int w, int c) {
    // Always asks for part 1, so a test of a later part has to call write_single_card itself.
    return split_lines(text_appended_by([&](text_block& out) {
        write_single_card(out, latex_format, deck, {p, 1}, w, c);
    }));
}

// The row rules: the lines between the word Tische and the first heading.
std::vector<std::string> row_rules(const std::vector<std::string>& lines) {
    const std::string tische = "\\put(55.11,79.10){\\makebox(0,0){{\\LARGE\\sf Tische}}}";
    const std::string first_heading = "\\put(4.82,74.52){\\makebox(0,0){\\footnotesize\\sf RUN-}}";
    std::vector<std::string> rules;
    bool inside = false;
    for (const std::string& line : lines) {
        if (line == first_heading) {
            return rules;
        }
        if (inside) {
            rules.push_back(line);
        }
        // The flag is raised only after the push above, so the Tische line itself is not
        // collected, and the heading is tested before the push, so it is left out as well.
        inside = inside || line == tische;
    }
    ADD_FAILURE() << "no Tische line or no headings";
    return rules;
}

// A chart of its own for each test, given back at the end.
class latex_card : public testing::Test {
   protected:
    // Points the deck at the fixture's own chart and sets the rows per card from the rounds. The
    // other deck fields keep what the previous case in a loop gave them, so a case has to set each
    // field it depends on. It also overwrites movement without releasing it, which is why the
    // looping tests call release_chart at the end of each pass.
    void make_chart(std::int16_t pairs, std::int16_t rounds) {
        movement = allocate_chart(pairs, rounds);
        deck.movement = &movement;
        deck.rows_per_card = rows_per_card(rounds);
    }
    void TearDown() override {
        // A chart whose rows are null has nothing to give back, so it is passed over.
        if (movement.rows != nullptr) {
            release_chart(movement);
        }
    }

    // The deck keeps the address of this member, so the pointer stays good when a later make_chart
    // assigns a new chart to it.
    chart movement;
    card_deck deck;
};

// The top-left position of a page: x (187 x 0 + 3), y (272 x 2 + 20).
// The top left place, whose corner is at (3 x x_scale, 564 x y_scale) mm.
const int top_row = 0;
// Rows of cards count from the top while y grows upwards from the foot of the page, so row 0 has
// the largest y, 564 units, and row 2 the smallest, 20.
const int left_column = 0;

// The rows share the 70.27 mm below the heading band, so each is 70.27 / 13 = 5.405 mm high. The
// first centre lies half a row below the top, 70.27 - 2.70 = 67.57, and each later one a full row
// lower.
const char* const centres_of_13_rows[] = {"67.57", "62.17", "56.76", "51.35", "45.95",
                                          "40.54", "35.14", "29.73", "24.33", "18.92",
                                          "13.51", "8.11",  "2.70"};

// Pair 1 of the card example, round by round: it stays at table 1, meets
// pair r + 1 in round r, North-South in the odd rounds, and plays board sets
// 1 to 11, then 1 and 2 again.
struct example_row {
    const char* opponent;  // as the row's opponent column shows it
    const char* direction;
    const char* two_boards;
    const char* three_boards;
};

// Board set k covers boards 2k - 1 to 2k and 3k - 2 to 3k, so set 4 gives 7--8 and 10--12. A
// one-digit number is filled up with {\0} on its outer side: in front of the first number of a
// range and behind the last. Set 5 therefore reads {\0}9--10, filled in front only.
const example_row example_rows[] = {
    {"{\\0}2", "NS", "{\\0}1--2{\\0}", "{\\0}1--3{\\0}"},
    {"{\\0}3", "OW", "{\\0}3--4{\\0}", "{\\0}4--6{\\0}"},
    {"{\\0}4", "NS", "{\\0}5--6{\\0}", "{\\0}7--9{\\0}"},
    {"{\\0}5", "OW", "{\\0}7--8{\\0}", "10--12"},
    {"{\\0}6", "NS", "{\\0}9--10", "13--15"},
    {"{\\0}7", "OW", "11--12", "16--18"},
    {"{\\0}8", "NS", "13--14", "19--21"},
    {"{\\0}9", "OW", "15--16", "22--24"},
    {"10", "NS", "17--18", "25--27"},
    {"11", "OW", "19--20", "28--30"},
    {"12", "NS", "21--22", "31--33"},
    {"13", "OW", "{\\0}1--2{\\0}", "{\\0}1--3{\\0}"},
    {"14", "NS", "{\\0}3--4{\\0}", "{\\0}4--6{\\0}"},
};

// The two cases differ only in the extra-table pair, so only the count line and one table number
// change between them. With pair 9 at the extra table, pair 1 meets it in round 8 and has to go to
// table 7 + 1 = 8 for that round.
struct example_case {
    const char* row;
    std::int16_t extra_pair;
    std::string table_count;  // the line with the number of tables
    int extra_round;          // the round whose table shows 8, or 0
};

TEST_F(latex_card, writes_the_example_card_line_for_line) {
    const example_case cases[] = {
        {"no extra-table pair", 0, "\\put(55.11,84.66){\\makebox(0,0){{\\huge\\sf 7}}}", 0},
        {"pair 9 at the extra table", 9,
         "\\put(55.11,84.66){\\makebox(0,0){\\huge\\sf "
         "7\\raisebox{0.35ex}{\\lfett+}\\raisebox{0.20ex}{\\large\\sf 1}}}",
         8},
    };
    for (const example_case& c : cases) {
        SCOPED_TRACE(c.row);
        make_chart(14, 13);
        for (int r = 1; r <= 13; ++r) {
            // The fields are table, opponent, North-South flag and board set. The last one wraps
            // after 11: round 11 gives 10 % 11 + 1 = 11 and round 12 gives 11 % 11 + 1 = 1. Only
            // pair 1's cells are filled, as only its card is written.
            movement.at(1, r) = {1, static_cast<std::int16_t>(r + 1),
                                 static_cast<std::int16_t>(r % 2),
                                 static_cast<std::int16_t>((r - 1) % 11 + 1)};
        }
        deck.tables = 7;
        // The Director is set by hand instead of being searched for in the chart, and it accounts
        // for the section sign among the expected lines.
        deck.director = 1;
        // 11 sets make 33 boards at three a round, the most for which the three-board column is
        // still filled.
        deck.highest_board_set = 11;
        deck.extra_pair = c.extra_pair;

        // The order matters as much as the text, since the lines are compared one by one: the
        // place on the page, the outline, the title, the band rules, the mark, and then the count
        // of tables. The first two lines open the two braces that the very last line closes.
        std::vector<std::string> expected = {
            "\\put(1.03,184.35){",
            "\\makebox(0,0)[bl]{\\begin{picture}(63.38,87.92)",
            "\\put(0,0){\\line(1,0){63.38}}",
            "\\put(0,0){\\line(0,1){87.92}}",
            "\\put(0,87.92){\\line(1,0){63.38}}",
            "\\put(63.38,0){\\line(0,1){87.92}}",
            "\\put(46.84,75.83){\\line(0,1){12.09}}",
            "\\put(3.10,84.66){\\makebox(0,0)[l]{{\\LARGE\\sf Laufkarte}}}",
            "\\put(3.10,79.10){\\makebox(0,0)[l]{{\\LARGE\\sf f\\\"ur Paar}}}",
            "\\put(44.09,82.04){\\makebox(0,0)[r]{{\\riesig 1}}}",
            "\\put(0.00,75.83){\\line(1,0){63.38}}",
            "\\put(0.00,70.27){\\line(1,0){63.38}}",
            "\\put(46.50,87.60){\\makebox(0,0)[tr]{{\\large\\sf\\boldmath\\S}}}",
            c.table_count,
            "\\put(55.11,79.10){\\makebox(0,0){{\\LARGE\\sf Tische}}}",
        };
        // Thirteen rows need twelve rules between them, at multiples of 70.27 / 13. The bottom of
        // the last row is the outline and the top of the first is the band rule at 70.27, both
        // already written.
        for (const char* rule : {"5.41", "10.81", "16.22", "21.62", "27.03", "32.43", "37.84",
                                 "43.25", "48.65", "54.06", "59.46", "64.87"}) {
            expected.push_back(std::string("\\put(0,") + rule + "){\\line(1,0){63.38}}");
        }
        // Pair 1 plays in every round, so all four column rules run unbroken from 0 to 75.83. The
        // last column has no rule of its own, because the outline closes it on the right.
        const std::vector<std::string> headings = {
            "\\put(4.82,74.52){\\makebox(0,0){\\footnotesize\\sf RUN-}}",
            "\\put(4.82,71.58){\\makebox(0,0){\\footnotesize\\sf DE}}",
            "\\put(9.64,0.00){\\line(0,1){75.83}}",
            "\\put(17.91,74.52){\\makebox(0,0){\\footnotesize\\sf AM TISCH}}",
            "\\put(20.67,71.58){\\makebox(0,0){\\footnotesize\\sf ALS}}",
            "\\put(26.18,0.00){\\line(0,1){75.83}}",
            "\\put(31.00,74.52){\\makebox(0,0){\\footnotesize\\sf GEG-}}",
            "\\put(31.00,71.58){\\makebox(0,0){\\footnotesize\\sf NER}}",
            "\\put(35.82,0.00){\\line(0,1){75.83}}",
            "\\put(42.71,74.52){\\makebox(0,0){\\footnotesize\\sf BEI~~2}}",
            "\\put(42.71,71.58){\\makebox(0,0){\\footnotesize\\sf BOARDS}}",
            "\\put(49.60,0.00){\\line(0,1){75.83}}",
            "\\put(56.49,74.52){\\makebox(0,0){\\footnotesize\\sf BEI~~3}}",
            "\\put(56.49,71.58){\\makebox(0,0){\\footnotesize\\sf BOARDS}}",
        };
        expected.insert(expected.end(), headings.begin(), headings.end());
        // Each round adds six lines, so the whole card has 15 + 12 + 14 + 13 x 6 + 1 = 120. The
        // blank behind (0,0) in the opponent's line is part of the expected text, and the
        // comparison would fail without it.
        for (int r = 1; r <= 13; ++r) {
            const example_row& row = example_rows[r - 1];
            std::string y = centres_of_13_rows[r - 1];
            std::string table = r == c.extra_round ? "8" : "1";
            expected.push_back("\\put(7.23," + y + "){\\makebox(0,0)[r]{\\Large\\sf " +
                               std::to_string(r) + "}}");
            expected.push_back("\\put(15.50," + y + "){\\makebox(0,0)[r]{\\Large\\sf " + table +
                               "}}");
            expected.push_back("\\put(21.01," + y + "){\\makebox(0,0){\\Large\\sf " +
                               row.direction + "}}");
            expected.push_back("\\put(31.00," + y + "){\\makebox(0,0) {\\Large\\sf " +
                               row.opponent + "}}");
            expected.push_back("\\put(42.71," + y + "){\\makebox(0,0){\\Large\\sf " +
                               row.two_boards + "}}");
            expected.push_back("\\put(56.49," + y + "){\\makebox(0,0){\\Large\\sf " +
                               row.three_boards + "}}");
        }
        expected.push_back("\\end{picture}}}");

        std::vector<std::string> lines = card_lines(deck, 1, top_row, left_column);
        // Stops the test when the counts differ, because the loop below indexes lines by the size
        // of expected.
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
        }
        release_chart(movement);
    }
}

TEST_F(latex_card, puts_the_card_at_the_place_it_is_given) {
    make_chart(2, 1);
    deck.tables = 1;
    // The bottom-right position: x (187 x 2 + 3), y (272 x 0 + 20).
    std::vector<std::string> lines = card_lines(deck, 2, 2, 2);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "\\put(129.85,6.54){");
    EXPECT_EQ(lines.back(), "\\end{picture}}}");
    EXPECT_EQ(lines_starting(lines, "\\put(44.09,82.04)"),
              std::vector<std::string>{"\\put(44.09,82.04){\\makebox(0,0)[r]{{\\riesig 2}}}"});
}

TEST_F(latex_card, gives_fifteen_rounds_fifteen_rows) {
    make_chart(16, 15);
    deck.tables = 8;
    std::vector<std::string> lines = card_lines(deck, 1, top_row, left_column);

    std::vector<std::string> rules;
    // With fifteen rows the same 70.27 mm are split into steps of 4.685 mm, which gives fourteen
    // rules.
    for (const char* rule : {"4.68", "9.37", "14.05", "18.74", "23.42", "28.11", "32.79", "37.48",
                             "42.16", "46.85", "51.53", "56.22", "60.90", "65.59"}) {
        rules.push_back(std::string("\\put(0,") + rule + "){\\line(1,0){63.38}}");
    }
    EXPECT_EQ(row_rules(lines), rules);

    // Among the texts of a card only the round numbers are put at x 7.23, so this prefix picks out
    // one line per written row.
    std::vector<std::string> round_numbers = lines_starting(lines, "\\put(7.23,");
    ASSERT_EQ(round_numbers.size(), 15u);
    // Half a row is 2.34 mm, so the first centre is 70.27 - 2.34 = 67.93 and the last is 2.34
    // itself. The digits keep the \Large of the thirteen-row card.
    EXPECT_EQ(round_numbers.front(), "\\put(7.23,67.93){\\makebox(0,0)[r]{\\Large\\sf 1}}");
    EXPECT_EQ(round_numbers.back(), "\\put(7.23,2.34){\\makebox(0,0)[r]{\\Large\\sf 15}}");
}

TEST_F(latex_card, leaves_the_rows_after_the_last_round_empty) {
    make_chart(4, 3);
    deck.tables = 2;
    std::vector<std::string> lines = card_lines(deck, 1, top_row, left_column);
    // Three rounds still give a card of thirteen rows with its twelve rules. The rows are not
    // stretched to fill the card, so the three numbers stand at the same heights as in the long
    // example.
    EXPECT_EQ(row_rules(lines).size(), 12u);
    std::vector<std::string> round_numbers = lines_starting(lines, "\\put(7.23,");
    EXPECT_EQ(round_numbers, (std::vector<std::string>{
                                 "\\put(7.23,67.57){\\makebox(0,0)[r]{\\Large\\sf 1}}",
                                 "\\put(7.23,62.17){\\makebox(0,0)[r]{\\Large\\sf 2}}",
                                 "\\put(7.23,56.76){\\makebox(0,0)[r]{\\Large\\sf 3}}",
                             }));
}

// A card of several parts is headed "Karte k/n" at the place of
// "Laufkarte", in \LARGE up to nine parts and a size smaller, \Large, from
// ten on.
TEST_F(latex_card, heads_each_part_with_its_number_a_size_smaller_from_ten_parts) {
    make_chart(4, 208);
    deck.tables = 2;
    struct title_case {
        int parts;
        int part;
        const char* title;
    };
    // The size follows the number of parts and not the number of the part: 1/10 is already in
    // \Large though it is as short as many titles in \LARGE. That keeps all parts of one card
    // alike. 9/9 and 1/10 are the two sides of the limit.
    const title_case cases[] = {
        {2, 1, "\\put(3.10,84.66){\\makebox(0,0)[l]{{\\LARGE\\sf Karte 1/2}}}"},
        {9, 9, "\\put(3.10,84.66){\\makebox(0,0)[l]{{\\LARGE\\sf Karte 9/9}}}"},
        {10, 1, "\\put(3.10,84.66){\\makebox(0,0)[l]{{\\Large\\sf Karte 1/10}}}"},
        {12, 10, "\\put(3.10,84.66){\\makebox(0,0)[l]{{\\Large\\sf Karte 10/12}}}"},
    };
    for (const title_case& c : cases) {
        SCOPED_TRACE(c.title);
        // Set by hand, so the title is tested apart from how many parts 208 rounds would really
        // need.
        deck.card_parts = static_cast<std::int16_t>(c.parts);
        std::vector<std::string> lines = split_lines(text_appended_by([&](text_block& out) {
            write_single_card(out, latex_format, deck, {3, c.part}, top_row, left_column);
        }));
        // Comparing the whole list also proves that nothing else, such as "Laufkarte", is written
        // at the place of the title.
        EXPECT_EQ(lines_starting(lines, "\\put(3.10,84.66)"), std::vector<std::string>{c.title});
    }
}

// One chart cell and the texts its row should show. The cell's numbers are table, opponent,
// North-South flag (1 for NS, 0 for OW) and board set, in that order.
struct cell_case {
    const char* row;
    chart_entry cell;
    std::string table;
    std::string direction;
    std::string opponent;
    std::string two_boards;
    std::string three_boards;
};

TEST_F(latex_card, fills_one_digit_numbers_and_draws_the_cell_as_it_stands) {
    // The board sets are chosen around the change from one digit to two: set 4 mixes 7--8 with
    // 10--12, and set 5 has both lengths in one range. The cell of zeros is drawn by the same
    // formulas, so it gives 2 x 0 - 1 = -1 and 3 x 0 - 2 = -2 as first boards, and those count as
    // one-digit numbers for the filling.
    const cell_case cases[] = {
        {"board set 1, opponent 2",
         {3, 2, 1, 1},
         "3",
         "NS",
         "{\\0}2",
         "{\\0}1--2{\\0}",
         "{\\0}1--3{\\0}"},
        {"board set 4, opponent 9", {3, 9, 0, 4}, "3", "OW", "{\\0}9", "{\\0}7--8{\\0}", "10--12"},
        {"board set 5, opponent 10", {12, 10, 1, 5}, "12", "NS", "10", "{\\0}9--10", "13--15"},
        {"board set 6, opponent 11", {3, 11, 0, 6}, "3", "OW", "11", "11--12", "16--18"},
        {"never filled", {0, 0, 0, 0}, "0", "OW", "{\\0}0", "{\\0}-1--0{\\0}", "{\\0}-2--0{\\0}"},
    };
    for (const cell_case& c : cases) {
        SCOPED_TRACE(c.row);
        make_chart(2, 1);
        movement.at(1, 1) = c.cell;
        // The tables reach up to 12 to take in the cell at table 12, and six board sets keep the
        // three-board column filled.
        deck.tables = 12;
        deck.highest_board_set = 6;
        std::vector<std::string> expected = {
            "\\put(7.23,67.57){\\makebox(0,0)[r]{\\Large\\sf 1}}",
            "\\put(15.50,67.57){\\makebox(0,0)[r]{\\Large\\sf " + c.table + "}}",
            "\\put(21.01,67.57){\\makebox(0,0){\\Large\\sf " + c.direction + "}}",
            "\\put(31.00,67.57){\\makebox(0,0) {\\Large\\sf " + c.opponent + "}}",
            "\\put(42.71,67.57){\\makebox(0,0){\\Large\\sf " + c.two_boards + "}}",
            "\\put(56.49,67.57){\\makebox(0,0){\\Large\\sf " + c.three_boards + "}}",
            "\\end{picture}}}",
        };
        std::vector<std::string> lines = card_lines(deck, 1, top_row, left_column);
        // The single row and the closing line are the last seven lines of the card. This check
        // keeps lines.end() - 7 within the vector.
        ASSERT_GE(lines.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(lines.end() - 7, lines.end()), expected);
        release_chart(movement);
    }
}

TEST_F(latex_card, fills_the_three_board_column_up_to_33_boards) {
    const struct {
        std::int16_t highest_board_set;
        // The limit lies between 11 sets, which make 33 boards, and 12 sets, which make 36. A
        // highest set of 0 still counts as within it.
        std::size_t three_board_texts;
    } cases[] = {{0, 1}, {11, 1}, {12, 0}, {255, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("highest board set " + std::to_string(c.highest_board_set));
        make_chart(2, 1);
        movement.at(1, 1) = {1, 2, 1, 1};
        deck.tables = 1;
        deck.highest_board_set = c.highest_board_set;
        std::vector<std::string> lines = card_lines(deck, 1, top_row, left_column);
        EXPECT_EQ(lines_starting(lines, "\\put(56.49,67.57)").size(), c.three_board_texts);
        // The heading stays even where the column below it is left blank, so the layout of the
        // card does not depend on the number of boards.
        EXPECT_EQ(lines_starting(lines, "\\put(56.49,74.52)"),
                  std::vector<std::string>{
                      "\\put(56.49,74.52){\\makebox(0,0){\\footnotesize\\sf BEI~~3}}"});
        // Pair 1 of a one-round chart is stationary: one mark. Then the
        // count, Tische, 12 rules, 14 headings, a row and the close.
        EXPECT_EQ(lines.size(), 13u + 2u + 12u + 14u + 5u + c.three_board_texts + 1u);
        release_chart(movement);
    }
}

// Four pairs, three rounds, two tables: pair 1 stays at table 1 and pair 3 at
// table 2; pair 2 meets 1, 3, 1 and pair 4 meets 3, 1, 3, so pair 2 is the
// last opponent of pair 1.
void seat_two_stationary_pairs(chart& movement) {
    // Column 0 is unused, so that the pair number can serve as the index; the rounds count from 0
    // here. In round 2, for example, pair 4 is at table 1 against pair 1, and pair 2 at table 2
    // against pair 3.
    const int tables[3][5] = {{0, 1, 1, 2, 2}, {0, 1, 2, 2, 1}, {0, 1, 1, 2, 2}};
    const int opponents[3][5] = {{0, 2, 1, 4, 3}, {0, 4, 3, 2, 1}, {0, 2, 1, 4, 3}};
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= 4; ++p) {
            // An odd pair only ever meets an even one in this movement, so p % 2 puts exactly one
            // pair of each game North-South. Both tables play board set r in round r.
            movement.at(p, r) = {static_cast<std::int16_t>(tables[r - 1][p]),
                                 static_cast<std::int16_t>(opponents[r - 1][p]),
                                 static_cast<std::int16_t>(p % 2), static_cast<std::int16_t>(r)};
        }
    }
}

// The topmost mark hangs by its top right corner from (46.50, 87.60), just left of the upright
// rule at 46.84, whichever mark it is. That shared x lets the tests collect all marks of a card by
// one prefix.
const std::string director_mark =
    "\\put(46.50,87.60){\\makebox(0,0)[tr]{{\\large\\sf\\boldmath\\S}}}";
const std::string stationary_mark = "\\put(46.50,87.60){\\makebox(0,0)[tr]{{\\large\\sf S}}}";
const std::string last_opponent_mark =
    "\\put(46.50,87.60){\\makebox(0,0)[tr]{{\\large\\boldmath$\\star$}}}";
// The large face, used when the plus is the only mark on the card.
const std::string extra_pair_mark = "\\put(46.50,87.60){\\makebox(0,0)[tr]{{\\fett+}}}";

// A mark below another hangs from y 268 - drop: 13 design units below the
// section sign, 11 below the "S", 8 below the star; the extra-table mark
// then takes its small face.
std::string small_extra_pair_mark(const char* y) {
    return std::string("\\put(46.50,") + y +
           "){\\makebox(0,0)[tr]{{\\footnotesize\\sffamily\\bfseries+}}}";
}

// What card p should carry in its mark corner, from top to bottom; an empty list means no mark at
// all.
struct mark_case {
    const char* row;
    int p;
    std::int16_t director;
    std::int16_t extra_pair;
    std::vector<std::string> marks;
};

TEST_F(latex_card, marks_the_director_the_stationary_pairs_the_last_opponent_and_the_extra_pair) {
    // The Director is a stationary pair too but shows only the section sign, without the "S".
    // Without a Director pair 1 falls back to the "S" and pair 2 loses its star. An extra pair of
    // 7 is beyond the four pairs, so no card gets the plus.
    const mark_case cases[] = {
        {"the Director", 1, 1, 0, {director_mark}},
        {"another stationary pair", 3, 1, 0, {stationary_mark}},
        {"a moving pair", 4, 1, 0, {}},
        {"the Director's last opponent", 2, 1, 0, {last_opponent_mark}},
        // Y(255) = 83.35, Y(260) = 84.98, Y(257) = 84.00.
        {"the Director at the extra table",
         1,
         1,
         1,
         {director_mark, small_extra_pair_mark("83.35")}},
        {"the last opponent at the extra table",
         2,
         1,
         2,
         {last_opponent_mark, small_extra_pair_mark("84.98")}},
        {"another stationary pair at the extra table",
         3,
         1,
         3,
         {stationary_mark, small_extra_pair_mark("84.00")}},
        {"a moving pair at the extra table", 4, 1, 4, {extra_pair_mark}},
        {"another pair at the extra table", 3, 1, 4, {stationary_mark}},
        {"no Director: a stationary pair", 1, 0, 0, {stationary_mark}},
        {"no Director: no last opponent", 2, 0, 0, {}},
        {"an extra-table pair that is no pair", 4, 1, 7, {}},
    };
    for (const mark_case& c : cases) {
        SCOPED_TRACE(c.row);
        make_chart(4, 3);
        seat_two_stationary_pairs(movement);
        deck.tables = 2;
        deck.director = c.director;
        deck.extra_pair = c.extra_pair;
        std::vector<std::string> lines = card_lines(deck, c.p, top_row, left_column);
        EXPECT_EQ(lines_starting(lines, "\\put(46.50,"), c.marks);
        // The marks stand between the foot of the heading band and the count.
        ASSERT_GE(lines.size(), 13u + c.marks.size());
        // The first twelve lines, 0 to 11, are the same on every card, so the marks begin at index
        // 12 and push the count of tables back by one line each. The 17 characters compared below
        // are the whole "\put(55.11,84.66)".
        EXPECT_EQ(lines[11], "\\put(0.00,70.27){\\line(1,0){63.38}}");
        EXPECT_EQ(lines[12 + c.marks.size()].compare(0, 17, "\\put(55.11,84.66)"), 0);
        release_chart(movement);
    }
}

// Two pairs at one table in one round: both stay, pair 1 is the Director
// and pair 2 its last opponent and the extra-table pair, so pair 2 carries
// the "S", the star 11 design units lower, at Y(257) = 84.00, and the plus
// 8 units below that, at Y(249) = 81.39.
TEST_F(latex_card, stacks_three_marks_one_under_the_other) {
    make_chart(2, 1);
    seat_at_table(movement, 1, 1, 1, 2, 1);
    deck.tables = 1;
    deck.director = 1;
    deck.extra_pair = 2;
    // Pair 2 meets three conditions at once, and the order is fixed: stationary, last opponent,
    // extra table. Each drop is set by the mark above, so 268 - 11 = 257 for the star and 257 - 8
    // = 249 for the plus.
    std::vector<std::string> lines = card_lines(deck, 2, top_row, left_column);
    EXPECT_EQ(
        lines_starting(lines, "\\put(46.50,"),
        (std::vector<std::string>{
            stationary_mark, "\\put(46.50,84.00){\\makebox(0,0)[tr]{{\\large\\boldmath$\\star$}}}",
            small_extra_pair_mark("81.39")}));
}

struct extra_table_case {
    const char* row;
    int p;
    std::int16_t extra_pair;
    std::vector<std::string> tables;  // as the rows of rounds 1 to 3 show them
    std::string table_count;
};

TEST_F(latex_card, sends_the_extra_pair_and_its_opponents_to_the_extra_table) {
    const std::string plain = "\\put(55.11,84.66){\\makebox(0,0){{\\huge\\sf 2}}}";
    const std::string raised =
        "\\put(55.11,84.66){\\makebox(0,0){\\huge\\sf "
        "2\\raisebox{0.35ex}{\\lfett+}\\raisebox{0.20ex}{\\large\\sf 1}}}";
    // The extra table is number 2 + 1 = 3. The extra pair plays there in every round, and an
    // opponent goes there only in the rounds in which it meets that pair. With an extra pair of 7
    // nobody moves, yet the count still shows the added table, because it depends only on an extra
    // pair being set.
    const extra_table_case cases[] = {
        {"no extra-table pair", 2, 0, {"1", "2", "1"}, plain},
        {"the extra-table pair", 2, 2, {"3", "3", "3"}, raised},
        {"its opponent in rounds 1 and 3", 1, 2, {"3", "1", "3"}, raised},
        {"its opponent in round 2", 3, 2, {"2", "3", "2"}, raised},
        {"a pair that never meets it", 1, 3, {"1", "1", "1"}, raised},
        {"an extra-table pair that is no pair", 2, 7, {"1", "2", "1"}, raised},
    };
    for (const extra_table_case& c : cases) {
        SCOPED_TRACE(c.row);
        make_chart(4, 3);
        seat_two_stationary_pairs(movement);
        deck.tables = 2;
        deck.director = 1;
        deck.extra_pair = c.extra_pair;
        std::vector<std::string> lines = card_lines(deck, c.p, top_row, left_column);
        // The first three heights of a thirteen-row card, as three rounds do not stretch the rows.
        // The index r counts from 0 here, for the heights and for c.tables alike.
        const char* centres[] = {"67.57", "62.17", "56.76"};
        std::vector<std::string> expected;
        for (int r = 0; r < 3; ++r) {
            expected.push_back(std::string("\\put(15.50,") + centres[r] +
                               "){\\makebox(0,0)[r]{\\Large\\sf " + c.tables[r] + "}}");
        }
        EXPECT_EQ(lines_starting(lines, "\\put(15.50,"), expected);
        EXPECT_EQ(lines_starting(lines, "\\put(55.11,84.66)"),
                  std::vector<std::string>{c.table_count});
        release_chart(movement);
    }
}

// The lines of pair p's row of round r: from its round number to the line
// before the next round's number or the card's end.
std::vector<std::string> row_of(const std::vector<std::string>& lines, int r) {
    const std::string head = "\\put(7.23,";
    // Starts at the closing bracket of the coordinates and holds the font command, so the whole
    // number has to match: round 1 does not also find round 11.
    const std::string number = "){\\makebox(0,0)[r]{\\Large\\sf " + std::to_string(r) + "}}";
    std::vector<std::string> row;
    for (const std::string& line : lines) {
        // Tested before the line is added and only once the row has begun, so the row's own round
        // number does not end it. A round that is not on the card gives an empty list.
        if (!row.empty() &&
            (line.compare(0, head.size(), head) == 0 || line == "\\end{picture}}}")) {
            break;
        }
        if (!row.empty() || (line.compare(0, head.size(), head) == 0 && line.ends_with(number))) {
            row.push_back(line);
        }
    }
    return row;
}

// Three pairs and their sit-out pair 4 at table 1: pair r sits out round r,
// and only table 2 ever seats two real pairs.
class latex_sit_out_card : public latex_card {
   protected:
    // The chart has to be seated before find_director, which works from its contents. The
    // inherited TearDown gives the chart back, so the tests of this fixture do not release it.
    void SetUp() override {
        make_chart(3, 3);
        seat_three_pairs_and_sit_out(movement);
        deck.tables = 2;
        deck.highest_board_set = 3;
        deck.director = find_director(movement);
    }
};

TEST_F(latex_sit_out_card, shows_the_round_and_pause_alone_in_the_row_a_pair_sits_out) {
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        std::vector<std::string> lines = card_lines(deck, p, top_row, left_column);
        // The round in which the pair sits out keeps its number, so there are three of them and
        // not two.
        EXPECT_EQ(lines_starting(lines, "\\put(7.23,").size(), 3u);
        for (int r = 1; r <= 3; ++r) {
            SCOPED_TRACE(r);
            std::vector<std::string> row = row_of(lines, r);
            std::string y = centres_of_13_rows[r - 1];
            if (r == p) {
                // Centred at X(106), the middle of the columns 28 to 184.
                EXPECT_EQ(row, (std::vector<std::string>{
                                   "\\put(7.23," + y + "){\\makebox(0,0)[r]{\\Large\\sf " +
                                       std::to_string(r) + "}}",
                                   "\\put(36.51," + y + "){\\makebox(0,0){\\Large\\sf Pause}}"}));
            } else {
                // A played round has the full six lines, the three-board text among them, since
                // three board sets are well below the limit. The check also guards row[1], the
                // table number.
                ASSERT_EQ(row.size(), 6u);
                EXPECT_EQ(row[1], "\\put(15.50," + y + "){\\makebox(0,0)[r]{\\Large\\sf 2}}");
            }
        }
    }
}

TEST_F(latex_sit_out_card, stops_the_inner_column_rules_short_of_the_pause_row) {
    struct rule_case {
        int p;
        std::string below;  // the stretch up to the pause row
        std::string above;  // from it to the top of the heading band
    };
    // Pair 1's pause row is the top one, from Y(198.46) = 64.87 to Y(215) =
    // 70.27; pair 2's lies from Y(181.92) = 59.46 to 64.87.
    const rule_case cases[] = {
        {1, ",0.00){\\line(0,1){64.87}}", ",70.27){\\line(0,1){5.56}}"},
        {2, ",0.00){\\line(0,1){59.46}}", ",64.87){\\line(0,1){10.96}}"},
    };
    // Each inner rule comes in two pieces that leave out the pause row and together still reach
    // the top of the band: 70.27 + 5.56 = 75.83 for pair 1 and 64.87 + 10.96 = 75.83 for pair 2.
    for (const rule_case& c : cases) {
        SCOPED_TRACE(c.p);
        std::vector<std::string> lines = card_lines(deck, c.p, top_row, left_column);
        // The three rules that would otherwise run through the word Pause. The one at 9.64, beside
        // the round number, has no text across it and stays whole, as the last check of the loop
        // shows.
        for (const char* x : {"26.18", "35.82", "49.60"}) {
            SCOPED_TRACE(x);
            std::string head = std::string("\\put(") + x;
            std::vector<std::string> rules;
            for (const std::string& line : lines_starting(lines, head + ",")) {
                // Keeps the upright strokes only, whatever else might be put at the same x.
                if (line.find("\\line(0,1)") != std::string::npos) {
                    rules.push_back(line);
                }
            }
            EXPECT_EQ(rules, (std::vector<std::string>{head + c.below, head + c.above}));
        }
        EXPECT_EQ(lines_starting(lines, "\\put(9.64,"),
                  std::vector<std::string>{"\\put(9.64,0.00){\\line(0,1){75.83}}"});
    }
}

TEST_F(latex_sit_out_card, counts_only_the_tables_where_two_real_pairs_play) {
    // No Director is found in this movement, so the card of pair 3 has neither a section sign nor
    // a star to show, and the empty list of marks below follows from that.
    ASSERT_EQ(deck.director, 0);
    std::vector<std::string> lines = card_lines(deck, 3, top_row, left_column);
    // The deck has two tables, but table 1 only holds the pair that sits out, so the card
    // announces one.
    EXPECT_EQ(lines_starting(lines, "\\put(55.11,84.66)"),
              std::vector<std::string>{"\\put(55.11,84.66){\\makebox(0,0){{\\huge\\sf 1}}}"});
    EXPECT_EQ(lines_starting(lines, "\\put(46.50,87.60)"), std::vector<std::string>{});
}

TEST_F(latex_sit_out_card, sends_the_extra_pair_to_the_extra_table_but_for_its_pause) {
    deck.extra_pair = 2;
    std::vector<std::string> lines = card_lines(deck, 2, top_row, left_column);
    EXPECT_EQ(lines_starting(lines, "\\put(55.11,84.66)"),
              std::vector<std::string>{
                  "\\put(55.11,84.66){\\makebox(0,0){\\huge\\sf "
                  "1\\raisebox{0.35ex}{\\lfett+}\\raisebox{0.20ex}{\\large\\sf 1}}}"});
    // The extra table is numbered after the deck's two tables, so it is 3, although the count
    // above reads 1+1. The heights are those of rounds 1 and 3: in round 2 the pair pauses and has
    // no table number, which leaves that row with its round number and the word Pause.
    EXPECT_EQ(lines_starting(lines, "\\put(15.50,"),
              (std::vector<std::string>{"\\put(15.50,67.57){\\makebox(0,0)[r]{\\Large\\sf 3}}",
                                        "\\put(15.50,56.76){\\makebox(0,0)[r]{\\Large\\sf 3}}"}));
    EXPECT_EQ(row_of(lines, 2).size(), 2u);
}

}  // namespace
