// The built pscards run from its command line to its card files, on
// movement files written record by record: which files it writes, what
// order the cards stand in, how pages end, and what page 1 holds when page 2
// cannot be written. The card files that cannot be written are in the fault
// table, tests/e2e/fault_table_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "expected_prolog.h"
#include "movement_records.h"
#include "postscript_reading.h"
#include "program_run.h"

namespace {

// The translations of the nine places of a page, in reading order.
const char* const place_translations[] = {
    "3.79 178.82 translate", "68.20 178.82 translate", "132.61 178.82 translate",
    "3.79 92.58 translate",  "68.20 92.58 translate",  "132.61 92.58 translate",
    "3.79 6.34 translate",   "68.20 6.34 translate",   "132.61 6.34 translate",
};

// The lines that set the scale and line width again after a "showpage" that
// ends a page of the single file: showpage resets them.
const std::vector<std::string> page_setup = {"2.8346 2.8346 scale", "0.2 setlinewidth"};

// What the pages of a file hold, one word a piece: "p at <translate>" for a
// card of pair p, or "showpage".
std::vector<std::string> page_outline(const std::string& pages) {
    std::vector<std::string> outline;
    for (const std::string& piece : pieces_of(pages)) {
        std::vector<std::string> card = lines_of(piece);
        if (piece == "showpage" || piece == page_setup[0] || piece == page_setup[1]) {
            outline.push_back(piece);
        } else if (card.size() > 18 && card[0] == "gsave" && card.back() == "grestore") {
            outline.push_back(card[18] + " at " + card[1]);
        } else {
            outline.push_back("not a card: " + piece.substr(0, 80));
        }
    }
    return outline;
}

// The outline of pairs first to last, placed from the top left of a page.
std::vector<std::string> cards_at_their_places(int first, int last) {
    std::vector<std::string> outline;
    for (int p = first; p <= last; ++p) {
        char card[64];
        std::snprintf(card, sizeof card, "(%d) show at %s", p, place_translations[(p - 1) % 9]);
        outline.push_back(card);
    }
    return outline;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> page_end = {"showpage"};

std::string movement_name(int tables, int rounds) {
    char name[32];
    std::snprintf(name, sizeof name, "brip%02d%02d.tue", tables, rounds);
    return name;
}

// A run of pscards on a round robin of pairs over rounds, read from the
// default name.
struct card_run {
    scratch_directory work;
    program_result result;
    std::map<std::string, std::string> files;  // the card files, without the movement

    card_run(int pairs, int rounds, const std::vector<std::string>& arguments,
             const run_options& options = {}) {
        std::string input = movement_name((pairs + 1) / 2, rounds);
        write_file(work.file(input), round_robin_sets_by_table(pairs, rounds));
        result = run_program(pscards_path(), arguments, work.path(), options);
        files = directory_files(work.path());
        files.erase(input);
    }
};

// The names of a map's files.
std::vector<std::string> names_of(const std::map<std::string, std::string>& files) {
    std::vector<std::string> names;
    for (const auto& [name, content] : files) {
        names.push_back(name);
    }
    return names;
}

struct layout_case {
    const char* row;
    int pairs;
    int rounds;
    std::vector<std::string> arguments;
    std::map<std::string, std::vector<std::string>> outlines;  // by file name
};

TEST(pscards_program, lays_the_cards_out_nine_to_a_page_in_the_right_files) {
    const std::vector<std::string> page_1 = cards_at_their_places(1, 9) + page_end;
    const std::vector<std::string> page_2_of_14 = cards_at_their_places(10, 14) + page_end;
    const std::map<std::string, std::vector<std::string>> a_and_b = {{"bri0713a.ps", page_1},
                                                                     {"bri0713b.ps", page_2_of_14}};
    const std::map<std::string, std::vector<std::string>> n_and_o = {{"bri0713n.ps", page_1},
                                                                     {"bri0713o.ps", page_2_of_14}};
    const std::map<std::string, std::vector<std::string>> single = {
        {"brip0713.ps", page_1 + page_setup + page_2_of_14}};
    const layout_case cases[] = {
        {"default", 14, 13, {}, a_and_b},
        {"extra pair", 14, 13, {"+3"}, n_and_o},
        {"extra pair 0 is none", 14, 13, {"+3", "+0"}, a_and_b},
        {"single file", 14, 13, {"-s"}, single},
        {"single file with extra pair", 14, 13, {"+3", "-s"}, single},
        {"9 pairs and their sit-out pair", 9, 9, {"-p9"}, {{"bri0509a.ps", page_1}}},
        {"10 pairs",
         10,
         9,
         {"-p10"},
         {{"bri0509a.ps", page_1}, {"bri0509b.ps", cards_at_their_places(10, 10) + page_end}}},
        {"2 pairs", 2, 1, {"-p2"}, {{"bri0101a.ps", cards_at_their_places(1, 2) + page_end}}},
        {"15 rounds in one file",
         14,
         15,
         {"-r15", "-s"},
         {{"brip0715.ps", page_1 + page_setup + page_2_of_14}}},
    };
    for (const layout_case& c : cases) {
        SCOPED_TRACE(c.row);
        card_run run(c.pairs, c.rounds, c.arguments);
        EXPECT_EQ(run.result.status, 0);
        EXPECT_EQ(run.result.err, "");
        std::vector<std::string> expected_names;
        for (const auto& [name, outline] : c.outlines) {
            expected_names.push_back(name);
        }
        ASSERT_EQ(names_of(run.files), expected_names);
        for (const auto& [name, outline] : c.outlines) {
            SCOPED_TRACE(name);
            const std::string& content = run.files[name];
            char title[32];
            std::snprintf(title, sizeof title, "bri%02d%02d", (c.pairs + 1) / 2, c.rounds);
            std::string prolog = expected_prolog(title, (c.pairs + 8) / 9);
            ASSERT_TRUE(content.starts_with(prolog));
            EXPECT_EQ(page_outline(content.substr(prolog.size())), outline);
            EXPECT_TRUE(content.ends_with("grestore\nshowpage\n"));
        }
    }
}

// The cards of a run, by pair number.
std::map<int, std::string> cards_by_pair(const std::map<std::string, std::string>& files) {
    std::map<int, std::string> cards;
    for (const auto& [name, content] : files) {
        std::size_t first_card = content.find("\ngsave\n");
        if (first_card == std::string::npos) {
            ADD_FAILURE() << name << " holds no card";
            continue;
        }
        for (const std::string& piece : pieces_of(content.substr(first_card + 1))) {
            std::vector<std::string> card = lines_of(piece);
            if (card.size() > 18 && card[18].starts_with("(")) {
                cards[std::stoi(card[18].substr(1))] = piece;
            }
        }
    }
    return cards;
}

bool holds(const std::string& card, const std::string& text) {
    return card.find(text) != std::string::npos;
}

TEST(pscards_program, prints_the_report_and_marks_the_director_and_its_last_opponent) {
    card_run run(14, 13, {});
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.result.err, "");
    EXPECT_TRUE(run.result.out.starts_with("pscards: 14 pairs with 13 rounds\n\nP.    01    02"));
    // Pair 14 stays at table 1, so it is the Director; it meets pair 13 last.
    // Every other pair comes to table 1 once.
    EXPECT_TRUE(run.result.out.ends_with("\n\nDirector = 14\n"));
    std::map<int, std::string> cards = cards_by_pair(run.files);
    ASSERT_EQ(cards.size(), 14u);
    for (const auto& [p, card] : cards) {
        SCOPED_TRACE(p);
        EXPECT_EQ(holds(card, "\n44.43 82.43  moveto\nklisofont\n(\\247) show \n"), p == 14);
        EXPECT_EQ(holds(card, "\n44.09 79.90  moveto\nnormbfont\n(*) show \n"), p == 13);
        EXPECT_FALSE(holds(card, "(S) show"));
        EXPECT_FALSE(holds(card, "(+) show"));
        EXPECT_TRUE(holds(card, "\n53.39 80.21  moveto\nnormbfont\n(7) show \n"));
        // Seven board sets: the three-board column is filled.
        for (const std::vector<row_item>& row : round_rows_of(card)) {
            EXPECT_EQ(row.size(), 10u);
        }
    }
}

TEST(pscards_program, seats_the_extra_pair_and_its_opponents_at_the_extra_table) {
    card_run run(14, 13, {"+3"});
    ASSERT_EQ(run.result.status, 0);
    std::map<int, std::string> cards = cards_by_pair(run.files);
    ASSERT_EQ(cards.size(), 14u);
    for (const auto& [p, card] : cards) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(holds(card, "\n52.35 80.21  moveto\nnormbfont\n(7+) show \n"));
        EXPECT_EQ(holds(card, "\n43.74 81.80  moveto\n"), p == 3);
        // Pair 3 is at table 8 in all 13 rounds; every other pair meets it
        // once, and tables 1 to 7 have no 8.
        int at_table_8 = 0;
        std::vector<std::vector<row_item>> rows = round_rows_of(card);
        EXPECT_EQ(rows.size(), 13u);
        for (const std::vector<row_item>& row : rows) {
            at_table_8 += row[1].shown == "(8) show";
        }
        EXPECT_EQ(at_table_8, p == 3 ? 13 : 1);
    }
}

