// The PDF guide card on its own, drawn from small charts made in memory.
// Every expected place is a design value times its scale, worked out by hand
// with two decimals; a right-aligned or centred text moves left by its width
// in the font's metrics, in thousandths of its size.
#include "pdf_card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "analysis_report.h"
#include "captured_output.h"
#include "card_fixture.h"
#include "movement_fixtures.h"
#include "pdf_page.h"
#include "program_run.h"

namespace {

using lines = std::vector<std::string>;

std::string card_text(const card_deck& deck, card_place card, int w, int c) {
    return text_written_by([&](std::FILE* out) {
        pdf_card_file file;
        file.document.out = open_text_block(out, false);
        write_single_card(file, pdf_format, deck, card, w, c);
        write_text_block(file.document.out);
    });
}

// One text of a card: where it starts and what it shows.
struct shown_text {
    std::string x;
    std::string y;
    std::string text;
    bool operator==(const shown_text&) const = default;
};

void PrintTo(const shown_text& t, std::ostream* out) {
    *out << t.x << " " << t.y << " (" << t.text << ")";
}

// The texts of a card, "1 0 0 1 x y Tm (text) Tj" each, in order.
std::vector<shown_text> texts_of(const std::string& card) {
    std::vector<shown_text> texts;
    for (const std::string& line : lines_of(card)) {
        char x[32];
        char y[32];
        int shown = 0;
        if (std::sscanf(line.c_str(), "1 0 0 1 %31s %31s Tm (%n", x, y, &shown) == 2 && shown > 0 &&
            line.ends_with(") Tj")) {
            texts.push_back({x, y, line.substr(shown, line.size() - shown - 4)});
        }
    }
    return texts;
}

// The texts of the round rows: those below the heading band's baseline.
std::vector<shown_text> row_texts_of(const std::string& card) {
    std::vector<shown_text> rows;
    for (const shown_text& text : texts_of(card)) {
        if (std::stod(text.y) < 69) {
            rows.push_back(text);
        }
    }
    return rows;
}

// The lines of the card's path, from the first one to the "S" that strokes
// them all.
lines rules_of(const std::string& card) {
    lines rules;
    for (const std::string& line : lines_of(card)) {
        if (line == "S") {
            break;
        }
        if (line.find(" m ") != std::string::npos) {
            rules.push_back(line);
        }
    }
    return rules;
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

// With 13 rows: the round rules and the round baselines, 1.5 below the
// middle of each band.
const lines rules_of_13 = {"5.24",  "10.49", "15.73", "20.97", "26.22", "31.46",
                           "36.70", "41.95", "47.19", "52.44", "57.68", "62.92"};
const lines baselines_of_13 = {"64.04", "58.80", "53.56", "48.31", "43.07", "37.83", "32.58",
                               "27.34", "22.10", "16.85", "11.61", "6.37",  "1.12"};

TEST_F(four_pair_card, draws_the_outline_and_every_rule_as_one_path_in_the_card_place) {
    // X(184) = 63.38 and Y(269) = 85.29; the rule at X(136) = 46.84 from
    // Y(232) = 73.56, the heading band's at Y(215) = 68.17; the column rules
    // at X(28) = 9.64, X(76) = 26.18, X(104) = 35.82 and X(144) = 49.60.
    lines expected = {"0 0 m 63.38 0 l 63.38 85.29 l 0 85.29 l 0 0 l",
                      "46.84 73.56 m 46.84 85.29 l", "0.00 73.56 m 63.38 73.56 l",
                      "0.00 68.17 m 63.38 68.17 l"};
    for (const std::string& y : rules_of_13) {
        expected.push_back("0.00 " + y + " m 63.38 " + y + " l");
    }
    for (const char* x : {"9.64", "26.18", "35.82", "49.60"}) {
        expected.push_back(std::string(x) + " 0.00 m " + x + " 73.56 l");
    }
    std::string card = card_text(deck, {1, 1}, 0, 0);
    EXPECT_TRUE(card.starts_with("q\n1 0 0 1 3.79 178.82 cm\n0 0 m ")) << card.substr(0, 80);
    EXPECT_EQ(rules_of(card), expected);
    EXPECT_NE(card.find("\nS\nBT\n"), std::string::npos);
    EXPECT_TRUE(card.ends_with("\nET\nQ\n"));
}

TEST_F(four_pair_card, translates_the_card_to_each_of_the_nine_places) {
    // X(187 c + 11) across, Y(272 (2 - w) + 20) up.
    const char* xs[] = {"3.79", "68.20", "132.61"};
    const char* ys[] = {"178.82", "92.58", "6.34"};
    std::string at_top_left = card_text(deck, {1, 1}, 0, 0);
    for (int w = 0; w <= 2; ++w) {
        for (int c = 0; c <= 2; ++c) {
            SCOPED_TRACE(std::to_string(w) + "," + std::to_string(c));
            std::string head = std::string("q\n1 0 0 1 ") + xs[c] + " " + ys[w] + " cm\n";
            std::string card = card_text(deck, {1, 1}, w, c);
            ASSERT_TRUE(card.starts_with(head));
            EXPECT_EQ(card.substr(head.size()),
                      at_top_left.substr(std::string("q\n1 0 0 1 3.79 178.82 cm\n").size()));
        }
    }
}

TEST_F(four_pair_card, sets_the_header_and_the_headings_in_the_postscript_cards_faces) {
    std::string card = card_text(deck, {1, 1}, 0, 0);
    lines all = lines_of(card);
    // The title in Helvetica-Bold 5 at X(9), Y(251) and Y(235); the pair
    // number in Helvetica-Bold 12 at X(110), Y(237); the section sign in
    // Helvetica 3 at X(129), Y(260); the tables in Helvetica 6 at X(155),
    // Y(253); "Tische" in Helvetica 5 at X(138), Y(237); the headings in
    // Helvetica-Bold 2 at Y(220).
    lines expected = {"BT",
                      "/F2 5.00 Tf",
                      "1 0 0 1 3.10 79.58 Tm (Laufkarte) Tj",
                      "1 0 0 1 3.10 74.51 Tm (f\\374r Paar) Tj",
                      "/F2 12.00 Tf",
                      "1 0 0 1 37.89 75.14 Tm (1) Tj",
                      "/F1 3.00 Tf",
                      "1 0 0 1 44.43 82.43 Tm (\\247) Tj",
                      "/F1 6.00 Tf",
                      "1 0 0 1 53.39 80.21 Tm (2) Tj",
                      "/F1 5.00 Tf",
                      "1 0 0 1 47.53 75.14 Tm (Tische) Tj",
                      "/F2 2.00 Tf",
                      "1 0 0 1 1.03 69.75 Tm (RUNDE) Tj",
                      "1 0 0 1 11.02 69.75 Tm (AM TISCH ALS) Tj",
                      "1 0 0 1 26.69 69.75 Tm (GEGNER) Tj",
                      "1 0 0 1 37.89 69.75 Tm (2 BOARDS) Tj",
                      "1 0 0 1 51.66 69.75 Tm (3 BOARDS) Tj",
                      "/F1 4.00 Tf"};
    auto begin = std::find(all.begin(), all.end(), "BT");
    ASSERT_LE(begin + static_cast<long>(expected.size()), all.end());
    EXPECT_EQ(lines(begin, begin + static_cast<long>(expected.size())), expected);
}

TEST_F(four_pair_card, writes_every_round_row_at_its_baseline) {
    // Round r: table 1 North-South against pair r + 1, board sets 1, 5, 3;
    // one digit at X(15), X(41), X(90), X(116), X(156), two at X(9), X(35),
    // X(84), X(110), X(150); the dashes at X(124) and X(164), the last
    // boards at X(128) and X(168).
    const char* boards[][4] = {{"1", "2", "1", "3"}, {"9", "10", "13", "15"}, {"5", "6", "7", "9"}};
    const char* first_board_x[][2] = {{"39.95", "53.73"}, {"39.95", "51.66"}, {"39.95", "53.73"}};
    std::vector<shown_text> expected;
    for (int r = 1; r <= 3; ++r) {
        const std::string& y = baselines_of_13[r - 1];
        const char* const* b = boards[r - 1];
        std::vector<shown_text> row = {
            {"5.17", y, std::to_string(r)},
            {"14.12", y, "1"},
            {"17.91", y, "NS"},
            {"31.00", y, std::to_string(r + 1)},
            {"42.71", y, "-"},
            {first_board_x[r - 1][0], y, b[0]},
            {"44.09", y, b[1]},
            {"56.49", y, "-"},
            {first_board_x[r - 1][1], y, b[2]},
            {"57.86", y, b[3]},
        };
        expected.insert(expected.end(), row.begin(), row.end());
    }
    EXPECT_EQ(row_texts_of(card_text(deck, {1, 1}, 0, 0)), expected);
}

TEST_F(four_pair_card, marks_the_directors_last_opponent_and_the_extra_pair) {
    deck.extra_pair = 4;
    std::vector<shown_text> texts = texts_of(card_text(deck, {4, 1}, 0, 0));
    // The star in Helvetica 6 at X(128), Y(252); the plus below it, 8 design
    // units under its own place, in the small face of the "S": X(129) =
    // 44.43, Y(258 - 8) = 250 x 0.31705 = 79.26; the tables with a plus at
    // X(152).
    EXPECT_NE(std::find(texts.begin(), texts.end(), shown_text{"44.09", "79.90", "*"}),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), shown_text{"44.43", "79.26", "+"}),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), shown_text{"52.35", "80.21", "2+"}),
              texts.end());
    // Pair 4 plays at the extra table, 3, in every round.
    std::vector<shown_text> rows = row_texts_of(card_text(deck, {4, 1}, 0, 0));
    ASSERT_EQ(rows.size(), 30u);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(rows[10 * r + 1].text, "3");
    }
}

