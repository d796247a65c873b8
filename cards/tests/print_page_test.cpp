// Where the prints' frames, cut marks and notes stand on A4 and on US
// Letter, the words of a traveller in either language, and the set-up's
// blocks, each filled top to bottom.
#include "print_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "print_words.h"
#include "set_up_page.h"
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
        const std::vector<print_page> pages =
            lay_out_travellers(slips, letter_paper, *c.words, {"the note"});
        ASSERT_EQ(pages.size(), 1u);
        for (const std::string& text : c.texts) {
            EXPECT_TRUE(std::any_of(pages[0].texts.begin(), pages[0].texts.end(),
                                    [&](const print_text& t) { return t.text == text; }))
                << text;
        }
        // The lower frame's foot 8 mm and the note's depth above Letter's
        // foot, its cut marks 1 to 3 mm below it, the note's baseline 5.5
        // mm below it, its digits' middle 1.1 mm above that.
        const double foot = 279.4 - 8 - (5.5 + 0.22 * 2.2 / 0.72);
        double lowest = 0;
        for (const print_rule& rule : pages[0].rules) {
            lowest = std::max({lowest, rule.y1, rule.y2});
        }
        EXPECT_NEAR(lowest, foot + 3, 1e-9);
        const auto note = std::find_if(pages[0].texts.begin(), pages[0].texts.end(),
                                       [](const print_text& t) { return t.text == "the note"; });
        ASSERT_NE(note, pages[0].texts.end());
        EXPECT_EQ(note->style, print_style::note);
        EXPECT_DOUBLE_EQ(note->x, 12.95);
        EXPECT_NEAR(note->middle, foot + 5.5 - 1.1, 1e-9);
    }
}

// A page's rows over its three blocks: as many lines as three blocks of
// the rows need, at most the page's room, each block full but the last.
TEST(set_up_block_rows, fill_each_block_before_the_next) {
    const struct {
        int rows, lines;
        std::vector<int> lengths;
    } cases[] = {{7, 34, {3, 3, 1}},  {1, 34, {1}},
                 {4, 34, {2, 2}},     {9, 34, {3, 3, 3}},
                 {10, 34, {4, 4, 2}}, {127, 34, {34, 34, 34}},
                 {25, 35, {9, 9, 7}}, {103, 34, {34, 34, 34}},
                 {0, 34, {}}};
    for (const auto& c : cases) {
        EXPECT_EQ(set_up_block_rows(c.rows, c.lines), c.lengths) << c.rows << " in " << c.lines;
    }
}

// The set-up as its pages show it: "t/k" for a table's row at block b
// (from 0), each block's rows top to bottom, a block a line of the result,
// and a page's blocks after another's; the stand's rows as "k".
struct shown_set_up {
    std::vector<std::string> blocks;  // "page.block: rows"
    std::vector<std::string> notes;   // by page
};

// A row's first text stands 8 mm (a table) or 10 mm (a set on the stand)
// right of its block's left edge, 10 + 65 b mm on A4; a row's middle is
// 3.5 mm below its top, the rows 7 mm apart.
shown_set_up shown(const std::vector<print_page>& pages) {
    shown_set_up seen;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        // By block, then by line's middle: the texts of the row.
        std::map<int, std::map<long, std::vector<std::string>>> blocks;
        for (const print_text& text : pages[k].texts) {
            if (text.style == print_style::note) {
                seen.notes.push_back(text.text);
            }
            if (text.style != print_style::number) {
                continue;
            }
            const int block = static_cast<int>((text.x - 10) / 65);
            blocks[block][std::lround(text.middle * 2)].push_back(text.text);
        }
        for (const auto& [block, lines] : blocks) {
            std::string line = std::to_string(k + 1) + "." + std::to_string(block) + ":";
            for (const auto& [middle, row] : lines) {
                line += " " + row[0];
            }
            seen.blocks.push_back(line);
        }
    }
    return seen;
}

set_up tables_and_stand(int tables, int stand) {
    set_up first;
    for (int t = 1; t <= tables; ++t) {
        first.tables.push_back({static_cast<std::int16_t>(t), static_cast<std::int16_t>(t)});
    }
    for (int k = 1; k <= stand; ++k) {
        first.stand.push_back(static_cast<std::int16_t>(tables + k));
    }
    return first;
}

// Seven tables: the first block holds tables 1 to 3, the second 4 to 6, the
// third table 7; the two sets on the stand in two blocks of one row.
TEST(set_up_pages, fill_each_block_top_to_bottom) {
    const std::vector<print_page> pages =
        lay_out_set_up(tables_and_stand(7, 2), 2, a4_paper, german_print_words, {"the note"});
    ASSERT_EQ(pages.size(), 1u);
    const shown_set_up seen = shown(pages);
    EXPECT_EQ(seen.blocks, (std::vector<std::string>{"1.0: 1 2 3 8", "1.1: 4 5 6 9", "1.2: 7"}));
    EXPECT_EQ(seen.notes, std::vector<std::string>{"the note"});
    // Table 1's row from 41.5 mm down: the title at 15, the section's title
    // at 27.5 + 3.5 = 31, its headings from 34.5 to 41.5.
    const auto one = std::find_if(pages[0].texts.begin(), pages[0].texts.end(),
                                  [](const print_text& t) { return t.text == "1"; });
    ASSERT_NE(one, pages[0].texts.end());
    EXPECT_DOUBLE_EQ(one->middle, 45);
    EXPECT_DOUBLE_EQ(one->x, 18);
}

// 127 tables and 5 sets on the stand, on A4, the rows down to 8 mm and a
// note's depth above the foot, 297 - 8 - 6.17 = 282.83 mm: page 1 has room
// for (282.83 - 41.5) / 7 = 34 lines, tables 1-34, 35-68 and 69-102; page 2,
// its headings from 24 mm, rows from 31, the other 25 tables in lines of 9:
// 103-111, 112-120, 121-127; then from 31 + 63 = 94 mm the stand, its 5 sets
// in blocks of 2, 2 and 1. The note under both pages.
TEST(set_up_pages, go_on_on_the_next_page_each_block_top_to_bottom) {
    const std::vector<print_page> pages =
        lay_out_set_up(tables_and_stand(127, 5), 2, a4_paper, german_print_words, {"the note"});
    ASSERT_EQ(pages.size(), 2u);
    auto run = [](int first, int last) {
        std::string text;
        for (int t = first; t <= last; ++t) {
            text += ' ';  // a piece at a time: g++ 12 at -O3 warns falsely of " " + ...
            text += std::to_string(t);
        }
        return text;
    };
    const shown_set_up seen = shown(pages);
    EXPECT_EQ(seen.blocks,
              (std::vector<std::string>{
                  "1.0:" + run(1, 34), "1.1:" + run(35, 68), "1.2:" + run(69, 102),
                  "2.0:" + run(103, 111) + run(128, 129), "2.1:" + run(112, 120) + run(130, 131),
                  "2.2:" + run(121, 127) + run(132, 132)}));
    EXPECT_EQ(seen.notes, (std::vector<std::string>{"the note", "the note"}));
    // The lowest line of page 1 ends on 41.5 + 34 x 7 = 279.5 mm, and its
    // page says "Seite 1/2".
    double lowest = 0;
    for (const print_rule& rule : pages[0].rules) {
        lowest = std::max({lowest, rule.y1, rule.y2});
    }
    EXPECT_DOUBLE_EQ(lowest, 279.5);
    EXPECT_TRUE(std::any_of(pages[0].texts.begin(), pages[0].texts.end(),
                            [](const print_text& t) { return t.text == "Seite 1/2"; }));
}

}  // namespace
