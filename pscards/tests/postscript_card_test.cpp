// The guide card on its own, drawn from small charts made in memory. Every
// expected place is a design value times its scale, worked out by hand with
// two decimals.
#include "postscript_card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis_report.h"
#include "captured_output.h"
#include "card_fixture.h"
#include "movement_fixtures.h"
#include "postscript_page.h"
#include "postscript_reading.h"

namespace {

using lines = std::vector<std::string>;

std::string card_text(const card_deck& deck, int p, int w, int c) {
    return text_appended_by([&](text_block& out) {
        write_single_card(out, postscript_format, deck, {p, 1}, w, c);
    });
}

// The card fixture with the marks of a pair's card as this format draws them.
class postscript_card_fixture : public card_fixture {
   protected:
    // The lines between the header's lower rule and the number of tables.
    lines marks_of(int p) {
        lines card = lines_of(card_text(deck, p, 0, 0));
        std::size_t tische = 0;
        while (tische < card.size() && card[tische] != "(Tische) show ") {
            ++tische;
        }
        if (tische >= card.size() || tische < 30) {
            return {"no number of tables where it belongs"};
        }
        return lines(card.begin() + 25, card.begin() + (tische - 5));
    }
};

// The lines the card of pair 1 of a four-pair movement starts with, at the
// top left; they are the worked example of the card.
const lines example_start = {
    "gsave",
    "3.79 178.82 translate",
    "0 0 moveto",
    "63.38 0 rlineto ",
    "0 85.29 rlineto ",
    "-63.38 0 rlineto",
    "0 -85.29 rlineto",
    "stroke",
    "46.84 73.56 moveto",
    "0 11.73 rlineto",
    "stroke",
    "isofont",
    "3.10 79.58 moveto",
    "(Laufkarte) show",
    "3.10 74.51 moveto",
    "(f\\374r Paar) show",
    "37.89 75.14 moveto",
    "bigfont",
    "(1) show",
};

// The heights of the round rules and the round baselines with 13 rows.
const std::vector<std::string> rules_of_13 = {"5.24",  "10.49", "15.73", "20.97", "26.22", "31.46",
                                              "36.70", "41.95", "47.19", "52.44", "57.68", "62.92"};
const std::vector<std::string> baselines_of_13 = {"64.04", "58.80", "53.56", "48.31", "43.07",
                                                  "37.83", "32.58", "27.34", "22.10", "16.85",
                                                  "11.61", "6.37",  "1.12"};

// A card of several parts is headed "Karte k/n" at the place of
// "Laufkarte": in isofont (5 units) up to nine parts, and from ten on a size
// smaller, 5 x 14.4 / 17.28 = 4.17 units, with isofont again for the line
// below.
TEST_F(card_fixture, heads_each_part_with_its_number_a_size_smaller_from_ten_parts) {
    make(4, 208);
    struct title_case {
        int parts;
        int part;
        lines title;  // from isofont to the moveto of the line below
    };
    const title_case cases[] = {
        {2, 1, {"isofont", "3.10 79.58 moveto", "(Karte 1/2) show", "3.10 74.51 moveto"}},
        {9, 9, {"isofont", "3.10 79.58 moveto", "(Karte 9/9) show", "3.10 74.51 moveto"}},
        {10,
         1,
         {"isofont", "3.10 79.58 moveto", "/Ti findfont 4.17 scalefont setfont",
          "(Karte 1/10) show", "isofont", "3.10 74.51 moveto"}},
        {12,
         10,
         {"isofont", "3.10 79.58 moveto", "/Ti findfont 4.17 scalefont setfont",
          "(Karte 10/12) show", "isofont", "3.10 74.51 moveto"}},
    };
    for (const title_case& c : cases) {
        SCOPED_TRACE(c.parts);
        deck.card_parts = static_cast<std::int16_t>(c.parts);
        lines card = lines_of(text_appended_by([&](text_block& out) {
            write_single_card(out, postscript_format, deck, {3, c.part}, 0, 0);
        }));
        ASSERT_GT(card.size(), 11 + c.title.size());
        EXPECT_EQ(lines(card.begin() + 11, card.begin() + 11 + c.title.size()), c.title);
    }
}

// Four pairs, three rounds, two tables, board sets up to 5; pair 1 stays
// North-South at table 1 and is the Director, and pair 4 is its last
// opponent.
class four_pair_card : public card_fixture {
   protected:
    void SetUp() override {
        make(4, 3);
        seat_four_pairs_for_the_cards(movement);
        deck.highest_board_set = 5;
        deck.director = 1;
    }
};

lines whole_card_of_pair_1() {
    lines card = example_start;
    lines rest = {
        "0.00 73.56  moveto",
        "63.38 0 rlineto ",
        "stroke",
        "0.00 68.17  moveto",
        "63.38 0 rlineto ",
        "stroke",
        "44.43 82.43  moveto",
        "klisofont",
        "(\\247) show ",
        "53.39 80.21  moveto",
        "normbfont",
        "(2) show ",
        "47.53 75.14  moveto",
        "/Helvetica findfont 5 scalefont setfont",
        "(Tische) show ",
    };
    for (const std::string& height : rules_of_13) {
        rest.insert(rest.end(), {"0 " + height + "  moveto", "63.38 0 rlineto", "stroke"});
    }
    lines headings = {
        "1.03 69.75  moveto",  "normsfont",
        "(RUNDE) show",        "9.64 0.00  moveto",
        "0 73.56 rlineto",     "stroke",
        "11.02 69.75  moveto", "normsfont",
        "(AM TISCH ALS) show", "26.18 0.00  moveto",
        "0 73.56 rlineto",     "stroke",
        "26.69 69.75  moveto", "normsfont",
        "(GEGNER) show",       "35.82 0.00  moveto",
        "0 73.56 rlineto",     "stroke",
        "37.89 69.75  moveto", "normsfont",
        "(2 BOARDS) show",     "49.60 0.00  moveto",
        "0 73.56 rlineto",     "stroke",
        "51.66 69.75  moveto", "normsfont",
        "(3 BOARDS) show",     "owfont",
    };
    rest.insert(rest.end(), headings.begin(), headings.end());
    // Round r: table 1 North-South against pair r + 1, board sets 1, 5, 3.
    const char* boards[][4] = {{"1", "2", "1", "3"}, {"9", "10", "13", "15"}, {"5", "6", "7", "9"}};
    const char* first_board_x[][2] = {{"39.95", "53.73"}, {"39.95", "51.66"}, {"39.95", "53.73"}};
    for (int r = 1; r <= 3; ++r) {
        std::string at = " " + baselines_of_13[r - 1] + "  moveto";
        const char* const* b = boards[r - 1];
        lines row = {
            "5.17" + at,
            "(" + std::to_string(r) + ") show",
            "14.12" + at,
            "(1) show",
            "17.91" + at,
            "(NS) show",
            "31.00" + at,
            "(" + std::to_string(r + 1) + ") show",
            "42.71" + at,
            "(-) show",
            first_board_x[r - 1][0] + at,
            std::string("(") + b[0] + ") show",
            "44.09" + at,
            std::string("(") + b[1] + ") show",
            "56.49" + at,
            "(-) show",
            first_board_x[r - 1][1] + at,
            std::string("(") + b[2] + ") show",
            "57.86" + at,
            std::string("(") + b[3] + ") show",
        };
        rest.insert(rest.end(), row.begin(), row.end());
    }
    rest.push_back("grestore");
    card.insert(card.end(), rest.begin(), rest.end());
    return card;
}

TEST_F(four_pair_card, draws_pair_1_at_the_top_left_line_for_line) {
    lines card = lines_of(card_text(deck, 1, 0, 0));
    ASSERT_GE(card.size(), example_start.size());
    EXPECT_EQ(lines(card.begin(), card.begin() + example_start.size()), example_start);
    EXPECT_EQ(card, whole_card_of_pair_1());
}

TEST_F(four_pair_card, translates_every_position_and_changes_nothing_else) {
    struct position {
        int w;
        int c;
        const char* translate;
    };
    const position positions[] = {
        {0, 0, "3.79 178.82 translate"},   {0, 1, "68.20 178.82 translate"},
        {0, 2, "132.61 178.82 translate"}, {1, 0, "3.79 92.58 translate"},
        {1, 1, "68.20 92.58 translate"},   {1, 2, "132.61 92.58 translate"},
        {2, 0, "3.79 6.34 translate"},     {2, 1, "68.20 6.34 translate"},
        {2, 2, "132.61 6.34 translate"},
    };
    for (const position& place : positions) {
        SCOPED_TRACE(place.translate);
        lines expected = whole_card_of_pair_1();
        expected[1] = place.translate;
        EXPECT_EQ(lines_of(card_text(deck, 1, place.w, place.c)), expected);
    }
}

// The heights of the round rules, from the lines "0 <y>  moveto" that a
// full-width "rlineto" follows.
std::vector<std::string> rule_heights(const std::string& card) {
    lines text = lines_of(card);
    std::vector<std::string> heights;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const std::string& line = text[i];
        if (line.starts_with("0 ") && line.ends_with("  moveto") &&
            text[i + 1] == "63.38 0 rlineto") {
            heights.push_back(line.substr(2, line.size() - 10));
        }
    }
    return heights;
}