// Twenty rounds: twenty bands of 10.75 design units, whose digits fill 7/10
// of a band: the face at 0.7 x 10.75 / (4 x 0.72 / y_scale) = 0.8284 of the
// standard, Helvetica 3.31, and every number right-aligned by its width,
// 556 thousandths a digit. Pair 1 plays pair 2 at table 1 North-South in
// every round, board set 1.
class twenty_round_card : public card_fixture {
   protected:
    void SetUp() override {
        make(2, 20);
        for (int r = 1; r <= 20; ++r) {
            seat_at_table(movement, r, 1, 1, 2, 1);
        }
        deck.highest_board_set = 1;
    }
};

TEST_F(twenty_round_card, right_aligns_the_numbers_by_their_widths) {
    std::string card = card_text(deck, {1, 1}, 0, 0);
    EXPECT_NE(card.find("\n/F2 2.00 Tf\n"), std::string::npos);
    EXPECT_NE(card.find("Tm (3 BOARDS) Tj\n/F1 3.31 Tf\n"), std::string::npos);
    std::vector<shown_text> rows = row_texts_of(card);
    ASSERT_EQ(rows.size(), 20u * 10u);
    // Band 1's middle Y(209.625) = 66.46, less half the digits' height,
    // 3.31 x 0.72 / 2 x 0.8284 / 0.8275: 65.27; band 20's is 0.51.
    // A right-aligned number starts where PostScript's stringwidth puts it,
    // its end as written less 556 x 3.31 / 1000 = 1.84036 a digit, given
    // with four decimals: rounds 1 and 5 end at X(22) = 7.58, so start at
    // 5.7396, round 15 at 3.8993; the table ends at X(48) = 16.53, 14.6896;
    // the opponent at X(97) = 33.41, 31.5696. NS at X(52). The range around
    // 126 at 0.8284: the dash at X(124.34) = 42.83, the first board ending
    // at X(123.43) = 42.51, 40.6696; the last at X(127.66) = 43.97.
    std::vector<shown_text> round_1 = {
        {"5.7396", "65.27", "1"},  {"14.6896", "65.27", "1"}, {"17.91", "65.27", "NS"},
        {"31.5696", "65.27", "2"}, {"42.83", "65.27", "-"},   {"40.6696", "65.27", "1"},
        {"43.97", "65.27", "2"},   {"56.60", "65.27", "-"},   {"54.4496", "65.27", "1"},
        {"57.75", "65.27", "3"},
    };
    EXPECT_EQ(std::vector<shown_text>(rows.begin(), rows.begin() + 10), round_1);
    EXPECT_EQ(rows[40], (shown_text{"5.7396", rows[40].y, "5"}));
    EXPECT_EQ(rows[140], (shown_text{"3.8993", rows[140].y, "15"}));
    EXPECT_EQ(rows[190].y, "0.51");
}