TEST(pscards_program, divides_every_card_of_15_rounds_into_15_bands) {
    card_run run(14, 15, {"-r15"});
    ASSERT_EQ(run.result.status, 0);
    ASSERT_EQ(names_of(run.files), (std::vector<std::string>{"bri0715a.ps", "bri0715b.ps"}));
    for (const std::string& card : pieces_of(run.files["bri0715a.ps"])) {
        if (card == "showpage") {
            continue;
        }
        std::vector<std::vector<row_item>> rows = round_rows_of(card);
        ASSERT_EQ(rows.size(), 15u);
        EXPECT_EQ(rows.front().front().y, "64.39");
        EXPECT_EQ(rows.back().front().y, "0.77");
        // Fourteen rules between the bands, the first at 215 / 15.
        std::size_t rules = 0;
        std::vector<std::string> text = lines_of(card);
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            rules += text[i].starts_with("0 ") && text[i + 1] == "63.38 0 rlineto";
        }
        EXPECT_EQ(rules, 14u);
        EXPECT_NE(card.find("\n0 4.54  moveto\n"), std::string::npos);
    }
}

// 254 pairs make 29 pages: more than one letter holds, so every page's tag
// has two, aa to az for pages 1 to 26 and ba, bb, bc for pages 27 to 29.
TEST(pscards_program, names_every_page_with_two_letters_past_26_pages) {
    card_run run(254, 3, {"-p254", "-r3"});
    ASSERT_EQ(run.result.status, 0);
    EXPECT_EQ(run.result.err, "");
    std::vector<std::string> expected;
    for (char tag = 'a'; tag <= 'z'; ++tag) {
        expected.push_back(std::string("bri12703a") + tag + ".ps");
    }
    expected.insert(expected.end(), {"bri12703ba.ps", "bri12703bb.ps", "bri12703bc.ps"});
    ASSERT_EQ(names_of(run.files), expected);
    for (const auto& [name, content] : run.files) {
        SCOPED_TRACE(name);
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789."),
                  std::string::npos);
        // The title names the run, without a page's tag.
        EXPECT_TRUE(content.starts_with(expected_prolog("bri12703", 29)));
    }
    std::string last = run.files["bri12703bc.ps"];
    EXPECT_EQ(page_outline(last.substr(expected_prolog("bri12703", 29).size())),
              (std::vector<std::string>{"(253) show at 3.79 178.82 translate",
                                        "(254) show at 68.20 178.82 translate", "showpage"}));
    std::string page_26 = run.files["bri12703az.ps"];
    EXPECT_NE(page_26.find("\n(226) show\n"), std::string::npos);
}