TEST_F(card_fixture, divides_the_round_area_into_at_least_13_bands) {
    struct band_case {
        int rounds;
        std::vector<std::string> rules;
        std::vector<std::string> baselines;
    };
    const band_case cases[] = {
        {13, rules_of_13, baselines_of_13},
        // Three bands stay empty below round 10.
        {10, rules_of_13, {baselines_of_13.begin(), baselines_of_13.begin() + 10}},
        // Rules at 215 i / 15, baselines at the middle of each band less 1.5.
        {15,
         {"4.54", "9.09", "13.63", "18.18", "22.72", "27.27", "31.81", "36.36", "40.90", "45.44",
          "49.99", "54.53", "59.08", "63.62"},
         {"64.39", "59.85", "55.31", "50.76", "46.22", "41.67", "37.13", "32.58", "28.04", "23.49",
          "18.95", "14.41", "9.86", "5.32", "0.77"}},
    };
    for (const band_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rounds) + " rounds");
        make(2, c.rounds);
        for (int r = 1; r <= c.rounds; ++r) {
            seat_at_table(movement, r, 1, 1, 2, 1);
        }
        std::string card = card_text(deck, 1, 0, 0);
        EXPECT_EQ(rule_heights(card), c.rules);
        std::vector<std::string> baselines;
        for (const std::vector<row_item>& row : round_rows_of(card)) {
            EXPECT_EQ(row.size(), 10u);
            baselines.push_back(row.front().y);
        }
        EXPECT_EQ(baselines, c.baselines);
    }
}

