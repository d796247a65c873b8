/*
 * Fixes the names of the files that the programs read and write, built from a number of tables,
 * mostly a number of rounds, and an extension. A different prefix tells each kind of file apart.
 * Page files also carry a tag of letters after the numbers, and its width depends on the length of
 * the whole run, so that names sorted as text come out in page order. The tests compare plain
 * strings and touch no files.
 */
#include "file_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(description_file_name, gives_the_tables_two_digits) {
    EXPECT_EQ(description_file_name(7), "fair07.txt");
    EXPECT_EQ(description_file_name(1), "fair01.txt");
    EXPECT_EQ(description_file_name(10), "fair10.txt");
    // Two digits are a minimum: 7 is padded to 07, while 127 is kept whole.
    EXPECT_EQ(description_file_name(127), "fair127.txt");
}

TEST(brip_file_name, gives_tables_and_rounds_two_digits_each) {
    EXPECT_EQ(brip_file_name(7, 13, ".fr"), "brip0713.fr");
    EXPECT_EQ(brip_file_name(2, 3, ".tue"), "brip0203.tue");
    // No separator stands between the numbers, so 128 tables and 255 rounds run together as
    // 128255.
    EXPECT_EQ(brip_file_name(128, 255, ".ps"), "brip128255.ps");
}

// The card programs' single file.
TEST(brip_file_name, names_the_single_file_of_either_card_format) {
    EXPECT_EQ(brip_file_name(7, 13, ".ps"), "brip0713.ps");
    EXPECT_EQ(brip_file_name(8, 15, ".tex"), "brip0815.tex");
}

TEST(sheet_file_name, names_the_movement_sheet_of_every_card_format) {
    EXPECT_EQ(sheet_file_name(7, 13, ".ps"), "brm0713.ps");
    EXPECT_EQ(sheet_file_name(8, 15, ".tex"), "brm0815.tex");
    EXPECT_EQ(sheet_file_name(127, 253, ".pdf"), "brm127253.pdf");
}

TEST(traveller_file_name, names_the_travellers_and_the_set_up_of_every_card_format) {
    EXPECT_EQ(traveller_file_name(7, 13, ".pdf"), "brz0713.pdf");
    // Each number is padded by itself: 127 tables and 9 rounds give 12709.
    EXPECT_EQ(traveller_file_name(127, 9, ".ps"), "brz12709.ps");
    EXPECT_EQ(set_up_file_name(7, 13, ".pdf"), "brs0713.pdf");
    EXPECT_EQ(set_up_file_name(1, 253, ".tex"), "brs01253.tex");
}

TEST(page_file_stem, gives_tables_and_rounds_two_digits_each) {
    EXPECT_EQ(page_file_stem(7, 13), "bri0713");
    EXPECT_EQ(page_file_stem(1, 1), "bri0101");
    EXPECT_EQ(page_file_stem(128, 254), "bri128254");
}

// One page of a run and the name expected for it, which also labels the row in a failure message.
// Pages count from 1.
struct name_case {
    int page;
    int pages;  // of the run
    // True starts the tags at n instead of a, 13 letters on, so a run reaches the next width 13
    // pages earlier.
    bool extra_table;
    const char* name;
};

TEST(page_file_name, gives_every_tag_of_a_run_the_width_of_its_last) {
    // A tag reads as a number in base 26 with a as 0. Page 29 with an extra table is 28 + 13 = 41
    // = 1 * 26 + 15, hence bp; page 677 without one is 676 = 1 * 26 * 26, hence baa.
    const name_case cases[] = {
        // One letter as long as the last page stays within z.
        {1, 1, false, "bri0713a.ps"},
        {2, 2, false, "bri0713b.ps"},
        {1, 26, false, "bri0713a.ps"},
        {26, 26, false, "bri0713z.ps"},
        {1, 13, true, "bri0713n.ps"},
        {2, 13, true, "bri0713o.ps"},
        {13, 13, true, "bri0713z.ps"},
        // Two letters for every page of a longer run: page k is the k-th
        // pair of letters from aa (from an with an extra-table pair).
        {1, 27, false, "bri0713aa.ps"},
        {2, 27, false, "bri0713ab.ps"},
        {26, 27, false, "bri0713az.ps"},
        {27, 27, false, "bri0713ba.ps"},
        {29, 29, false, "bri0713bc.ps"},
        {676, 676, false, "bri0713zz.ps"},
        {1, 14, true, "bri0713an.ps"},
        {13, 14, true, "bri0713az.ps"},
        {14, 14, true, "bri0713ba.ps"},
        {29, 29, true, "bri0713bp.ps"},
        // Three past 676 pages (663 with an extra-table pair).
        {1, 677, false, "bri0713aaa.ps"},
        {677, 677, false, "bri0713baa.ps"},
        {1, 664, true, "bri0713aan.ps"},
        // A page beyond the run's last takes the letters it needs.
        {27, 26, false, "bri0713ba.ps"},
    };
    for (const name_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(page_file_name(7, 13, c.page, c.pages, c.extra_table, ".ps"), c.name);
    }
    EXPECT_EQ(page_file_name(128, 255, 1, 1, false, ".tex"), "bri128255a.tex");
    EXPECT_EQ(page_file_name(1, 1, 3, 3, false, ".tex"), "bri0101c.tex");
}

TEST(page_file_name, sorts_the_names_of_a_run_in_page_order) {
    // The lengths stand on both sides of the step from one letter to two: 26 and 27 without the
    // extra table, 13 and 14 with it.
    for (int pages : {2, 13, 14, 26, 27, 29, 52, 53, 340}) {
        for (bool extra_table : {false, true}) {
            SCOPED_TRACE(std::to_string(pages) + (extra_table ? " pages with +N" : " pages"));
            std::vector<std::string> names;
            for (int page = 1; page <= pages; ++page) {
                names.push_back(page_file_name(7, 13, page, pages, extra_table, ".ps"));
            }
            EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
            // is_sorted accepts equal neighbours, so a repeated name needs this check of its own;
            // in a sorted list equal names stand side by side.
            EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
            // Tags of mixed width would break the order, as aa sorts before z.
            EXPECT_EQ(names.front().size(), names.back().size());
        }
    }
}

// The table cards' files: "brt" where the guide cards' have "bri", the
// single file "brtp", and the pages' tags as the guide cards' pages have
// them.
TEST(table_file_names, stand_beside_the_guide_cards_with_the_same_tags) {
    EXPECT_EQ(table_file_stem(7, 13), "brt0713");
    EXPECT_EQ(table_file_stem(128, 255), "brt128255");
    // The p stands before the numbers and a page's letters after them, so the single file cannot
    // take the name of a page.
    EXPECT_EQ(table_single_file_name(7, 13, ".ps"), "brtp0713.ps");
    EXPECT_EQ(table_single_file_name(2, 3, ".tex"), "brtp0203.tex");
    const name_case cases[] = {
        {1, 1, false, "brt0713a.ps"},   {2, 2, false, "brt0713b.ps"},
        {1, 27, false, "brt0713aa.ps"}, {27, 27, false, "brt0713ba.ps"},
        {1, 13, true, "brt0713n.ps"},   {14, 14, true, "brt0713ba.ps"},
    };
    for (const name_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(table_page_file_name(7, 13, c.page, c.pages, c.extra_table, ".ps"), c.name);
    }
    EXPECT_EQ(table_page_file_name(8, 15, 2, 3, false, ".tex"), "brt0815b.tex");
}

}  // namespace
