// Where the prints' frames, cut marks and notes stand on A4 and on US
// Letter, and the words of a traveller in either language.
#include "print_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "print_words.h"
#include "table_card_pages.h"
#include "traveller_pages.h"

namespace {

// The travellers' frames fill the paper but for 10 mm at its top and foot
// and 10 mm between them: A4 (297 - 30) / 2 = 133.5 mm tall, Letter (279.4 -
// 30) / 2 = 124.7; 190 mm wide, centred: 10 mm from A4's sides, (215.9 -
// 190) / 2 = 12.95 mm from Letter's.
TEST(frame_places, fill_a4_and_letter_between_the_margins) {
    const struct {
        print_paper paper;
        double left, height, second_top, row_height;
    } cases[] = {{a4_paper, 10, 133.5, 153.5, 6.5},
                 {letter_paper, 12.95, 124.7, 144.7, (124.7 - 42.5) / 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paper.height);
        const frame_places places = frame_places_on(c.paper, print_margin, 0);
        EXPECT_DOUBLE_EQ(places.left, c.left);
        EXPECT_DOUBLE_EQ(places.height, c.height);
        EXPECT_DOUBLE_EQ(places.tops[0], 10);
        EXPECT_DOUBLE_EQ(places.tops[1], c.second_top);
        // 28 mm to the grid, two heading rows of 6, 14 rows, 2.5 mm below.
        EXPECT_NEAR(traveller_row_height(places), c.row_height, 1e-9);
    }
}

// pdfcards' table-card frames keep 8 mm at the top and below the note
// line, whose baseline stands 5.5 mm below the lower frame and whose
// descenders 0.22 x 2.2 / 0.72 = 0.67 mm below that: A4 (297 - 16 - 10 -
// 6.17) / 2 = 132.41 mm frames, whose rows stay 6.8 mm; Letter 123.61 mm,
// whose 14 rows share what the 33 mm of title and headings and 2.5 mm at
// the foot leave, 6.29 mm each.
TEST(frame_places, leave_the_table_cards_room_for_the_note_8_mm_clear_of_the_edges) {
    const double notes = 5.5 + 0.22 * 2.2 / 0.72;
    EXPECT_NEAR(print_notes_depth(1), notes, 1e-9);
    EXPECT_DOUBLE_EQ(print_notes_depth(0), 0);
    const struct {
        print_paper paper;
        double height, row_height;
    } cases[] = {{a4_paper, (297 - 26 - notes) / 2, 6.8},
                 {letter_paper, (279.4 - 26 - notes) / 2, ((279.4 - 26 - notes) / 2 - 35.5) / 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paper.height);
        const frame_places places = table_frame_places(c.paper, 1);
        EXPECT_NEAR(places.height, c.height, 1e-9);
        EXPECT_DOUBLE_EQ(places.tops[0], 8);
        EXPECT_NEAR(places.tops[1] + places.height + notes, c.paper.height - 8, 1e-9);
        EXPECT_NEAR(table_frame_row_height_in(places), c.row_height, 1e-9);
    }
}

// The cut marks run from 1 to 3 mm outside the frames: down from above the
// first and up from below the last at both sides, and across beside the top
// and the foot of every frame of the page.
TEST(cut_marks, continue_every_edge_of_the_frames_of_a_page_in_its_margins) {
    const frame_places places = frame_places_on(letter_paper, 8, 0);
    const double right = places.left + frame_width;
    for (int frames : {1, 2}) {
        SCOPED_TRACE(frames);
        print_page page;
        add_cut_marks(page, places, frames);
        const double foot = places.tops[frames - 1] + places.height;
        std::vector<print_rule> expected = {{places.left, 5, places.left, 7},
                                            {places.left, foot + 1, places.left, foot + 3},
                                            {right, 5, right, 7},
                                            {right, foot + 1, right, foot + 3}};
        for (int i = 0; i < frames; ++i) {
            for (double y : {places.tops[i], places.tops[i] + places.height}) {
                expected.push_back({places.left - 3, y, places.left - 1, y});
                expected.push_back({right + 1, y, right + 3, y});
            }
        }
        ASSERT_EQ(page.rules.size(), expected.size());
        for (const print_rule& mark : expected) {
            EXPECT_TRUE(std::any_of(page.rules.begin(), page.rules.end(), [&](const print_rule& r) {
                return std::abs(r.x1 - mark.x1) < 1e-9 && std::abs(r.y1 - mark.y1) < 1e-9 &&
                       std::abs(r.x2 - mark.x2) < 1e-9 && std::abs(r.y2 - mark.y2) < 1e-9;
            })) << mark.x1 << "," << mark.y1 << " to " << mark.x2 << "," << mark.y2;
        }
    }
}

// Boards 3 and 4 of the cycle: dealer South, East-West vulnerable; dealer
// West, all vulnerable.
TEST(traveller_pages, write_the_words_of_either_language) {
    std::vector<traveller> slips(2);
    slips[0] = {3, compass::south, vulnerable::east_west, {{1, 1, 1, 2}}};
    slips[1] = {4, compass::west, vulnerable::all, {{1, 1, 1, 2}}};
    const struct {
        const print_words* words;
        std::vector<std::string> texts;
    } cases[] = {{&german_print_words,
                  {"Laufzettel", "Board 3", "Teiler: S\xfc" "d", "Gefahr: OW", "Board 4",
                   "Teiler: West", "Gefahr: alle", "Matchpunkte", "Kontrakt", "von"}},
                 {&english_print_words,
                  {"Traveller", "Board 3", "Dealer: South", "Vulnerable: E-W", "Board 4",
                   "Dealer: West", "Vulnerable: All", "Match points", "Contract", "By"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words->traveller);
        const std::vector<print_page> pages = lay_out_travellers(slips, letter_paper, *c.words);
        ASSERT_EQ(pages.size(), 1u);
        for (const std::string& text : c.texts) {
            EXPECT_TRUE(std::any_of(pages[0].texts.begin(), pages[0].texts.end(),
                                    [&](const print_text& t) { return t.text == text; }))
                << text;
        }
        // The lower frame's foot 10 mm above Letter's foot.
        double lowest = 0;
        for (const print_rule& rule : pages[0].rules) {
            lowest = std::max({lowest, rule.y1, rule.y2});
        }
        EXPECT_DOUBLE_EQ(lowest, 269.4);
    }
}

}  // namespace