// Fourteen pairs, two rounds, seven tables, each table playing the board set
// of its number. Pairs 7 (table 4) and 14 (table 7) are stationary, so pair
// 7 is the Director; its last opponent is pair 5.
//   round 1: 3-4, 5-6, 8-9, 7-1, 10-11, 12-13, 14-2 at tables 1 to 7
//   round 2: 1-8, 2-9, 3-10, 7-5, 4-12, 11-6, 14-13
class fourteen_pair_card : public postscript_card_fixture {
   protected:
    void SetUp() override {
        make(14, 2);
        const int round_1[][2] = {{3, 4}, {5, 6}, {8, 9}, {7, 1}, {10, 11}, {12, 13}, {14, 2}};
        const int round_2[][2] = {{1, 8}, {2, 9}, {3, 10}, {7, 5}, {4, 12}, {11, 6}, {14, 13}};
        for (int t = 1; t <= 7; ++t) {
            seat_at_table(movement, 1, t, round_1[t - 1][0], round_1[t - 1][1], t);
            seat_at_table(movement, 2, t, round_2[t - 1][0], round_2[t - 1][1], t);
        }
        deck.highest_board_set = 7;
        deck.director = find_director(movement);
    }

    // The three lines that show the number of tables.
    lines table_count_of(int p) {
        lines card = lines_of(card_text(deck, p, 0, 0));
        for (std::size_t i = 3; i < card.size(); ++i) {
            if (card[i] == "(Tische) show ") {
                return lines(card.begin() + (i - 5), card.begin() + (i - 2));
            }
        }
        ADD_FAILURE() << "no Tische in the card of pair " << p;
        return {};
    }

