// The table card on its own, drawn from a small chart made in memory. Every
// expected place is a design value times its scale, worked out by hand with
// two decimals; the rows follow from the movement as the comments say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captured_output.h"
#include "card_fixture.h"
#include "movement_fixtures.h"
#include "postscript_page.h"
#include "program_run.h"
#include "table_cards.h"

namespace {

using lines = std::vector<std::string>;

// Table 2 of the three pairs shows boards 3-4 and 4-6 going to the stand in
// round 1, 5-6 and 7-9 going to table 1 in round 2, and is free in round 3.
class table_card_of_three_pairs : public three_pair_table_cards {
   protected:
    std::string card_text(int card, int w, int c) {
        return text_appended_by([&](text_block& out) {
            write_single_card(out, postscript_table_format, deck, {card, 1}, w, c);
        });
    }
};

// The rules between the 13 round bands.
lines round_rules() {
    lines rules;
    for (const char* height : {"5.24", "10.49", "15.73", "20.97", "26.22", "31.46", "36.70",
                               "41.95", "47.19", "52.44", "57.68", "62.92"}) {
        rules.insert(rules.end(),
                     {std::string("0 ") + height + "  moveto", "63.38 0 rlineto", "stroke"});
    }
    return rules;
}

// A column rule at x broken off at round 3's band, from 52.44 to 57.68.
lines rule_around_round_3(const std::string& x) {
    return {x + " 0.00  moveto",  "0 52.44 rlineto", "stroke",
            x + " 57.68  moveto", "0 15.88 rlineto", "stroke"};
}

lines whole_card_of_table_2() {
    lines card = {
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
        "(Tischkarte) show",
        "3.10 74.51 moveto",
        "(f\\374r Tisch) show",
        "37.89 75.14 moveto",
        "bigfont",
        "(2) show",
        "0.00 73.56  moveto",
        "63.38 0 rlineto ",
        "stroke",
        "0.00 68.17  moveto",
        "63.38 0 rlineto ",
        "stroke",
        // Both tables see a game of two real pairs.
        "53.39 80.21  moveto",
        "normbfont",
        "(2) show ",
        "47.53 75.14  moveto",
        "/Helvetica findfont 5 scalefont setfont",
        "(Tische) show ",
    };
    lines rules = round_rules();
    card.insert(card.end(), rules.begin(), rules.end());
    const lines headings[] = {
        {"1.03 69.75  moveto", "normsfont", "(RUNDE) show", "9.64 0.00  moveto", "0 73.56 rlineto",
         "stroke"},
        {"11.71 69.75  moveto", "normsfont", "(NS) show"},
        rule_around_round_3("16.53"),
        {"18.25 69.75  moveto", "normsfont", "(OW) show"},
        rule_around_round_3("23.42"),
        {"25.49 69.75  moveto", "normsfont", "(2 BOARDS) show"},
        rule_around_round_3("37.20"),
        {"39.27 69.75  moveto", "normsfont", "(3 BOARDS) show"},
        rule_around_round_3("50.98"),
        {"51.56 69.75  moveto", "normsfont", "(WEITER AN) show", "owfont"},
        // Round 1: the boards wait on the stand. "Ablage", with the descender of
        // its g, stands halfway up the band from Y(206.73) = 65.54 less 3 x
        // (0.72 - 0.22) / 2.
        {"5.17 64.04  moveto",
         "(1) show",
         "13.09 64.04  moveto",
         "(2) show",
         "19.98 64.04  moveto",
         "(3) show",
         "30.31 64.04  moveto",
         "(-) show",
         "27.55 64.04  moveto",
         "(3) show",
         "31.69 64.04  moveto",
         "(4) show",
         "44.09 64.04  moveto",
         "(-) show",
         "41.33 64.04  moveto",
         "(4) show",
         "45.46 64.04  moveto",
         "(6) show",
         "/Helvetica findfont 3.00 scalefont setfont",
         "57.18 64.79  moveto",
         "(Ablage) dup stringwidth pop 2 div neg 0 rmoveto show",
         "owfont"},
        // Round 2: the boards go to table 1.
        {"5.17 58.80  moveto",  "(2) show", "13.09 58.80  moveto", "(3) show",
         "19.98 58.80  moveto", "(1) show", "30.31 58.80  moveto", "(-) show",
         "27.55 58.80  moveto", "(5) show", "31.69 58.80  moveto", "(6) show",
         "44.09 58.80  moveto", "(-) show", "41.33 58.80  moveto", "(7) show",
         "45.46 58.80  moveto", "(9) show", "56.14 58.80  moveto", "(1) show"},
        // Round 3: the table is empty.
        {"5.17 53.56  moveto", "(3) show", "36.51 53.56  moveto",
         "(frei) dup stringwidth pop 2 div neg 0 rmoveto show", "grestore"},
    };
    for (const lines& group : headings) {
        card.insert(card.end(), group.begin(), group.end());
    }
    return card;
}

TEST_F(table_card_of_three_pairs, draws_table_2_at_the_top_left_line_for_line) {
    ASSERT_EQ(cards.size(), 2u);
    ASSERT_EQ(cards[1].table, 2);
    EXPECT_EQ(lines_of(card_text(2, 0, 0)), whole_card_of_table_2());
}

// Two digits start 6.5 design units further left than one, so that the last
// digit keeps its place; a card of several parts says which it is.
TEST_F(card_fixture, moves_numbers_of_two_digits_left_and_counts_the_parts) {
    make(24, 31);
    for (int r = 1; r <= 31; ++r) {
        for (int t = 1; t <= 12; ++t) {
            seat_at_table(movement, r, t, 25 - t, t, static_cast<std::int16_t>(13 - t));
        }
    }
    // Table 11 plays pairs 14 and 11 with board set 2 in every round, and
    // the set goes on to table 11 itself.
    std::vector<table_card> cards = make_table_cards(deck);
    deck.table_cards = &cards;
    std::string card = text_appended_by([&](text_block& out) {
        write_single_card(out, postscript_table_format, deck, {11, 1}, 0, 0);
    });
    EXPECT_NE(card.find("(Karte 1/2) show\n"), std::string::npos);
    EXPECT_NE(card.find("(11) show\n"), std::string::npos);
    // Round 1's row: the baseline of the top one of 16 bands.
    const std::string at = " 64.54  moveto\n";
    EXPECT_NE(card.find("10.85" + at + "(14) show\n17.74" + at + "(11) show\n"), std::string::npos)
        << card;
    EXPECT_NE(card.find("54.94" + at + "(11) show\n"), std::string::npos) << card;
}

}  // namespace
