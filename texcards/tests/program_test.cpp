// texcards from the command line to its LaTeX files: which files a run
// writes, their preamble, the page pictures with the card origins and the
// page breaks of single-file mode. The files that cannot be opened or written
// are in the fault table, tests/e2e/fault_table_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "card_movements.h"
#include "latex_lines.h"
#include "program_run.h"

namespace {

const std::string card_head = "\\makebox(0,0)[bl]{\\begin{picture}(63.38,87.92)";

// A file's lines with every card block, from its \put line to its closing
// "\end{picture}}}", shrunk to one line "card <pair> at <put line>, <n>
// rounds", the pair taken from its pair number and n counted from its rows.
std::vector<std::string> skeleton(const std::string& text) {
    std::vector<std::string> lines = split_lines(text);
    std::vector<std::string> shrunk;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i + 1 >= lines.size() || lines[i + 1] != card_head) {
            shrunk.push_back(lines[i]);
            continue;
        }
        std::string origin = lines[i];
        std::string pair = "?";
        int rounds = 0;
        for (i += 2; i < lines.size() && lines[i] != "\\end{picture}}}"; ++i) {
            // A pair number of three digits is set in \gross.
            for (const char* font : {"\\riesig ", "\\gross "}) {
                const std::string number =
                    std::string("\\put(44.09,82.04){\\makebox(0,0)[r]{{") + font;
                if (lines[i].compare(0, number.size(), number) == 0) {
                    pair = lines[i].substr(number.size(), lines[i].size() - number.size() - 3);
                }
            }
            // The round ends at 21 on a guide card, at 19 on a table card.
            rounds += lines[i].compare(0, 10, "\\put(7.23,") == 0 ||
                      lines[i].compare(0, 10, "\\put(6.54,") == 0;
        }
        shrunk.push_back("card " + pair + " at " + origin + ", " + std::to_string(rounds) +
                         " rounds");
    }
    return shrunk;
}

// The preamble of a run without "-e" and "-2488", blanks counted out.
std::vector<std::string> plain_preamble() {
    auto blanks = [](int n) { return std::string(n, ' '); };
    return {
        "\\documentstyle{article}",
        "\\pagestyle{empty}",
        "\\headheight" + blanks(9) + "0pt",
        "\\headsep" + blanks(12) + "0pt",
        "\\parindent" + blanks(10) + "0em",
        "\\textwidth" + blanks(8) + "209mm",
        "\\textheight" + blanks(7) + "295mm",
        "\\topmargin" + blanks(7) + "-20.4mm",
        "\\oddsidemargin" + blanks(3) + "-22.4mm",
        "\\newcommand{\\0}{\\hphantom{0}}",
        "\\newfont{\\riesig}{cmssbx10 scaled 3583}",
        "\\newfont{\\lfett}{cmssbx10 scaled 1200}",
        "\\newfont{\\fett}{cmssbx10 scaled 1000}",
        "\\setlength{\\unitlength}{1mm}",
        "\\begin{document}",
    };
}

const std::string page_picture = "\\begin{picture}(195.29,271.62)";

// The nine card origins of a page, row by row from the top.
const char* const origins[9] = {
    "\\put(1.03,184.35){", "\\put(65.44,184.35){", "\\put(129.85,184.35){",
    "\\put(1.03,95.44){",  "\\put(65.44,95.44){",  "\\put(129.85,95.44){",
    "\\put(1.03,6.54){",   "\\put(65.44,6.54){",   "\\put(129.85,6.54){",
};

// One page picture holding the cards of pairs first to last, the first at the
// top left.
std::vector<std::string> page_of(int first, int last, int rounds) {
    std::vector<std::string> page = {page_picture};
    for (int p = first; p <= last; ++p) {
        page.push_back("card " + std::to_string(p) + " at " + origins[p - first] + ", " +
                       std::to_string(rounds) + " rounds");
    }
    page.push_back("\\end{picture}");
    return page;
}

