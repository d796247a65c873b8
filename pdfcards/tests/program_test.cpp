// The built pdfcards run from its command line to its PDF file, on movement
// files written record by record: the one file it writes whatever the
// switches, the cards on each of its pages, the report it prints, and how it
// stops when the file cannot be written. qpdf checks every file written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "card_sweep.h"
#include "pdf_reading.h"
#include "program_run.h"

namespace {

// A run of pdfcards on the sweep's round robin of pairs over rounds, read
// from the default name.
struct pdf_run {
    scratch_directory work;
    program_result result;
    std::map<std::string, std::string> files;  // the card files, without the movement

    pdf_run(int pairs, int rounds, int board_sets, const std::vector<std::string>& arguments,
            const run_options& options = {}) {
        sweep_case c = {"run", pairs, rounds, board_sets, {}};
        write_file(work.file(sweep_input_name(c)), sweep_movement_file(c));
        result = run_program(pdfcards_path(), arguments, work.path(), options);
        files = directory_files(work.path());
        files.erase(sweep_input_name(c));
    }
};

std::vector<std::string> names_of(const std::map<std::string, std::string>& files) {
    std::vector<std::string> names;
    for (const auto& [name, content] : files) {
        names.push_back(name);
    }
    return names;
}

// The pairs first to last, one card place each.
std::vector<int> pairs_from(int first, int last) {
    std::vector<int> pairs;
    for (int p = first; p <= last; ++p) {
        pairs.push_back(p);
    }
    return pairs;
}

struct file_case {
    const char* row;
    int pairs;
    int rounds;
    std::vector<std::string> arguments;
    std::string name;
    std::vector<std::vector<int>> pages;  // the pair of every card place, page by page
};

TEST(pdfcards_program, writes_every_page_into_one_file_whatever_the_switches) {
    const std::vector<std::vector<int>> of_14 = {pairs_from(1, 9), pairs_from(10, 14)};
    std::vector<std::vector<int>> of_254;
    for (int page = 1; page <= 29; ++page) {
        of_254.push_back(pairs_from(9 * page - 8, std::min(9 * page, 254)));
    }
    // Forty rounds take two places a card: pairs 1 to 4 and the first part of
    // 5 on page 1, and so on.
    const std::vector<std::vector<int>> of_40_rounds = {{1, 1, 2, 2, 3, 3, 4, 4, 5},
                                                        {5, 6, 6, 7, 7, 8, 8, 9, 9},
                                                        {10, 10, 11, 11, 12, 12, 13, 13, 14},
                                                        {14}};
    const file_case cases[] = {
        {"default", 14, 13, {}, "bri0713.pdf", of_14},
        {"single file", 14, 13, {"-s"}, "bri0713.pdf", of_14},
        {"extra pair", 14, 13, {"+3"}, "bri0713.pdf", of_14},
        {"single file with extra pair", 14, 13, {"+3", "-s"}, "bri0713.pdf", of_14},
        {"9 pairs and their sit-out pair", 9, 9, {"-p9"}, "bri0509.pdf", {pairs_from(1, 9)}},
        {"10 pairs", 10, 9, {"-p10"}, "bri0509.pdf", {pairs_from(1, 9), {10}}},
        {"2 pairs", 2, 1, {"-p2"}, "bri0101.pdf", {{1, 2}}},
        {"254 pairs", 254, 3, {"-p254", "-r3"}, "bri12703.pdf", of_254},
        {"40 rounds", 14, 40, {"-r40"}, "bri0740.pdf", of_40_rounds},
    };
    for (const file_case& c : cases) {
        SCOPED_TRACE(c.row);
        pdf_run run(c.pairs, c.rounds, 7, c.arguments);
        EXPECT_EQ(run.result.status, 0);
        EXPECT_EQ(run.result.err, "");
        ASSERT_EQ(names_of(run.files), std::vector<std::string>{c.name});
        const std::string& pdf = run.files[c.name];
        EXPECT_NE(pdf.find("/Type /Pages /Count " + std::to_string(c.pages.size()) + "\n"),
                  std::string::npos);
        std::vector<std::string> pages = page_contents(pdf);
        ASSERT_EQ(pages.size(), c.pages.size());
        for (std::size_t k = 0; k < pages.size(); ++k) {
            SCOPED_TRACE("page " + std::to_string(k + 1));
            EXPECT_EQ(pair_numbers_of(pages[k]), c.pages[k]);
        }
        expect_qpdf_accepts(run.work, c.name);
    }
}

// The tables whose cards a page of table cards holds, as their titles
// "Tisch 7" name them, in the order they stand.
std::vector<int> tables_of(const std::string& page) {
    std::vector<int> tables;
    for (std::size_t at = page.find("(Tisch "); at != std::string::npos;
         at = page.find("(Tisch ", at + 1)) {
        tables.push_back(std::atoi(page.c_str() + at + 7));
    }
    return tables;
}

// With "-t" one file brt....pdf holds a table card for every table played
// at, two to a page, where the guide cards would stand, and no guide card is
// written. The round robin seats the sit-out pair of an odd count at table
// 1 in every round, which so gets no card; with an extra pair its games are
// at the extra table after the others. A card holds 14 rounds: of 40 rounds
// it goes on over three frames.
TEST(pdfcards_program, writes_a_table_card_for_every_table_played_at_instead_of_guide_cards) {
    const file_case cases[] = {
        {"14 pairs", 14, 13, {"-t"}, "brt0713.pdf", {{1, 2}, {3, 4}, {5, 6}, {7}}},
        {"single file", 14, 13, {"-t", "-s"}, "brt0713.pdf", {{1, 2}, {3, 4}, {5, 6}, {7}}},
        {"extra pair", 14, 13, {"-t", "+3"}, "brt0713.pdf", {{1, 2}, {3, 4}, {5, 6}, {7, 8}}},
        {"13 pairs", 13, 13, {"-p13", "-t"}, "brt0713.pdf", {{2, 3}, {4, 5}, {6, 7}}},
        {"40 rounds",
         14,
         40,
         {"-r40", "-t"},
         "brt0740.pdf",
         {{1, 1}, {1, 2}, {2, 2}, {3, 3}, {3, 4}, {4, 4}, {5, 5}, {5, 6}, {6, 6}, {7, 7}, {7}}},
    };
    for (const file_case& c : cases) {
        SCOPED_TRACE(c.row);
        pdf_run run(c.pairs, c.rounds, 7, c.arguments);
        pdf_run guide(c.pairs, c.rounds, 7, {c.arguments.begin(), c.arguments.end() - 1});
        EXPECT_EQ(run.result.status, 0);
        EXPECT_EQ(run.result.err, "");
        EXPECT_EQ(run.result.out, guide.result.out);
        ASSERT_EQ(names_of(run.files), std::vector<std::string>{c.name});
        const std::string& pdf = run.files[c.name];
        EXPECT_NE(pdf.find("/Title (Tischkarten: "), std::string::npos);
        std::vector<std::string> pages = page_contents(pdf);
        ASSERT_EQ(pages.size(), c.pages.size());
        for (std::size_t k = 0; k < pages.size(); ++k) {
            SCOPED_TRACE("page " + std::to_string(k + 1));
            EXPECT_EQ(tables_of(pages[k]), c.pages[k]);
            EXPECT_NE(pages[k].find("(Tischkarte) Tj"), std::string::npos);
        }
        expect_qpdf_accepts(run.work, c.name);
    }
}

// With "-z" the travellers go to brz....pdf and the set-up to brs....pdf,
// each titled with its name, whatever "-s" says, and no guide card is
// written; with "-a3" the same games carry three boards each, so half as many
// travellers again, two to a page. The sweep's movement of 14 pairs in 13
// rounds plays every one of its 7 board sets: of 2 boards, 14 travellers on
// 7 pages; of 3 boards, 21 on 11 pages. The set-up takes one page.
TEST(pdfcards_program, writes_the_travellers_and_the_set_up_instead_of_guide_cards) {
    const struct {
        std::vector<std::string> arguments;
        int traveller_pages;
    } cases[] = {{{"-z"}, 7}, {{"-z", "-s"}, 7}, {{"-z", "-a3"}, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        pdf_run run(14, 13, 7, c.arguments);
        EXPECT_EQ(run.result.status, 0);
        EXPECT_EQ(run.result.err, "");
        ASSERT_EQ(names_of(run.files), (std::vector<std::string>{"brs0713.pdf", "brz0713.pdf"}));
        // Titled with the movement as the guide cards are: 14 pairs at 7
        // tables in 13 rounds of the 7 sets of the run's movement file, the
        // a with diaeresis escaped.
        const std::string movement =
            ": 14 Paare, 7 Tische, 13 Runden, 7 Boards\\344tze, aus brip0713.tue)";
        for (const auto& [name, title] : {std::pair<const char*, const char*>{"brs0713.pdf", "Aufbau"},
                                          {"brz0713.pdf", "Laufzettel"}}) {
            EXPECT_NE(run.files[name].find("/Title (" + std::string(title) + movement),
                      std::string::npos)
                << name;
            expect_qpdf_accepts(run.work, name);
        }
        EXPECT_EQ(page_contents(run.files["brz0713.pdf"]).size(),
                  static_cast<std::size_t>(c.traveller_pages));
        EXPECT_EQ(page_contents(run.files["brs0713.pdf"]).size(), 1u);
    }
}

TEST(pdfcards_program, writes_the_same_bytes_with_and_without_the_single_file_switch) {
    pdf_run pages(14, 13, 7, {});
    pdf_run single(14, 13, 7, {"-s"});
    ASSERT_EQ(pages.files.count("bri0713.pdf"), 1u);
    EXPECT_TRUE(pages.files == single.files);
}

TEST(pdfcards_program, prints_the_report_of_pscards_under_its_own_name) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, std::vector<std::string>{"+3", "-s"}}) {
        pdf_run pdf(14, 13, 7, arguments);
        scratch_directory work;
        sweep_case c = {"run", 14, 13, 7, {}};
        write_file(work.file(sweep_input_name(c)), sweep_movement_file(c));
        program_result postscript = run_program(pscards_path(), arguments, work.path());
        ASSERT_EQ(postscript.status, 0);
        ASSERT_TRUE(postscript.out.starts_with("pscards: "));
        EXPECT_EQ(pdf.result.out, "pdfcards: " + postscript.out.substr(9));
        EXPECT_TRUE(pdf.result.out.ends_with("\nDirector = 14\n"));
    }
}

