// The prolog and the pages on their own: what each page file holds, and how
// the single file goes on from page to page.
#include "postscript_page.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

#include "captured_output.h"
#include "expected_prolog.h"
#include "postscript_card.h"
#include "program_run.h"

namespace {

TEST(postscript_prolog, heads_every_file_with_the_runs_title_and_page_count) {
    struct prolog_case {
        std::int16_t tables;
        std::int16_t rounds;
        std::int16_t pages;
        const char* title;
    };
    const prolog_case cases[] = {
        {7, 13, 2, "bri0713"}, {128, 254, 29, "bri128254"}, {1, 1, 1, "bri0101"}};
    for (const prolog_case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(text_appended_by([&](text_block& out) {
                      write_postscript_prolog(out, c.tables, c.rounds, c.pages);
                  }),
                  expected_prolog(c.title, c.pages));
    }
}

// Eleven pairs, one round, six tables, written in a scratch directory that
// the test works in.
class page_fixture : public testing::Test {
   protected:
    void SetUp() override {
        ASSERT_NE(getcwd(home, sizeof home), nullptr);
        ASSERT_EQ(chdir(work.path().c_str()), 0);
        // Pairs 2t - 1 and 2t at table t, pair 11 alone at table 6.
        for (int p = 1; p <= 11; ++p) {
            std::int16_t table = static_cast<std::int16_t>((p + 1) / 2);
            std::int16_t versus = static_cast<std::int16_t>(p % 2 == 1 ? p + 1 : p - 1);
            movement.at(p, 1) = {table, versus, static_cast<std::int16_t>(p % 2), table};
        }
        deck.movement = &movement;
        deck.tables = 6;
        deck.highest_board_set = 6;
    }
    void TearDown() override {
        EXPECT_EQ(chdir(home), 0);
        release_chart(movement);
    }

    // The cards of the given pairs, each at its place of a page.
    std::string cards(int page, int first, int last) {
        return text_appended_by([&](text_block& out) {
            for (int p = first; p <= last; ++p) {
                int place = p - 9 * (page - 1) - 1;
                write_single_card(out, postscript_format, deck, {p, 1}, place / 3, place % 3);
            }
        });
    }

    char home[4096] = {};
    scratch_directory work;
    chart movement = allocate_chart(11, 1);
    card_deck deck;
    settings options;
};

TEST_F(page_fixture, writes_each_page_to_a_file_of_its_own) {
    write_card_files(options, deck, postscript_format);
    const std::string prolog = expected_prolog("bri0601", 2);
    std::map<std::string, std::string> files = directory_files(work.path());
    std::map<std::string, std::string> expected = {
        {"bri0601a.ps", prolog + cards(1, 1, 9) + "showpage\n"},
        {"bri0601b.ps", prolog + cards(2, 10, 11) + "showpage\n"},
    };
    EXPECT_EQ(files, expected);
}

TEST_F(page_fixture, names_pages_from_n_with_an_extra_table_pair) {
    deck.extra_pair = 40;  // no such pair: only the names and counts change
    write_card_files(options, deck, postscript_format);
    std::map<std::string, std::string> files = directory_files(work.path());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files.count("bri0601n.ps"), 1u);
    EXPECT_EQ(files["bri0601o.ps"],
              expected_prolog("bri0601", 2) + cards(2, 10, 11) + "showpage\n");
}

TEST_F(page_fixture, writes_all_pages_into_the_single_file_and_ends_each_page) {
    options.single_file = true;
    deck.extra_pair = 3;
    write_card_files(options, deck, postscript_format);
    // No page file. The second page sets the scale and line width again,
    // which showpage reset.
    EXPECT_EQ(directory_files(work.path()),
              (std::map<std::string, std::string>{
                  {"brip0601.ps", expected_prolog("bri0601", 2) + cards(1, 1, 9) + "showpage\n" +
                                      "2.8346 2.8346 scale\n0.2 setlinewidth\n" + cards(2, 10, 11) +
                                      "showpage\n"}}));
}

TEST_F(page_fixture, stops_when_a_page_file_cannot_be_opened) {
    ASSERT_EQ(mkdir("bri0601b.ps", 0755), 0);
    EXPECT_EXIT(write_card_files(options, deck, postscript_format), testing::ExitedWithCode(1),
                testing::Eq("Unable to write to file 'bri0601b.ps'\n"));
    EXPECT_EQ(read_file(work.file("bri0601a.ps")),
              expected_prolog("bri0601", 2) + cards(1, 1, 9) + "showpage\n");
}

}  // namespace