std::vector<std::string> joined(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const std::vector<std::string>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

const std::vector<std::string> end_of_document = {"\\end{document}"};
const std::vector<std::string> page_break = {"\\newpage"};

struct file_run {
    program_result result;
    std::map<std::string, std::string> files;  // the .tex files by name
};

// Runs texcards with the arguments next to the movement file, and keeps the
// LaTeX files it wrote.
file_run run_texcards(const std::vector<std::string>& arguments, const std::string& input_name,
                      const std::string& input) {
    scratch_directory work;
    write_file(work.file(input_name), input);
    file_run run;
    run.result = run_program(texcards_path(), arguments, work.path());
    for (const auto& [name, content] : directory_files(work.path())) {
        if (name != input_name) {
            run.files[name] = content;
        }
    }
    return run;
}

std::set<std::string> names(const std::map<std::string, std::string>& files) {
    std::set<std::string> found;
    for (const auto& file : files) {
        found.insert(file.first);
    }
    return found;
}

const std::string round_robin_14 = round_robin_sets_by_round(14);

TEST(texcards_program, writes_a_file_for_each_page_of_a_default_run) {
    file_run run = run_texcards({}, "brip0713.tue", round_robin_14);
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.result.err, "");
    EXPECT_EQ(run.result.out.substr(0, 34), "texcards: 14 pairs with 13 rounds\n");
    EXPECT_TRUE(run.result.out.ends_with("\n\nDirector = 14\n"));
    ASSERT_EQ(names(run.files), (std::set<std::string>{"bri0713a.tex", "bri0713b.tex"}));

    const std::vector<std::string> page_a = {
        page_picture,
        "card 1 at \\put(1.03,184.35){, 13 rounds",
        "card 2 at \\put(65.44,184.35){, 13 rounds",
        "card 3 at \\put(129.85,184.35){, 13 rounds",
        "card 4 at \\put(1.03,95.44){, 13 rounds",
        "card 5 at \\put(65.44,95.44){, 13 rounds",
        "card 6 at \\put(129.85,95.44){, 13 rounds",
        "card 7 at \\put(1.03,6.54){, 13 rounds",
        "card 8 at \\put(65.44,6.54){, 13 rounds",
        "card 9 at \\put(129.85,6.54){, 13 rounds",
        "\\end{picture}",
    };
    const std::vector<std::string> page_b = {
        page_picture,
        "card 10 at \\put(1.03,184.35){, 13 rounds",
        "card 11 at \\put(65.44,184.35){, 13 rounds",
        "card 12 at \\put(129.85,184.35){, 13 rounds",
        "card 13 at \\put(1.03,95.44){, 13 rounds",
        "card 14 at \\put(65.44,95.44){, 13 rounds",
        "\\end{picture}",
    };
    EXPECT_EQ(skeleton(run.files["bri0713a.tex"]),
              joined({plain_preamble(), page_a, end_of_document}));
    EXPECT_EQ(skeleton(run.files["bri0713b.tex"]),
              joined({plain_preamble(), page_b, end_of_document}));
}

struct layout_case {
    const char* row;
    std::vector<std::string> arguments;
    std::string input_name;
    std::string input;
    std::map<std::string, std::vector<std::string>> files;  // skeletons by name
};

// Runs the case, which must write its files with their skeletons and
// nothing on the error stream.
void expect_laid_out(const layout_case& c) {
    SCOPED_TRACE(c.row);
    file_run run = run_texcards(c.arguments, c.input_name, c.input);
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.result.err, "");
    std::map<std::string, std::vector<std::string>> written;
    for (const auto& [name, content] : run.files) {
        written[name] = skeleton(content);
    }
    EXPECT_EQ(written, c.files);
}

TEST(texcards_program, names_the_files_and_lays_out_the_pages) {
    const std::vector<std::string> preamble = plain_preamble();
    const layout_case cases[] = {
        {"an extra-table pair",
         {"+3"},
         "brip0713.tue",
         round_robin_14,
         {{"bri0713n.tex", joined({preamble, page_of(1, 9, 13), end_of_document})},
          {"bri0713o.tex", joined({preamble, page_of(10, 14, 13), end_of_document})}}},
        {"single file",
         {"-s"},
         "brip0713.tue",
         round_robin_14,
         {{"brip0713.tex", joined({preamble, page_of(1, 9, 13), page_break, page_of(10, 14, 13),
                                   end_of_document})}}},
        {"single file with an extra-table pair",
         {"+3", "-s"},
         "brip0713.tue",
         round_robin_14,
         {{"brip0713.tex", joined({preamble, page_of(1, 9, 13), page_break, page_of(10, 14, 13),
                                   end_of_document})}}},
        {"nine pairs and their sit-out pair",
         {"-p9"},
         "brip0509.tue",
         fixed_seats_movement_file(9, 9),
         {{"bri0509a.tex", joined({preamble, page_of(1, 9, 9), end_of_document})}}},
        {"ten pairs, a named input file",
         {"-p10", "ten.tue"},
         "ten.tue",
         fixed_seats_movement_file(10, 9),
         {{"bri0509a.tex", joined({preamble, page_of(1, 9, 9), end_of_document})},
          {"bri0509b.tex", joined({preamble, page_of(10, 10, 9), end_of_document})}}},
        {"fifteen rounds, single file",
         {"-p16", "-s"},
         "brip0815.tue",
         round_robin_sets_by_round(16),
         {{"brip0815.tex", joined({preamble, page_of(1, 9, 15), page_break, page_of(10, 16, 15),
                                   end_of_document})}}},
    };
    for (const layout_case& c : cases) {
        expect_laid_out(c);
    }
}