    // The table that pair p's row of round r shows.
    std::string shown_table_of(int p, int r) {
        std::vector<std::vector<row_item>> rows = round_rows_of(card_text(deck, p, 0, 0));
        EXPECT_EQ(rows.size(), 2u);
        if (rows.size() < static_cast<std::size_t>(r) || rows[r - 1].size() < 2) {
            return "";
        }
        return rows[r - 1][1].x + " " + rows[r - 1][1].shown;
    }
};

const lines section_mark = {"44.43 82.43  moveto", "klisofont", "(\\247) show "};
const lines stationary_mark = {"44.43 81.80  moveto", "normfont", "(S) show "};
const lines last_opponent_mark = {"44.09 79.90  moveto", "normbfont", "(*) show "};
const lines extra_pair_mark = {"43.74 81.80  moveto", "/Helvetica findfont 5 scalefont setfont",
                               "(+) show "};

// The extra-table mark below another mark, in the small face of the "S" at
// its x, X(129), and y Y(258 - drop): 13 design units below the section
// sign, 11 below the "S" and 8 below the star.
lines small_extra_pair_mark(const std::string& y) {
    return {"44.43 " + y + "  moveto", "normfont", "(+) show "};
}

lines joined(std::initializer_list<lines> groups) {
    lines all;
    for (const lines& group : groups) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

TEST_F(fourteen_pair_card,
       marks_the_director_stationary_pairs_the_last_opponent_and_the_extra_pair) {
    ASSERT_EQ(deck.director, 7);
    struct mark_case {
        const char* row;
        int extra_pair;
        int p;
        lines marks;
    };
    const mark_case cases[] = {
        {"the Director", 0, 7, section_mark},
        {"the other stationary pair", 0, 14, stationary_mark},
        {"the Director's last opponent", 0, 5, last_opponent_mark},
        {"the Director's first opponent", 0, 1, {}},
        {"a moving pair", 0, 13, {}},
        {"the extra pair", 3, 3, extra_pair_mark},
        // Two marks, one under the other: Y(250) = 79.26, Y(245) = 77.68,
        // Y(247) = 78.31.
        {"the extra pair is the last opponent", 5, 5,
         joined({last_opponent_mark, small_extra_pair_mark("79.26")})},
        {"the extra pair is the Director", 7, 7,
         joined({section_mark, small_extra_pair_mark("77.68")})},
        {"the extra pair is stationary", 14, 14,
         joined({stationary_mark, small_extra_pair_mark("78.31")})},
        {"not the extra pair", 3, 4, {}},
    };
    for (const mark_case& c : cases) {
        SCOPED_TRACE(c.row);
        deck.extra_pair = static_cast<std::int16_t>(c.extra_pair);
        EXPECT_EQ(marks_of(c.p), c.marks);
    }
}

// Two pairs at one table in one round: both stay, pair 1 is the Director
// and pair 2 its last opponent, so pair 2 carries the "S" and, 11 design
// units below its own place, the star at Y(252 - 11) = 76.41; as the
// extra-table pair also the plus, 11 + 8 units below its place, at
// Y(258 - 19) = 75.78.
TEST_F(postscript_card_fixture, stacks_three_marks_one_under_the_other) {
    make(2, 1);
    seat_at_table(movement, 1, 1, 1, 2, 1);
    deck.director = 1;
    EXPECT_EQ(marks_of(2),
              joined({stationary_mark, {"44.09 76.41  moveto", "normbfont", "(*) show "}}));
    deck.extra_pair = 2;
    EXPECT_EQ(marks_of(2), joined({stationary_mark,
                                   {"44.09 76.41  moveto", "normbfont", "(*) show "},
                                   small_extra_pair_mark("75.78")}));
    EXPECT_EQ(marks_of(1), section_mark);
}

TEST_F(fourteen_pair_card, marks_no_card_without_a_stationary_pair) {
    // Pairs 7 and 14 change tables in round 2.
    seat_at_table(movement, 2, 7, 7, 5, 7);
    seat_at_table(movement, 2, 4, 14, 13, 4);
    deck.director = find_director(movement);
    ASSERT_EQ(deck.director, 0);
    for (int p = 1; p <= 14; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(marks_of(p), lines{});
    }
}

TEST_F(fourteen_pair_card, seats_the_extra_pair_and_its_opponents_at_the_extra_table) {
    deck.extra_pair = 3;
    for (int p = 1; p <= 14; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(table_count_of(p), (lines{"52.35 80.21  moveto", "normbfont", "(7+) show "}));
    }
    struct table_case {
        int p;
        int r;
        const char* shown;
    };
    const table_case cases[] = {
        {3, 1, "14.12 (8) show"},                             // the extra pair itself, every round
        {3, 2, "14.12 (8) show"},  {4, 1, "14.12 (8) show"},  // meets pair 3 in round 1
        {4, 2, "14.12 (5) show"},  {10, 1, "14.12 (5) show"},
        {10, 2, "14.12 (8) show"},  // meets pair 3 in round 2
        {1, 1, "14.12 (4) show"},  {1, 2, "14.12 (1) show"},
    };
    for (const table_case& c : cases) {
        SCOPED_TRACE("pair " + std::to_string(c.p) + " round " + std::to_string(c.r));
        EXPECT_EQ(shown_table_of(c.p, c.r), c.shown);
    }
    // Direction, opponent and boards stay those of the chart.
    std::vector<std::vector<row_item>> rows = round_rows_of(card_text(deck, 4, 0, 0));
    ASSERT_EQ(rows.size(), 2u);
    const std::string y = "64.04";
    EXPECT_EQ(rows[0], (std::vector<row_item>{{"5.17", y, "(1) show"},
                                              {"14.12", y, "(8) show"},
                                              {"17.91", y, "(OW) show"},
                                              {"31.00", y, "(3) show"},
                                              {"42.71", y, "(-) show"},
                                              {"39.95", y, "(1) show"},
                                              {"44.09", y, "(2) show"},
                                              {"56.49", y, "(-) show"},
                                              {"53.73", y, "(1) show"},
                                              {"57.86", y, "(3) show"}}));
}

TEST_F(fourteen_pair_card, shows_a_plus_naming_no_pair_only_in_the_number_of_tables) {
    for (int missing : {15, 20, -3}) {
        SCOPED_TRACE(missing);
        for (int p = 1; p <= 14; ++p) {
            SCOPED_TRACE(p);
            deck.extra_pair = 0;
            lines expected = lines_of(card_text(deck, p, 1, 2));
            deck.extra_pair = static_cast<std::int16_t>(missing);
            lines card = lines_of(card_text(deck, p, 1, 2));
            lines plain_count = {"53.39 80.21  moveto", "normbfont", "(7) show "};
            lines plus_count = {"52.35 80.21  moveto", "normbfont", "(7+) show "};
            auto at = std::search(expected.begin(), expected.end(), plain_count.begin(),
                                  plain_count.end());
            ASSERT_NE(at, expected.end());
            std::copy(plus_count.begin(), plus_count.end(), at);
            EXPECT_EQ(card, expected);
        }
    }
}

TEST_F(fourteen_pair_card, moves_the_number_of_tables_left_from_10_tables_on) {
    struct count_case {
        int tables;
        int extra_pair;
        lines count;
        const char* extra_table;  // pair 3's table in round 1
    };
    const count_case cases[] = {
        {9, 0, {"53.39 80.21  moveto", "normbfont", "(9) show "}, "14.12 (1) show"},
        {10, 0, {"51.66 80.21  moveto", "normbfont", "(10) show "}, "14.12 (1) show"},
        {8, 3, {"52.35 80.21  moveto", "normbfont", "(8+) show "}, "14.12 (9) show"},
        {9, 3, {"52.35 80.21  moveto", "normbfont", "(9+) show "}, "12.06 (10) show"},
        {10, 3, {"50.63 80.21  moveto", "normbfont", "(10+) show "}, "12.06 (11) show"},
    };
    for (const count_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tables) + " tables, extra pair " +
                     std::to_string(c.extra_pair));
        deck.tables = static_cast<std::int16_t>(c.tables);
        deck.extra_pair = static_cast<std::int16_t>(c.extra_pair);
        EXPECT_EQ(table_count_of(3), c.count);
        EXPECT_EQ(shown_table_of(3, 1), c.extra_table);
    }
}