// The names in the order ls and a shell's * give them are the pages in
// order: page k, the k-th name, holds pairs 9k - 8 to 9k.
TEST(pscards_program, sorts_its_page_files_in_page_order_past_26_pages) {
    for (const std::vector<std::string>& switches :
         {std::vector<std::string>{"-p254", "-r1"},
          std::vector<std::string>{"-p254", "-r1", "+1"}}) {
        SCOPED_TRACE(switches.back());
        card_run run(254, 1, switches);
        ASSERT_EQ(run.result.status, 0);
        std::vector<std::string> names = names_of(run.files);
        ASSERT_EQ(names.size(), 29u);
        for (int k = 1; k <= 29; ++k) {
            SCOPED_TRACE(names[k - 1]);
            const std::string& page = run.files[names[k - 1]];
            std::vector<std::string> outline =
                page_outline(page.substr(expected_prolog("bri12701", 29).size()));
            EXPECT_EQ(outline, cards_at_their_places(9 * k - 8, std::min(9 * k, 254)) + page_end);
        }
    }
}

// With an extra-table pair the tags start at n: n to z hold 13 pages, so
// 29 pages take two letters each, an to az for pages 1 to 13, then ba to bp.
TEST(pscards_program, with_an_extra_pair_names_pages_from_n_and_past_13_pages_with_two_letters) {
    card_run run(254, 1, {"-p254", "-r1", "+1"});
    ASSERT_EQ(run.result.status, 0);
    std::vector<std::string> names = names_of(run.files);
    ASSERT_EQ(names.size(), 29u);
    EXPECT_EQ(names.front(), "bri12701an.ps");
    EXPECT_EQ(names.back(), "bri12701bp.ps");
    EXPECT_EQ(run.files.count("bri12701az.ps"), 1u);
    EXPECT_EQ(run.files.count("bri12701ba.ps"), 1u);
    EXPECT_EQ(run.files.count("bri12701n.ps"), 0u);
    EXPECT_EQ(run.files.count("bri12701bq.ps"), 0u);
    EXPECT_EQ(run.files.count("bri12701am.ps"), 0u);
    EXPECT_NE(run.files["bri12701bp.ps"].find("\n(253) show\n"), std::string::npos);
}