TEST(texcards_program, names_every_page_with_two_letters_past_26_pages) {
    // 254 pairs make 29 pages, more than one letter holds: aa to az, then
    // ba, bb, bc; with an extra-table pair, whose tags start at n, an to az,
    // then ba to bp.
    std::string movement = fixed_seats_movement_file(254, 1);
    std::set<std::string> plain;
    std::set<std::string> extra;
    for (char tag = 'a'; tag <= 'z'; ++tag) {
        plain.insert(std::string("bri12701a") + tag + ".tex");
    }
    for (const char* tag : {"ba", "bb", "bc"}) {
        plain.insert(std::string("bri12701") + tag + ".tex");
    }
    for (char tag = 'n'; tag <= 'z'; ++tag) {
        extra.insert(std::string("bri12701a") + tag + ".tex");
    }
    for (char tag = 'a'; tag <= 'p'; ++tag) {
        extra.insert(std::string("bri12701b") + tag + ".tex");
    }
    ASSERT_EQ(plain.size(), 29u);
    ASSERT_EQ(extra.size(), 29u);

    // Three-digit tables and pairs take the smaller faces that the preamble
    // then defines before it ends.
    std::vector<std::string> preamble = plain_preamble();
    preamble.insert(preamble.end() - 2, {"\\newfont{\\klein}{cmss10 at 10.00pt}",
                                         "\\newfont{\\gross}{cmssbx10 scaled 2488}"});
    file_run run = run_texcards({"-p254", "-r1"}, "brip12701.tue", movement);
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(names(run.files), plain);
    EXPECT_EQ(skeleton(run.files["bri12701bc.tex"]),
              joined({preamble, page_of(253, 254, 1), end_of_document}));

    run = run_texcards({"-p254", "-r1", "+1"}, "brip12701.tue", movement);
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(names(run.files), extra);
    EXPECT_EQ(skeleton(run.files["bri12701bp.tex"]),
              joined({preamble, page_of(253, 254, 1), end_of_document}));
}

// The preamble of the table cards: the guide cards', and the font of the
// word for the stand, three quarters of \Large\sf's 14.4 points.
// The table cards' preamble: the stand word at 0.55 of 14.4 points, and the
// board ranges of two-digit boards, whose four digits and dash of half
// \Large\sf's size each take more than the 18 design units (of 0.98 x 25.4
// / 72.27 mm) on either side of their column's middle, but 1.5: at 14.4 x
// 16.5 / 18.37 points.
std::vector<std::string> table_card_preamble() {
    std::vector<std::string> preamble = plain_preamble();
    preamble.insert(preamble.end() - 2, "\\newfont{\\wort}{cmss10 at 7.92pt}");
    preamble.insert(preamble.end() - 2, "\\newfont{\\brett}{cmss10 at 12.94pt}");
    return preamble;
}

// One page picture holding the table cards of tables, one place each from
// the top left, a card over several places named again in each.
std::vector<std::string> table_page_of(const std::vector<int>& tables, int rounds) {
    std::vector<std::string> page = {page_picture};
    int place = 0;
    for (int t : tables) {
        page.push_back("card " + std::to_string(t) + " at " + origins[place++] + ", " +
                       std::to_string(rounds) + " rounds");
    }
    page.push_back("\\end{picture}");
    return page;
}

// The lines from the first page picture on.
std::vector<std::string> pages_only(const std::vector<std::string>& skeleton) {
    auto first = std::find(skeleton.begin(), skeleton.end(), page_picture);
    return std::vector<std::string>(first, skeleton.end());
}