// Ten pairs and eleven rounds, of which only the cells of pair 9 are filled,
// each with numbers of one or of two digits.
class digits_card : public card_fixture {
   protected:
    void SetUp() override {
        make(10, 11);
        const chart_entry cells[] = {
            {9, 10, 1, 4}, {10, 1, 0, 5}, {1, 2, 1, 3}, {2, 3, 0, 1}, {2, 3, 0, 1},  {3, 4, 1, 6},
            {2, 3, 0, 1},  {2, 3, 0, 1},  {4, 5, 0, 2}, {5, 6, 1, 7}, {6, 7, 0, 11},
        };
        for (int r = 1; r <= 11; ++r) {
            movement.at(9, r) = cells[r - 1];
        }
        deck.highest_board_set = 11;
    }
};

TEST_F(digits_card, moves_numbers_of_two_digits_left) {
    EXPECT_EQ(lines_of(card_text(deck, 9, 0, 0))[16], "37.89 75.14 moveto");
    lines ten = lines_of(card_text(deck, 10, 0, 0));
    EXPECT_EQ(lines(ten.begin() + 16, ten.begin() + 19),
              (lines{"31.00 75.14 moveto", "bigfont", "(10) show"}));

    struct row_case {
        int r;
        std::vector<std::pair<std::string, std::string>> items;  // x and the shown number
    };
    const row_case cases[] = {
        // Table 9, opponent 10, board set 4: boards 7-8 and 10-12.
        {1,
         {{"5.17", "(1)"},
          {"14.12", "(9)"},
          {"17.91", "(NS)"},
          {"28.93", "(10)"},
          {"42.71", "(-)"},
          {"39.95", "(7)"},
          {"44.09", "(8)"},
          {"56.49", "(-)"},
          {"51.66", "(10)"},
          {"57.86", "(12)"}}},
        // Table 10, opponent 1, board set 5: boards 9-10 and 13-15.
        {2,
         {{"5.17", "(2)"},
          {"12.06", "(10)"},
          {"17.91", "(OW)"},
          {"31.00", "(1)"},
          {"42.71", "(-)"},
          {"39.95", "(9)"},
          {"44.09", "(10)"},
          {"56.49", "(-)"},
          {"51.66", "(13)"},
          {"57.86", "(15)"}}},
        // Board set 3: boards 5-6 and 7-9.
        {3,
         {{"5.17", "(3)"},
          {"14.12", "(1)"},
          {"17.91", "(NS)"},
          {"31.00", "(2)"},
          {"42.71", "(-)"},
          {"39.95", "(5)"},
          {"44.09", "(6)"},
          {"56.49", "(-)"},
          {"53.73", "(7)"},
          {"57.86", "(9)"}}},
        // Board set 6: boards 11-12 and 16-18.
        {6,
         {{"5.17", "(6)"},
          {"14.12", "(3)"},
          {"17.91", "(NS)"},
          {"31.00", "(4)"},
          {"42.71", "(-)"},
          {"37.89", "(11)"},
          {"44.09", "(12)"},
          {"56.49", "(-)"},
          {"51.66", "(16)"},
          {"57.86", "(18)"}}},
        {9,
         {{"5.17", "(9)"},
          {"14.12", "(4)"},
          {"17.91", "(OW)"},
          {"31.00", "(5)"},
          {"42.71", "(-)"},
          {"39.95", "(3)"},
          {"44.09", "(4)"},
          {"56.49", "(-)"},
          {"53.73", "(4)"},
          {"57.86", "(6)"}}},
        {10,
         {{"3.10", "(10)"},
          {"14.12", "(5)"},
          {"17.91", "(NS)"},
          {"31.00", "(6)"},
          {"42.71", "(-)"},
          {"37.89", "(13)"},
          {"44.09", "(14)"},
          {"56.49", "(-)"},
          {"51.66", "(19)"},
          {"57.86", "(21)"}}},
        // Board set 11, the highest that still fills the three-board column.
        {11,
         {{"3.10", "(11)"},
          {"14.12", "(6)"},
          {"17.91", "(OW)"},
          {"31.00", "(7)"},
          {"42.71", "(-)"},
          {"37.89", "(21)"},
          {"44.09", "(22)"},
          {"56.49", "(-)"},
          {"51.66", "(31)"},
          {"57.86", "(33)"}}},
    };
    std::vector<std::vector<row_item>> rows = round_rows_of(card_text(deck, 9, 0, 0));
    ASSERT_EQ(rows.size(), 11u);
    for (const row_case& c : cases) {
        SCOPED_TRACE("round " + std::to_string(c.r));
        std::vector<row_item> expected;
        for (const auto& [x, number] : c.items) {
            expected.push_back({x, baselines_of_13[c.r - 1], number + " show"});
        }
        EXPECT_EQ(rows[c.r - 1], expected);
    }
}