struct failure_case {
    const char* row;
    std::vector<std::string> arguments;
    bool blocked;  // a directory named bri0713.pdf stands in the way
    std::optional<long> file_size_limit;
};

TEST(pdfcards_program, stops_with_status_1_and_leaves_no_part_of_a_file_it_cannot_write) {
    const failure_case cases[] = {
        {"the name is a directory", {}, true, {}},
        {"the name is a directory, single file", {"-s"}, true, {}},
        {"the disk fills on page 1", {}, false, 20000},
        {"the disk fills on page 2", {}, false, 45000},
    };
    pdf_run clean(14, 13, 7, {});
    ASSERT_EQ(clean.result.status, 0);
    ASSERT_GT(clean.files["bri0713.pdf"].size(), 45000u);
    for (const failure_case& c : cases) {
        SCOPED_TRACE(c.row);
        scratch_directory work;
        sweep_case movement = {"run", 14, 13, 7, {}};
        write_file(work.file("brip0713.tue"), sweep_movement_file(movement));
        if (c.blocked) {
            ASSERT_TRUE(std::filesystem::create_directory(work.file("bri0713.pdf")));
        }
        run_options options;
        options.file_size_limit = c.file_size_limit;
        program_result result = run_program(pdfcards_path(), c.arguments, work.path(), options);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "Unable to write to file 'bri0713.pdf'\n");
        // The report was printed in full before the file was opened.
        EXPECT_EQ(result.out, clean.result.out);
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(work.path())) {
            left.push_back(entry.path().filename().string());
        }
        std::sort(left.begin(), left.end());
        std::vector<std::string> expected = {"brip0713.tue"};
        if (c.blocked) {
            expected.insert(expected.begin(), "bri0713.pdf");
        }
        EXPECT_EQ(left, expected);
    }
}

TEST(pdfcards_program, keeps_an_earlier_file_whole_when_the_new_one_fails) {
    scratch_directory work;
    sweep_case movement = {"run", 14, 13, 7, {}};
    write_file(work.file("brip0713.tue"), sweep_movement_file(movement));
    const std::string earlier = "an earlier file, to be kept byte for byte\n";
    write_file(work.file("bri0713.pdf"), earlier);
    run_options options;
    options.file_size_limit = 20000;
    program_result result = run_program(pdfcards_path(), {}, work.path(), options);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(read_file(work.file("bri0713.pdf")), earlier);
}

}  // namespace