// Board set 50 gives boards 99 and 100, three digits: the range takes the
// face two LaTeX sizes smaller, 4 x 2488 / 3583 = 2.78, for itself alone.
TEST_F(four_pair_card, sets_a_range_of_three_digits_in_the_smaller_face_for_itself_alone) {
    seat_at_table(movement, 1, 1, 1, 2, 50);
    deck.highest_board_set = 50;
    std::string card = card_text(deck, {1, 1}, 0, 0);
    // At 0.6944: the dash at X(124.61) = 42.92, 99 ending at X(123.85)
    // = 42.66, less 2 x 556 x 2.78 / 1000: 39.5686; 100 at X(127.39) = 43.88.
    std::string expected =
        "1 0 0 1 31.00 64.04 Tm (2) Tj\n/F1 2.78 Tf\n"
        "1 0 0 1 42.92 64.04 Tm (-) Tj\n"
        "1 0 0 1 39.5686 64.04 Tm (99) Tj\n"
        "1 0 0 1 43.88 64.04 Tm (100) Tj\n/F1 4.00 Tf\n";
    EXPECT_NE(card.find(expected), std::string::npos) << card;
    // 50 board sets leave the three-board column empty.
    EXPECT_EQ(row_texts_of(card).size(), 3u * 7u);
}