TEST_F(digits_card, fills_the_three_board_column_with_at_most_11_board_sets) {
    for (int highest : {0, 11, 12, 30}) {
        SCOPED_TRACE(std::to_string(highest) + " board sets");
        deck.highest_board_set = static_cast<std::int16_t>(highest);
        std::string card = card_text(deck, 9, 0, 0);
        std::size_t items = highest <= 11 ? 10 : 7;
        std::vector<std::vector<row_item>> rows = round_rows_of(card);
        ASSERT_EQ(rows.size(), 11u);
        for (const std::vector<row_item>& row : rows) {
            ASSERT_EQ(row.size(), items);
            EXPECT_EQ(row[6].x, "44.09");  // the last of the two-board column
        }
        // The column's heading and rule stay.
        lines text = lines_of(card);
        EXPECT_NE(std::find(text.begin(), text.end(), "(3 BOARDS) show"), text.end());
        EXPECT_NE(std::find(text.begin(), text.end(), "49.60 0.00  moveto"), text.end());
    }
}

// The three lines that show n tables in the header, with the extra table's
// plus or without.
lines table_count_lines(int n, bool plus) {
    return plus ? lines{"52.35 80.21  moveto", "normbfont", "(" + std::to_string(n) + "+) show "}
                : lines{"53.39 80.21  moveto", "normbfont", "(" + std::to_string(n) + ") show "};
}