// Up to 26 pages the tags keep one letter: 234 pairs make 26 pages, a to z,
// and 117 pairs with an extra-table pair 13 pages, n to z.
TEST(pscards_program, keeps_one_letter_up_to_26_pages) {
    card_run run(234, 1, {"-p234", "-r1"});
    ASSERT_EQ(run.result.status, 0);
    std::vector<std::string> expected;
    for (char tag = 'a'; tag <= 'z'; ++tag) {
        expected.push_back(std::string("bri11701") + tag + ".ps");
    }
    EXPECT_EQ(names_of(run.files), expected);

    card_run extra(117, 1, {"-p117", "-r1", "+1"});
    ASSERT_EQ(extra.result.status, 0);
    expected.clear();
    for (char tag = 'n'; tag <= 'z'; ++tag) {
        expected.push_back(std::string("bri5901") + tag + ".ps");
    }
    EXPECT_EQ(names_of(extra.files), expected);
}

// The PostScript that shows the number n: "(n) show". Built by appending,
// which g++ 12 at -O3 does not mistake for an overlapping copy.
std::string shown_number(int n) {
    std::string text = "(";
    text += std::to_string(n);
    text += ") show";
    return text;
}

// The outline of the table cards of tables from the top left of a page,
// each taking parts places one after the other.
std::vector<std::string> tables_at_their_places(const std::vector<int>& tables, int parts = 1) {
    std::vector<std::string> outline;
    int place = 0;
    for (int table : tables) {
        for (int part = 1; part <= parts; ++part, ++place) {
            outline.push_back(shown_number(table) + " at " + place_translations[place % 9]);
            if (place % 9 == 8) {
                outline.push_back("showpage");
            }
        }
    }
    if (place % 9 != 0) {
        outline.push_back("showpage");
    }
    return outline;
}

