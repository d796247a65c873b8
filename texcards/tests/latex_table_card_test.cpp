// The LaTeX table card of one table, caught as it is written and compared
// line by line with the texts and positions worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captured_output.h"
#include "card_fixture.h"
#include "latex_card.h"
#include "latex_lines.h"
#include "latex_page.h"
#include "movement_fixtures.h"
#include "table_cards.h"

namespace {

using lines = std::vector<std::string>;

class latex_table_card : public three_pair_table_cards {};

// A column rule at x broken off at round 3's band, from 54.06 to 59.46.
lines rule_around_round_3(const std::string& x) {
    return {"\\put(" + x + ",0.00){\\line(0,1){54.06}}",
            "\\put(" + x + ",59.46){\\line(0,1){16.37}}"};
}

lines whole_card_of_table_2() {
    lines card = {
        "\\put(1.03,184.35){",
        "\\makebox(0,0)[bl]{\\begin{picture}(63.38,87.92)",
        "\\put(0,0){\\line(1,0){63.38}}",
        "\\put(0,0){\\line(0,1){87.92}}",
        "\\put(0,87.92){\\line(1,0){63.38}}",
        "\\put(63.38,0){\\line(0,1){87.92}}",
        "\\put(46.84,75.83){\\line(0,1){12.09}}",
        "\\put(3.10,84.66){\\makebox(0,0)[l]{{\\LARGE\\sf Tischkarte}}}",
        "\\put(3.10,79.10){\\makebox(0,0)[l]{{\\LARGE\\sf f\\\"ur Tisch}}}",
        "\\put(44.09,82.04){\\makebox(0,0)[r]{{\\riesig 2}}}",
        "\\put(0.00,75.83){\\line(1,0){63.38}}",
        "\\put(0.00,70.27){\\line(1,0){63.38}}",
        "\\put(55.11,84.66){\\makebox(0,0){{\\huge\\sf 2}}}",
        "\\put(55.11,79.10){\\makebox(0,0){{\\LARGE\\sf Tische}}}",
    };
    for (const char* height : {"5.41", "10.81", "16.22", "21.62", "27.03", "32.43", "37.84",
                               "43.25", "48.65", "54.06", "59.46", "64.87"}) {
        card.push_back(std::string("\\put(0,") + height + "){\\line(1,0){63.38}}");
    }
    // The headings centred on their columns' middles (11, 30.5, 47.5, 74,
    // 110, 142 and 170), the rules at 22, 39, 56, 92, 128 and 156; the round
    // ends at 19, the other numbers and the ranges stand centred.
    const lines groups[] = {
        {"\\put(3.79,74.52){\\makebox(0,0){\\footnotesize\\sf RUN-}}",
         "\\put(3.79,71.58){\\makebox(0,0){\\footnotesize\\sf DE}}",
         "\\put(7.58,0.00){\\line(0,1){75.83}}",
         "\\put(10.51,73.05){\\makebox(0,0){\\footnotesize\\sf NS}}"},
        rule_around_round_3("13.43"),
        {"\\put(16.36,73.05){\\makebox(0,0){\\footnotesize\\sf OW}}"},
        rule_around_round_3("19.29"),
        {"\\put(25.49,74.52){\\makebox(0,0){\\footnotesize\\sf BEI~~2}}",
         "\\put(25.49,71.58){\\makebox(0,0){\\footnotesize\\sf BOARDS}}"},
        rule_around_round_3("31.69"),
        {"\\put(37.89,74.52){\\makebox(0,0){\\footnotesize\\sf BEI~~3}}",
         "\\put(37.89,71.58){\\makebox(0,0){\\footnotesize\\sf BOARDS}}"},
        rule_around_round_3("44.09"),
        {"\\put(48.91,74.52){\\makebox(0,0){\\footnotesize\\sf VON}}",
         "\\put(48.91,71.58){\\makebox(0,0){\\footnotesize\\sf TISCH}}"},
        rule_around_round_3("53.73"),
        {"\\put(58.55,74.52){\\makebox(0,0){\\footnotesize\\sf AN}}",
         "\\put(58.55,71.58){\\makebox(0,0){\\footnotesize\\sf TISCH}}",
         // Round 1: the boards come from nowhere and wait on the stand.
         "\\put(6.54,67.57){\\makebox(0,0)[r]{\\Large\\sf 1}}",
         "\\put(10.51,67.57){\\makebox(0,0) {\\Large\\sf {\\0}2}}",
         "\\put(16.36,67.57){\\makebox(0,0) {\\Large\\sf {\\0}3}}",
         "\\put(25.49,67.57){\\makebox(0,0){\\Large\\sf {\\0}3--4{\\0}}}",
         "\\put(37.89,67.57){\\makebox(0,0){\\Large\\sf {\\0}4--6{\\0}}}",
         "\\put(58.55,67.57){\\makebox(0,0){\\wort Ablage}}",
         // Round 2: the boards come from the stand and go to table 1.
         "\\put(6.54,62.17){\\makebox(0,0)[r]{\\Large\\sf 2}}",
         "\\put(10.51,62.17){\\makebox(0,0) {\\Large\\sf {\\0}3}}",
         "\\put(16.36,62.17){\\makebox(0,0) {\\Large\\sf {\\0}1}}",
         "\\put(25.49,62.17){\\makebox(0,0){\\Large\\sf {\\0}5--6{\\0}}}",
         "\\put(37.89,62.17){\\makebox(0,0){\\Large\\sf {\\0}7--9{\\0}}}",
         "\\put(48.91,62.17){\\makebox(0,0){\\wort Ablage}}",
         "\\put(58.55,62.17){\\makebox(0,0) {\\Large\\sf {\\0}1}}",
         // Round 3: the table is empty.
         "\\put(6.54,56.76){\\makebox(0,0)[r]{\\Large\\sf 3}}",
         "\\put(36.51,56.76){\\makebox(0,0){\\Large\\sf frei}}", "\\end{picture}}}"},
    };
    for (const lines& group : groups) {
        card.insert(card.end(), group.begin(), group.end());
    }
    return card;
}

TEST_F(latex_table_card, draws_table_2_at_the_top_left_line_for_line) {
    ASSERT_EQ(cards.size(), 2u);
    lines card = split_lines(text_appended_by([&](text_block& out) {
        write_single_card(out, latex_table_format, deck, {2, 1}, 0, 0);
    }));
    EXPECT_EQ(card, whole_card_of_table_2());
}

// The word for the stand takes 0.55 of \Large\sf's 14.4 points; the board
// ranges, of one digit, keep \Large\sf.
TEST_F(latex_table_card, defines_the_font_of_the_stand_in_the_preamble) {
    lines fonts = split_lines(
        text_appended_by([&](text_block& out) { write_latex_table_card_fonts(out, deck); }));
    EXPECT_EQ(fonts, lines{"\\newfont{\\wort}{cmss10 at 7.92pt}"});
    settings options;
    lines preamble = split_lines(text_appended_by(
        [&](text_block& out) { latex_table_format.write_file_head(out, options, deck, ""); }));
    ASSERT_EQ(preamble.size(), 16u);
    EXPECT_EQ(preamble[13], "\\newfont{\\wort}{cmss10 at 7.92pt}");
    EXPECT_EQ(preamble[15], "\\begin{document}");
}

}  // namespace