// Three pairs and their sit-out pair 4 at table 1: pair r sits out round r,
// and only table 2 ever seats two real pairs.
class sit_out_card : public card_fixture {
   protected:
    void SetUp() override {
        make(3, 3);
        seat_three_pairs_and_sit_out(movement);
        deck.highest_board_set = 3;
        deck.director = find_director(movement);
    }

    // The lines from the first column heading to the row font.
    lines headings_of(int p) {
        lines card = lines_of(card_text(deck, p, 0, 0));
        auto first = std::find(card.begin(), card.end(), "1.03 69.75  moveto");
        auto last = std::find(card.begin(), card.end(), "owfont");
        if (first == card.end() || last == card.end() || first > last) {
            ADD_FAILURE() << "no headings in the card of pair " << p;
            return {};
        }
        return lines(first, last);
    }
};

const std::string pause_shown = "(Pause) dup stringwidth pop 2 div neg 0 rmoveto show";

TEST_F(sit_out_card, shows_the_round_and_pause_alone_in_the_row_a_pair_sits_out) {
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        std::vector<std::vector<row_item>> rows = round_rows_of(card_text(deck, p, 0, 0));
        ASSERT_EQ(rows.size(), 3u);
        for (int r = 1; r <= 3; ++r) {
            SCOPED_TRACE(r);
            const std::string& y = baselines_of_13[r - 1];
            if (r == p) {
                // Centred at X(106), the middle of the columns 28 to 184.
                EXPECT_EQ(rows[r - 1],
                          (std::vector<row_item>{{"5.17", y, "(" + std::to_string(r) + ") show"},
                                                 {"36.51", y, pause_shown}}));
            } else {
                ASSERT_EQ(rows[r - 1].size(), 10u);
                EXPECT_EQ(rows[r - 1][1], (row_item{"14.12", y, "(2) show"}));
            }
        }
    }
}

