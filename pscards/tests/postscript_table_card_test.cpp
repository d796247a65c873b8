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
// round 1, 5-6 and 7-9 coming from the stand and going to table 1 in round
// 2, and is free in round 3.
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
    // The headings centred on their columns, of two lines at Y(225.5) and
    // Y(218), of one at Y(221.75) between.
    const std::string centred = ") dup stringwidth pop 2 div neg 0 rmoveto show";
    const lines headings[] = {
        {"3.79 71.50  moveto", "normsfont", "(RUN-" + centred, "3.79 69.12  moveto", "normsfont",
         "(DE" + centred, "7.58 0.00  moveto", "0 73.56 rlineto", "stroke"},
        {"10.51 70.31  moveto", "normsfont", "(NS" + centred},
        rule_around_round_3("13.43"),
        {"16.36 70.31  moveto", "normsfont", "(OW" + centred},
        rule_around_round_3("19.29"),
        {"25.49 70.31  moveto", "normsfont", "(2 BOARDS" + centred},
        rule_around_round_3("31.69"),
        {"37.89 70.31  moveto", "normsfont", "(3 BOARDS" + centred},
        rule_around_round_3("44.09"),
        {"48.91 71.50  moveto", "normsfont", "(VON" + centred, "48.91 69.12  moveto", "normsfont",
         "(TISCH" + centred},
        rule_around_round_3("53.73"),
        {"58.55 71.50  moveto", "normsfont", "(AN" + centred, "58.55 69.12  moveto", "normsfont",
         "(TISCH" + centred, "owfont"},
        // Round 1: the boards come from nowhere and wait on the stand. The
        // round at 11, the pairs at 30.5 and 47.5, the ranges around 74 and
        // 110 (the first number 10 left, the dash 2 left, the last 2
        // right). "Ablage", with the descender of its g, stands halfway up
        // the band from Y(206.73) = 65.54 less 2.6 x (0.72 - 0.22) / 2, in
        // the middle of its column, 170.
        {"3.79 64.04  moveto",
         "(1) show",
         "10.51 64.04  moveto",
         "(2) show",
         "16.36 64.04  moveto",
         "(3) show",
         "24.80 64.04  moveto",
         "(-) show",
         "22.04 64.04  moveto",
         "(3) show",
         "26.18 64.04  moveto",
         "(4) show",
         "37.20 64.04  moveto",
         "(-) show",
         "34.44 64.04  moveto",
         "(4) show",
         "38.58 64.04  moveto",
         "(6) show",
         "/Helvetica findfont 2.60 scalefont setfont",
         "58.55 64.89  moveto",
         "(Ablage" + centred,
         "owfont"},
        // Round 2: the boards come from the stand (142) and go to table 1
        // (one digit 3 left of 170).
        {"3.79 58.80  moveto",
         "(2) show",
         "10.51 58.80  moveto",
         "(3) show",
         "16.36 58.80  moveto",
         "(1) show",
         "24.80 58.80  moveto",
         "(-) show",
         "22.04 58.80  moveto",
         "(5) show",
         "26.18 58.80  moveto",
         "(6) show",
         "37.20 58.80  moveto",
         "(-) show",
         "34.44 58.80  moveto",
         "(7) show",
         "38.58 58.80  moveto",
         "(9) show",
         "/Helvetica findfont 2.60 scalefont setfont",
         "48.91 59.65  moveto",
         "(Ablage" + centred,
         "owfont",
         "57.52 58.80  moveto",
         "(1) show"},
        // Round 3: the table is empty.
        {"3.79 53.56  moveto", "(3) show", "36.51 53.56  moveto", "(frei" + centred, "grestore"},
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
    // The pairs 6.5 left of the middles of their columns, 30.5 and 47.5; the
    // next table 6.5 left of its column's, 170.
    EXPECT_NE(card.find("8.27" + at + "(14) show\n14.12" + at + "(11) show\n"), std::string::npos)
        << card;
    EXPECT_NE(card.find("56.31" + at + "(11) show\n"), std::string::npos) << card;
}

}  // namespace