// The outline of a file's pages, without the scale and line width that
// start a later page of the single file.
std::vector<std::string> pages_of_cards(const std::string& content, const std::string& prolog) {
    std::vector<std::string> outline = page_outline(content.substr(prolog.size()));
    std::erase_if(outline, [](const std::string& piece) {
        return piece == page_setup[0] || piece == page_setup[1];
    });
    return outline;
}

struct table_layout_case {
    const char* row;
    int pairs;
    int rounds;
    std::vector<std::string> arguments;
    const char* title;  // of the prolog
    int pages;
    std::vector<std::string> files;
    std::vector<int> tables;  // the cards, in page order
    int parts;
};

std::vector<int> tables_from_1_to(int last) {
    std::vector<int> tables;
    for (int t = 1; t <= last; ++t) {
        tables.push_back(t);
    }
    return tables;
}

// With "-t" the table cards stand where the guide cards would, one a table
// played at, and no guide card is written. The round robin seats the
// sit-out pair of an odd count at table 1 in every round, which so gets no
// card; with an extra pair its games are at the extra table after the
// others.
TEST(pscards_program, writes_a_table_card_for_every_table_played_at_instead_of_guide_cards) {
    const table_layout_case cases[] = {
        {"14 pairs", 14, 13, {"-t"}, "brt0713", 1, {"brt0713a.ps"}, tables_from_1_to(7), 1},
        {"single file",
         14,
         13,
         {"-t", "-s"},
         "brt0713",
         1,
         {"brtp0713.ps"},
         tables_from_1_to(7),
         1},
        {"extra pair", 14, 13, {"-t", "+3"}, "brt0713", 1, {"brt0713n.ps"}, tables_from_1_to(8), 1},
        {"13 pairs", 13, 13, {"-p13", "-t"}, "brt0713", 1, {"brt0713a.ps"}, {2, 3, 4, 5, 6, 7}, 1},
        {"40 rounds",
         14,
         40,
         {"-r40", "-t"},
         "brt0740",
         2,
         {"brt0740a.ps", "brt0740b.ps"},
         tables_from_1_to(7),
         2},
        {"40 rounds, one file",
         14,
         40,
         {"-r40", "-t", "-s"},
         "brt0740",
         2,
         {"brtp0740.ps"},
         tables_from_1_to(7),
         2},
        {"20 tables",
         40,
         13,
         {"-p40", "-r13", "-t"},
         "brt2013",
         3,
         {"brt2013a.ps", "brt2013b.ps", "brt2013c.ps"},
         tables_from_1_to(20),
         1},
    };
    for (const table_layout_case& c : cases) {
        SCOPED_TRACE(c.row);
        card_run run(c.pairs, c.rounds, c.arguments);
        EXPECT_EQ(run.result.status, 0);
        EXPECT_EQ(run.result.err, "");
        ASSERT_EQ(names_of(run.files), c.files);
        std::string prolog = expected_prolog(c.title, c.pages);
        std::vector<std::string> outline;
        for (const std::string& name : c.files) {
            SCOPED_TRACE(name);
            const std::string& content = run.files[name];
            ASSERT_TRUE(content.starts_with(prolog));
            EXPECT_TRUE(content.ends_with("grestore\nshowpage\n"));
            std::vector<std::string> pages = pages_of_cards(content, prolog);
            outline.insert(outline.end(), pages.begin(), pages.end());
        }
        EXPECT_EQ(outline, tables_at_their_places(c.tables, c.parts));
    }
}

