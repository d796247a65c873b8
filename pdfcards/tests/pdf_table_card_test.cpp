// The PDF table card on its own, drawn from a small chart made in memory.
// Every expected place is a design value times its scale, worked out by hand
// with two decimals; a centred word moves left by half its width in the
// font's metrics, in thousandths of its size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "captured_output.h"
#include "card_fixture.h"
#include "movement_fixtures.h"
#include "pdf_card.h"
#include "pdf_page.h"
#include "program_run.h"
#include "table_cards.h"

namespace {

using lines = std::vector<std::string>;

class pdf_table_card : public three_pair_table_cards {
   protected:
    lines card_lines(card_place card, int w, int c) {
        return lines_of(text_written_by([&](std::FILE* out) {
            pdf_card_file file;
            file.document.out = open_text_block(out, false);
            write_single_card(file, pdf_table_format, deck, card, w, c);
            write_text_block(file.document.out);
        }));
    }
};

// The texts of a card, "1 0 0 1 x y Tm (text) Tj" each, as "x y text".
lines texts_of(const lines& card) {
    lines texts;
    for (const std::string& line : card) {
        char x[32];
        char y[32];
        int shown = 0;
        if (std::sscanf(line.c_str(), "1 0 0 1 %31s %31s Tm (%n", x, y, &shown) == 2 && shown > 0 &&
            line.ends_with(") Tj")) {
            texts.push_back(std::string(x) + " " + y + " " +
                            line.substr(shown, line.size() - shown - 4));
        }
    }
    return texts;
}

// The inner column rules at x broken off at round 3's band, from Y(165.38)
// = 52.44 to Y(181.92) = 57.68.
lines rule_around_round_3(const std::string& x) {
    return {x + " 0.00 m " + x + " 52.44 l", x + " 57.68 m " + x + " 73.56 l"};
}

TEST_F(pdf_table_card, draws_the_rules_with_the_inner_ones_broken_off_where_the_table_is_free) {
    lines card = card_lines({2, 1}, 0, 0);
    ASSERT_GE(card.size(), 2u);
    EXPECT_EQ(card[0], "q");
    EXPECT_EQ(card[1], "1 0 0 1 3.79 178.82 cm");
    lines rules;
    for (const std::string& line : card) {
        if (line == "S") {
            break;
        }
        if (line.find(" m ") != std::string::npos) {
            rules.push_back(line);
        }
    }
    // The guide card's outline, title rule, band rules and round column
    // rule, then the inner column rules at X(48), X(68), X(108), X(148).
    lines expected = {"0 0 m 63.38 0 l 63.38 85.29 l 0 85.29 l 0 0 l",
                      "46.84 73.56 m 46.84 85.29 l", "0.00 73.56 m 63.38 73.56 l",
                      "0.00 68.17 m 63.38 68.17 l"};
    for (const char* y : {"5.24", "10.49", "15.73", "20.97", "26.22", "31.46", "36.70", "41.95",
                          "47.19", "52.44", "57.68", "62.92"}) {
        expected.push_back(std::string("0.00 ") + y + " m 63.38 " + y + " l");
    }
    expected.push_back("9.64 0.00 m 9.64 73.56 l");
    for (const char* x : {"16.53", "23.42", "37.20", "50.98"}) {
        lines spans = rule_around_round_3(x);
        expected.insert(expected.end(), spans.begin(), spans.end());
    }
    EXPECT_EQ(rules, expected);
}

TEST_F(pdf_table_card, shows_the_header_the_headings_and_every_round_of_table_2) {
    lines card = card_lines({2, 1}, 0, 0);
    EXPECT_EQ(
        texts_of(card),
        (lines{"3.10 79.58 Tischkarte", "3.10 74.51 f\\374r Tisch", "37.89 75.14 2",
               "53.39 80.21 2", "47.53 75.14 Tische", "1.03 69.75 RUNDE", "11.71 69.75 NS",
               "18.25 69.75 OW", "25.49 69.75 2 BOARDS", "39.27 69.75 3 BOARDS",
               "51.56 69.75 WEITER AN",
               // Round 1: boards 3-4 and 4-6, to the stand; "Ablage" 3113
               // thousandths wide at 3, centred on X(166) = 57.18, and with
               // the descender of its g halfway up the band, Y(206.73) =
               // 65.54 less 3 x (0.72 - 0.22) / 2.
               "5.17 64.04 1", "13.09 64.04 2", "19.98 64.04 3", "30.31 64.04 -", "27.55 64.04 3",
               "31.69 64.04 4", "44.09 64.04 -", "41.33 64.04 4", "45.46 64.04 6",
               "52.5105 64.79 Ablage",
               // Round 2: boards 5-6 and 7-9, to table 1.
               "5.17 58.80 2", "13.09 58.80 3", "19.98 58.80 1", "30.31 58.80 -", "27.55 58.80 5",
               "31.69 58.80 6", "44.09 58.80 -", "41.33 58.80 7", "45.46 58.80 9", "56.14 58.80 1",
               // Round 3: "frei", 1389 thousandths wide at 4, centred on
               // X(106) = 36.51.
               "5.17 53.56 3", "33.7320 53.56 frei"}));
    // The word for the stand in three quarters of the rows' face, which comes
    // back after it.
    auto stand = std::find(card.begin(), card.end(), "1 0 0 1 52.5105 64.79 Tm (Ablage) Tj");
    ASSERT_NE(stand, card.end());
    ASSERT_LT(stand + 1, card.end());
    EXPECT_EQ(*(stand - 1), "/F1 3.00 Tf");
    EXPECT_EQ(*(stand + 1), "/F1 4.00 Tf");
    EXPECT_EQ(card.back(), "Q");
}

}  // namespace