TEST_F(sit_out_card, stops_the_inner_column_rules_short_of_the_pause_row) {
    // Pair 2 sits out round 2, the band from 11 to 12 thirteenths of 215:
    // Y(181.92) = 57.68 and Y(198.46) = 62.92, the rule from there to
    // Y(232) 10.63 long. The rule at 28 runs whole.
    auto broken = [](const std::string& x) {
        return lines{x + " 0.00  moveto",  "0 57.68 rlineto", "stroke",
                     x + " 62.92  moveto", "0 10.63 rlineto", "stroke"};
    };
    lines expected = {"1.03 69.75  moveto",  "normsfont",       "(RUNDE) show",
                      "9.64 0.00  moveto",   "0 73.56 rlineto", "stroke",
                      "11.02 69.75  moveto", "normsfont",       "(AM TISCH ALS) show"};
    lines rest = joined({broken("26.18"),
                         {"26.69 69.75  moveto", "normsfont", "(GEGNER) show"},
                         broken("35.82"),
                         {"37.89 69.75  moveto", "normsfont", "(2 BOARDS) show"},
                         broken("49.60"),
                         {"51.66 69.75  moveto", "normsfont", "(3 BOARDS) show"}});
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(headings_of(2), expected);

    // Pair 1 sits out round 1, the top row: the rules stop at Y(198.46) and
    // go on from Y(215), the foot of the heading band, for Y(17).
    lines top = headings_of(1);
    lines at_76(top.begin() + 9, top.begin() + 15);
    EXPECT_EQ(at_76, (lines{"26.18 0.00  moveto", "0 62.92 rlineto", "stroke",
                            "26.18 68.17  moveto", "0 5.39 rlineto", "stroke"}));
}

TEST_F(sit_out_card, counts_only_the_tables_where_two_real_pairs_play) {
    ASSERT_EQ(deck.tables, 2);
    ASSERT_EQ(deck.director, 0);
    lines card = lines_of(card_text(deck, 3, 0, 0));
    lines count = table_count_lines(1, false);
    EXPECT_NE(std::search(card.begin(), card.end(), count.begin(), count.end()), card.end());
    // No real pair stays at its table, so no card carries a mark.
    EXPECT_EQ(std::find(card.begin(), card.end(), "(S) show "), card.end());
    EXPECT_EQ(std::find(card.begin(), card.end(), "(\\247) show "), card.end());
}

TEST_F(sit_out_card, sends_the_extra_pair_to_the_extra_table_but_for_its_pause) {
    deck.extra_pair = 2;
    lines card = lines_of(card_text(deck, 2, 0, 0));
    lines count = table_count_lines(1, true);
    EXPECT_NE(std::search(card.begin(), card.end(), count.begin(), count.end()), card.end());
    std::vector<std::vector<row_item>> rows = round_rows_of(card_text(deck, 2, 0, 0));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][1].shown, "(3) show");
    EXPECT_EQ(rows[1].size(), 2u);
    EXPECT_EQ(rows[1][1].shown, pause_shown);
    EXPECT_EQ(rows[2][1].shown, "(3) show");
    // Pair 3 meets pair 2 in round 1, and sits out round 3.
    rows = round_rows_of(card_text(deck, 3, 0, 0));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][1].shown, "(3) show");
    EXPECT_EQ(rows[1][1].shown, "(2) show");
    EXPECT_EQ(rows[2][1].shown, pause_shown);
}

}  // namespace