// The cards of a run, by table number, each with its rows.
std::map<int, std::vector<std::vector<row_item>>> table_rows(
    const std::map<std::string, std::string>& files) {
    std::map<int, std::vector<std::vector<row_item>>> tables;
    for (const auto& [name, content] : files) {
        for (const std::string& piece : pieces_of(content.substr(content.find("\ngsave\n") + 1))) {
            std::vector<std::string> card = lines_of(piece);
            if (card.size() > 18 && card[13] == "(Tischkarte) show") {
                tables[std::stoi(card[18].substr(1))] = round_rows_of(piece);
            }
        }
    }
    return tables;
}

// The round robin's table t plays board set t in every round (pair 14
// North-South against pair r at table 1), so the boards of every round but
// the first come from the same table, and those of every round but the last
// go on to it.
TEST(pscards_program, shows_the_pairs_the_boards_and_where_they_go_round_by_round) {
    card_run run(14, 13, {"-t"});
    ASSERT_EQ(run.result.status, 0);
    std::map<int, std::vector<std::vector<row_item>>> tables = table_rows(run.files);
    ASSERT_EQ(tables.size(), 7u);
    for (const auto& [t, rows] : tables) {
        SCOPED_TRACE(t);
        ASSERT_EQ(rows.size(), 13u);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Round, NS, OW, the two ranges of three texts each, the table
            // before but in the first round and the next table but in the
            // last.
            const bool first = r == 0;
            const bool last = r + 1 == rows.size();
            ASSERT_EQ(rows[r].size(), 9u + !first + !last);
            EXPECT_EQ(rows[r][0].shown, shown_number(static_cast<int>(r + 1)));
            EXPECT_EQ(rows[r][4].shown, shown_number(2 * t - 1));
            EXPECT_EQ(rows[r][7].shown, shown_number(3 * t - 2));
            if (!first) {
                EXPECT_EQ(rows[r][9].shown, shown_number(t));
            }
            if (!last) {
                EXPECT_EQ(rows[r][first ? 9 : 10].shown, shown_number(t));
            }
        }
    }
    // Table 1: pair 14 North-South against pair r in round r.
    EXPECT_EQ(tables[1][4][1].shown, "(14) show");
    EXPECT_EQ(tables[1][4][2].shown, "(5) show");
}

// "-t" changes what is written, not what is printed: the count line, the
// report and the Director line stay as they are, also with the other
// switches.
TEST(pscards_program, prints_the_same_with_table_cards) {
    for (const std::vector<std::string>& switches :
         {std::vector<std::string>{}, {"-s"}, {"+3"}, {"-p13"}}) {
        std::vector<std::string> with_tables = switches;
        with_tables.push_back("-t");
        int pairs = switches == std::vector<std::string>{"-p13"} ? 13 : 14;
        card_run guide(pairs, 13, switches);
        card_run table(pairs, 13, with_tables);
        EXPECT_EQ(table.result.status, 0);
        EXPECT_EQ(table.result.out, guide.result.out);
        EXPECT_EQ(table.result.err, "");
        for (const auto& [name, content] : table.files) {
            EXPECT_TRUE(name.starts_with("brt")) << name;
        }
    }
}

TEST(pscards_program, leaves_earlier_pages_whole_when_a_later_one_fails) {
    scratch_directory work;
    write_file(work.file("brip0713.tue"), round_robin_sets_by_table(14, 13));
    ASSERT_TRUE(std::filesystem::create_directory(work.file("bri0713b.ps")));
    program_result result = run_program(pscards_path(), {}, work.path());
    ASSERT_EQ(result.status, 1);
    std::string page_1 = read_file(work.file("bri0713a.ps"));
    std::string prolog = expected_prolog("bri0713", 2);
    ASSERT_TRUE(page_1.starts_with(prolog));
    EXPECT_EQ(page_outline(page_1.substr(prolog.size())), cards_at_their_places(1, 9) + page_end);
}

}  // namespace