// With "-t" the table cards stand where the guide cards would, one a table
// played at, and no guide card is written: at fixed seats pair 2t - 1 meets
// pair 2t at table t, and with 13 pairs pair 13 meets the sit-out pair at
// table 7 in every round, which so gets no card; an extra pair's games are
// at the extra table after the others.
TEST(texcards_program, writes_a_table_card_for_every_table_played_at_instead_of_guide_cards) {
    const std::vector<std::string> preamble = table_card_preamble();
    const layout_case cases[] = {
        {"14 pairs",
         {"-t"},
         "brip0713.tue",
         round_robin_14,
         {{"brt0713a.tex",
           joined({preamble, table_page_of({1, 2, 3, 4, 5, 6, 7}, 13), end_of_document})}}},
        {"an extra-table pair",
         {"-t", "+3"},
         "brip0713.tue",
         round_robin_14,
         {{"brt0713n.tex",
           joined({preamble, table_page_of({1, 2, 3, 4, 5, 6, 7, 8}, 13), end_of_document})}}},
        {"13 pairs",
         {"-p13", "-t"},
         "brip0713.tue",
         fixed_seats_movement_file(13, 13),
         {{"brt0713a.tex",
           joined({preamble, table_page_of({1, 2, 3, 4, 5, 6}, 13), end_of_document})}}},
        {"20 tables, single file",
         {"-p40", "-r13", "-t", "-s"},
         "brip2013.tue",
         fixed_seats_movement_file(40, 13),
         {{"brtp2013.tex",
           joined({preamble, table_page_of({1, 2, 3, 4, 5, 6, 7, 8, 9}, 13), page_break,
                   table_page_of({10, 11, 12, 13, 14, 15, 16, 17, 18}, 13), page_break,
                   table_page_of({19, 20}, 13), end_of_document})}}},
    };
    for (const layout_case& c : cases) {
        expect_laid_out(c);
    }
}

// A table card of 40 rounds goes on over two places of 20 rounds each, as a
// guide card does; its rounds and the headings read in the LaTeX.
TEST(texcards_program, continues_table_cards_of_40_rounds_and_prints_the_same_report) {
    file_run run = run_texcards({"-r40", "-t"}, "brip0740.tue", fixed_seats_movement_file(14, 40));
    EXPECT_EQ(run.result.status, 0);
    ASSERT_EQ(names(run.files), (std::set<std::string>{"brt0740a.tex", "brt0740b.tex"}));
    // Page 1: tables 1 to 4 and the first part of table 5; page 2 the rest.
    EXPECT_EQ(pages_only(skeleton(run.files["brt0740a.tex"])),
              joined({table_page_of({1, 1, 2, 2, 3, 3, 4, 4, 5}, 20), end_of_document}));
    EXPECT_EQ(pages_only(skeleton(run.files["brt0740b.tex"])),
              joined({table_page_of({5, 6, 6, 7, 7}, 20), end_of_document}));
    const std::string& card = run.files["brt0740a.tex"];
    EXPECT_NE(card.find("{{\\LARGE\\sf Karte 2/2}}}\n"), std::string::npos);
    EXPECT_NE(card.find("\\footnotesize\\sf VON}}\n"), std::string::npos);
    EXPECT_NE(card.find("\\footnotesize\\sf TISCH}}\n"), std::string::npos);

    file_run guide = run_texcards({"-r40"}, "brip0740.tue", fixed_seats_movement_file(14, 40));
    EXPECT_EQ(run.result.out, guide.result.out);
}

TEST(texcards_program, changes_only_the_first_preamble_line_with_e_and_line_11_with_2488) {
    const std::map<std::string, std::string> plain =
        run_texcards({"-s"}, "brip0713.tue", round_robin_14).files;
    ASSERT_EQ(names(plain), std::set<std::string>{"brip0713.tex"});
    const std::vector<std::string> plain_lines = split_lines(plain.at("brip0713.tex"));
    ASSERT_GT(plain_lines.size(), 15u);
    EXPECT_EQ(std::vector<std::string>(plain_lines.begin(), plain_lines.begin() + 15),
              plain_preamble());

    const std::string article = "\\documentclass{article}";
    const std::string font_2488 = "\\newfont{\\riesig}{cmssbx10 scaled 2488}";
    const struct {
        std::vector<std::string> arguments;
        std::map<std::size_t, std::string> changed;  // by line index
    } cases[] = {
        {{"-s", "-e"}, {{0, article}}},
        {{"-s", "-2488"}, {{10, font_2488}}},
        {{"-2488", "-s", "-e"}, {{0, article}, {10, font_2488}}},
        {{"-s", "-ex", "-24880"}, {{0, article}, {10, font_2488}}},
        {{"-s", "-248", "-X"}, {}},
    };
    for (const auto& c : cases) {
        std::string row;
        for (const std::string& argument : c.arguments) {
            row += argument + " ";
        }
        SCOPED_TRACE(row);
        file_run run = run_texcards(c.arguments, "brip0713.tue", round_robin_14);
        EXPECT_EQ(run.result.status, 0);
        ASSERT_EQ(names(run.files), std::set<std::string>{"brip0713.tex"});
        std::vector<std::string> expected = plain_lines;
        for (const auto& [index, text] : c.changed) {
            expected[index] = text;
        }
        EXPECT_EQ(split_lines(run.files["brip0713.tex"]), expected);
    }
}

}  // namespace
