#include "file_names.h"

#include <gtest/gtest.h>

namespace {

TEST(description_file_name, gives_the_tables_two_digits) {
    EXPECT_EQ(description_file_name(7), "fair07.txt");
    EXPECT_EQ(description_file_name(1), "fair01.txt");
    EXPECT_EQ(description_file_name(10), "fair10.txt");
    EXPECT_EQ(description_file_name(127), "fair127.txt");
}

TEST(brip_file_name, gives_tables_and_rounds_two_digits_each) {
    EXPECT_EQ(brip_file_name(7, 13, ".fr"), "brip0713.fr");
    EXPECT_EQ(brip_file_name(2, 3, ".tue"), "brip0203.tue");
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

TEST(page_file_stem, gives_tables_and_rounds_two_digits_each) {
    EXPECT_EQ(page_file_stem(7, 13), "bri0713");
    EXPECT_EQ(page_file_stem(1, 1), "bri0101");
    EXPECT_EQ(page_file_stem(128, 254), "bri128254");
}

struct name_case {
    int page;
    bool extra_table;
    const char* name;
};

TEST(page_file_name, keeps_the_letters_and_goes_on_past_z_as_spreadsheet_columns) {
    const name_case cases[] = {
        {1, false, "bri0713a.ps"},   {2, false, "bri0713b.ps"},     {26, false, "bri0713z.ps"},
        {27, false, "bri0713aa.ps"}, {28, false, "bri0713ab.ps"},   {52, false, "bri0713az.ps"},
        {53, false, "bri0713ba.ps"}, {703, false, "bri0713aaa.ps"}, {1, true, "bri0713n.ps"},
        {2, true, "bri0713o.ps"},    {13, true, "bri0713z.ps"},     {14, true, "bri0713aa.ps"},
        {29, true, "bri0713ap.ps"},
    };
    for (const name_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(page_file_name(7, 13, c.page, c.extra_table, ".ps"), c.name);
    }
    EXPECT_EQ(page_file_name(128, 255, 1, false, ".tex"), "bri128255a.tex");
    EXPECT_EQ(page_file_name(1, 1, 3, false, ".tex"), "bri0101c.tex");
}

}  // namespace