class sit_out_card : public card_fixture {
   protected:
    void SetUp() override {
        make(3, 3);
        seat_three_pairs_and_sit_out(movement);
        deck.highest_board_set = 3;
        deck.director = find_director(movement);
    }
};

TEST_F(sit_out_card, centres_pause_in_the_row_a_pair_sits_out) {
    // "Pause" is 2835 thousandths wide in Helvetica: at 4, its middle at
    // X(106) = 36.51 puts its start at 36.51 - 5.67 = 30.84, with four
    // decimals as every text placed by its width.
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        std::vector<shown_text> rows = row_texts_of(card_text(deck, {p, 1}, 0, 0));
        ASSERT_EQ(rows.size(), 2u + 2u * 10u);
        const std::string& y = baselines_of_13[p - 1];
        auto pause = std::find(rows.begin(), rows.end(), shown_text{"30.8400", y, "Pause"});
        ASSERT_NE(pause, rows.end());
        EXPECT_EQ(*(pause - 1), (shown_text{"5.17", y, std::to_string(p)}));
    }
}

TEST_F(sit_out_card, stops_the_inner_column_rules_short_of_the_pause_row) {
    // Pair 2 sits out round 2, the band from Y(181.92) = 57.68 to Y(198.46)
    // = 62.92. The rule at 28 runs whole.
    lines rules = rules_of(card_text(deck, {2, 1}, 0, 0));
    lines columns(rules.end() - 7, rules.end());
    EXPECT_EQ(columns, (lines{"9.64 0.00 m 9.64 73.56 l", "26.18 0.00 m 26.18 57.68 l",
                              "26.18 62.92 m 26.18 73.56 l", "35.82 0.00 m 35.82 57.68 l",
                              "35.82 62.92 m 35.82 73.56 l", "49.60 0.00 m 49.60 57.68 l",
                              "49.60 62.92 m 49.60 73.56 l"}));
}

// Forty rounds take two card places of 20 rows each, "Karte 1/2" and
// "Karte 2/2".
TEST_F(card_fixture, goes_on_over_two_places_with_forty_rounds) {
    make(2, 40);
    for (int r = 1; r <= 40; ++r) {
        seat_at_table(movement, r, 1, 1, 2, 1);
    }
    deck.highest_board_set = 1;
    ASSERT_EQ(deck.card_parts, 2);
    for (int part = 1; part <= 2; ++part) {
        SCOPED_TRACE(part);
        std::string card = card_text(deck, {1, part}, 0, 0);
        std::vector<shown_text> texts = texts_of(card);
        EXPECT_EQ(texts[0], (shown_text{"3.10", "79.58", "Karte " + std::to_string(part) + "/2"}));
        std::vector<shown_text> rows = row_texts_of(card);
        ASSERT_EQ(rows.size(), 20u * 10u);
        EXPECT_EQ(rows[0].text, std::to_string(20 * part - 19));
        EXPECT_EQ(rows[0].y, "65.27");
        EXPECT_EQ(rows[190].text, std::to_string(20 * part));
    }
}

}  // namespace
