// texcards' files in the hands of LaTeX: every file of several runs is
// compiled with latex and with pdflatex, must compile without an error into
// the right number of pages, and the text of the PDF must hold the card's
// words and the pair numbers. At the sizes of the sweep the PDF's pages are
// rendered and every text of every card measured. Needs latex, pdflatex,
// pdftotext and, for the sweep, Ghostscript.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "card_sweep.h"
#include "hand_written_movements.h"
#include "movement_records.h"
#include "pdf_words.h"
#include "program_run.h"
#include "rendered_layout.h"

namespace {

// The tools this test needs that are not on PATH, or an empty text.
std::string missing_tools() {
    std::string missing;
    for (const char* tool : {"latex", "pdflatex", "pdftotext"}) {
        if (!have_command(tool)) {
            missing += std::string(missing.empty() ? "" : ", ") + tool;
        }
    }
    return missing;
}

program_result run_shell(const std::string& command, const std::string& directory) {
    return run_program("/bin/sh", {"-c", command}, directory);
}

// The page count of LaTeX's "Output written on NAME (N pages, ...)" line, or
// -1 when the transcript has none.
int pages_written(const std::string& transcript) {
    std::string::size_type at = transcript.find("Output written on ");
    if (at == std::string::npos) {
        return -1;
    }
    at = transcript.find(" (", at);
    return at == std::string::npos ? -1 : std::stoi(transcript.substr(at + 2));
}

// The numbers that follow "Paar " in the order of the text.
std::vector<int> pair_numbers(const std::string& text) {
    std::vector<int> numbers;
    const std::string head = "Paar ";
    for (std::string::size_type at = text.find(head); at != std::string::npos;
         at = text.find(head, at + head.size())) {
        std::string::size_type digits = at + head.size();
        if (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
            numbers.push_back(std::stoi(text.substr(digits)));
        }
    }
    return numbers;
}

// "für Paar" as pdftotext gives it: the u with its diaeresis as one
// character, or as u followed by the combining diaeresis.
bool holds_fuer_paar(const std::string& text) {
    return text.find("f\xc3\xbcr Paar") != std::string::npos ||
           text.find("fu\xcc\x88r Paar") != std::string::npos;
}

struct tex_file {
    std::string name;  // without ".tex"
    int pages;
    std::vector<int> pairs;
};

struct latex_run {
    const char* row;
    std::vector<std::string> arguments;
    int pairs;  // of the round robin
    std::vector<tex_file> files;
};

TEST(texcards_latex, compiles_every_file_into_its_pages_with_latex_and_pdflatex) {
    std::string missing = missing_tools();
    if (!missing.empty()) {
        if (real_clients_required()) {
            FAIL() << "REQUIRE_REAL_CLIENTS=1, but these tools are missing: " << missing;
        }
        GTEST_SKIP() << "cannot compile LaTeX here, missing: " << missing;
    }

    const std::vector<int> first_nine = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const latex_run runs[] = {
        {"default", {}, 14, {{"bri0713a", 1, first_nine}, {"bri0713b", 1, {10, 11, 12, 13, 14}}}},
        {"-e", {"-e"}, 14, {{"bri0713a", 1, first_nine}, {"bri0713b", 1, {10, 11, 12, 13, 14}}}},
        {"-2488",
         {"-2488"},
         14,
         {{"bri0713a", 1, first_nine}, {"bri0713b", 1, {10, 11, 12, 13, 14}}}},
        {"-s +3",
         {"-s", "+3"},
         14,
         {{"brip0713", 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}}}},
        {"15 rounds",
         {"-p16"},
         16,
         {{"bri0815a", 1, first_nine}, {"bri0815b", 1, {10, 11, 12, 13, 14, 15, 16}}}},
    };
    for (const latex_run& run : runs) {
        SCOPED_TRACE(run.row);
        scratch_directory work;
        int tables = run.pairs / 2;
        char input[32];
        std::snprintf(input, sizeof input, "brip%02d%02d.tue", tables, run.pairs - 1);
        write_file(work.file(input), round_robin_sets_by_round(run.pairs));
        program_result cards = run_program(texcards_path(), run.arguments, work.path());
        ASSERT_EQ(cards.status, 0) << cards.err;

        for (const tex_file& file : run.files) {
            SCOPED_TRACE(file.name);
            for (const char* engine : {"latex", "pdflatex"}) {
                SCOPED_TRACE(engine);
                program_result compiled =
                    run_shell(std::string(engine) + " -interaction=nonstopmode -halt-on-error " +
                                  file.name + ".tex",
                              work.path());
                EXPECT_EQ(compiled.status, 0) << compiled.out;
                EXPECT_EQ(compiled.out.find("\n! "), std::string::npos) << compiled.out;
                EXPECT_EQ(pages_written(compiled.out), file.pages) << compiled.out;
            }

            program_result text = run_shell("pdftotext -raw " + file.name + ".pdf -", work.path());
            ASSERT_EQ(text.status, 0) << text.err;
            int cards_on_file = static_cast<int>(file.pairs.size());
            EXPECT_EQ(count_of(text.out, "\f"), file.pages);
            EXPECT_EQ(count_of(text.out, "Laufkarte"), cards_on_file);
            EXPECT_EQ(count_of(text.out, "Tische"), cards_on_file);
            EXPECT_TRUE(holds_fuer_paar(text.out)) << text.out.substr(0, 200);
            EXPECT_EQ(pair_numbers(text.out), file.pairs);
        }
    }
}

// The rows of a Mitchell movement's cards as pdftotext gives them, worked
// out from its rule: North-South pair t stays at table t and meets East-West
// pair 8 + (t - r) mod 7 in round r, with board set 1 + (t + r - 2) mod 7;
// East-West pair e is at table 1 + (e - 9 + r) mod 7. Each row: the round,
// the table, NS or OW, the opponent, the two-board and the three-board range.
// With 13 pairs, pair 14 is the sit-out: the row of the round a North-South
// pair meets it is the round and "Pause".
std::vector<std::string> mitchell_card_rows(int p, int pairs) {
    const std::string dash = "\xe2\x80\x93";
    std::vector<std::string> rows;
    for (int r = 1; r <= 7; ++r) {
        int t = p <= 7 ? p : 1 + (p - 9 + r + 7) % 7;
        int east = 8 + (t - r + 7) % 7;
        int set = 1 + (t + r - 2) % 7;
        if (p <= 7 && east > pairs) {
            rows.push_back(std::to_string(r) + " Pause");
            continue;
        }
        rows.push_back(std::to_string(r) + " " + std::to_string(t) + (p <= 7 ? " NS " : " OW ") +
                       std::to_string(p <= 7 ? east : t) + " " + std::to_string(2 * set - 1) +
                       dash + std::to_string(2 * set) + " " + std::to_string(3 * set - 2) + dash +
                       std::to_string(3 * set));
    }
    return rows;
}

// Movements written by hand in the text format of other programs, made into
// movement files by movetext, compile as cards; the Mitchells' cards show
// every pair's rows as their rule gives them.
TEST(texcards_latex, compiles_the_cards_of_hand_written_movements) {
    std::string missing = missing_tools();
    if (!missing.empty()) {
        ASSERT_FALSE(real_clients_required())
            << "these tools are required but missing: " << missing;
        GTEST_SKIP() << "cannot compile LaTeX here, missing: " << missing;
    }
    struct hand_written_case {
        const char* file;
        std::vector<std::string> arguments;  // -p, -r and the movement file
        std::vector<tex_file> files;
        int mitchell_pairs;  // 0 for the balanced movement
    };
    const std::vector<int> first_nine = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const hand_written_case cases[] = {
        {"balanced-8-pairs.asc",
         {"-p8", "-r7", "brip0407.fr"},
         {{"bri0407a", 1, {1, 2, 3, 4, 5, 6, 7, 8}}},
         0},
        {"mitchell-14-pairs.asc",
         {"-p14", "-r7", "brip0707.fr"},
         {{"bri0707a", 1, first_nine}, {"bri0707b", 1, {10, 11, 12, 13, 14}}},
         14},
        {"mitchell-13-pairs.asc",
         {"-p13", "-r7", "brip0707.fr"},
         {{"bri0707a", 1, first_nine}, {"bri0707b", 1, {10, 11, 12, 13}}},
         13},
    };
    for (const hand_written_case& c : cases) {
        SCOPED_TRACE(c.file);
        scratch_directory work;
        convert_hand_written_movement(work, c.file);
        program_result cards = run_program(texcards_path(), c.arguments, work.path());
        ASSERT_EQ(cards.status, 0) << cards.err;

        for (const tex_file& file : c.files) {
            SCOPED_TRACE(file.name);
            program_result compiled =
                run_shell("pdflatex -interaction=nonstopmode -halt-on-error " + file.name + ".tex",
                          work.path());
            EXPECT_EQ(compiled.status, 0) << compiled.out;
            EXPECT_EQ(pages_written(compiled.out), file.pages) << compiled.out;
            program_result text = run_shell("pdftotext -raw " + file.name + ".pdf -", work.path());
            ASSERT_EQ(text.status, 0) << text.err;
            EXPECT_EQ(pair_numbers(text.out), file.pairs);
            EXPECT_EQ(count_of(text.out, "Laufkarte"), static_cast<int>(file.pairs.size()));
            if (c.mitchell_pairs == 0) {
                // One NS and one OW row a game: 7 rounds at 4 tables.
                EXPECT_EQ(count_of(text.out, " NS "), 28);
                EXPECT_EQ(count_of(text.out, " OW "), 28);
                continue;
            }
            std::vector<std::string> lines = lines_of(text.out);
            for (int p : file.pairs) {
                SCOPED_TRACE("pair " + std::to_string(p));
                // "für Paar N", the u and its diaeresis as one or as two
                // characters, and the number of tables where no mark stands
                // between.
                std::string head = "r Paar " + std::to_string(p);
                auto card = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
                    return line.ends_with(head) || line.find(head + " ") != std::string::npos;
                });
                ASSERT_NE(card, lines.end()) << text.out;
                for (const std::string& row : mitchell_card_rows(p, c.mitchell_pairs)) {
                    card = std::find(card, lines.end(), row);
                    ASSERT_NE(card, lines.end()) << row << "\n" << text.out;
                }
            }
        }
    }
}

// The words of a page with LaTeX's headings "BEI 2" and "BEI 3" (in English
// "AT 2" and "AT 3") each one word again, as "2 BOARDS" is one text in
// PostScript: pdftotext splits them at the blank, and their digit alone is a
// heading's, no number of the card. So is the digit of the one board column
// of "-aN", "3 BOARDS" ("1 BOARD"), on the same line.
std::vector<pdf_word> with_headings_whole(const std::vector<pdf_word>& words) {
    std::vector<pdf_word> joined;
    for (const pdf_word& word : words) {
        const pdf_word* before = joined.empty() ? nullptr : &joined.back();
        const bool board_count =
            before != nullptr && (word.text == "BOARDS" || word.text == "BOARD") &&
            before->text.size() == 1 && std::isdigit(static_cast<unsigned char>(before->text[0])) &&
            word.y_min < before->y_max && before->y_min < word.y_max;
        const bool heading_digit = before != nullptr && (word.text == "2" || word.text == "3") &&
                                   (before->text == "BEI" || before->text == "AT");
        if (board_count || heading_digit) {
            pdf_word& heading = joined.back();
            heading.text += " " + word.text;
            heading.x_max = std::max(heading.x_max, word.x_max);
            heading.y_min = std::min(heading.y_min, word.y_min);
            heading.y_max = std::max(heading.y_max, word.y_max);
            continue;
        }
        joined.push_back(word);
    }
    return joined;
}

// The words of a LaTeX card besides numbers.
std::vector<std::string> latex_words() {
    std::vector<std::string> words = {
        "Laufkarte", "Karte",        "f\xc3\xbcr", "fu\xcc\x88r", "Paar", "Tische", "RUN-",
        "DE",        "AM",           "TISCH",      "ALS",         "GEG-", "NER",    "BEI",
        "BEI 2",     "BEI 3",        "BOARDS",     "NS",          "OW",   "Pause",  "\xc2\xa7",
        "S",         "\xe2\x8b\x86", "+",          "Guide",       "card", "Card",   "for",
        "Pair",      "tables",       "ROU-",       "ND",          "AT",   "TABLE",  "AS",
        "VER-",      "SUS",          "AT 2",       "AT 3",        "EW",   "Sit",    "out"};
    for (const std::string& heading : board_column_headings()) {
        words.push_back(heading);
    }
    return words;
}

// The words of a LaTeX table card besides numbers; the "+" of the table
// count with an extra table stands apart from its digits.
std::vector<std::string> latex_table_words() {
    return {"Tischkarte", "Karte",    "f\xc3\xbcr", "fu\xcc\x88r", "Tisch",    "Tische",
            "RUN-",       "DE",       "NS",         "OW",          "BEI",      "BEI 2",
            "BEI 3",      "BOARDS",   "VON",        "TISCH",       "AN",       "frei",
            "Ablage",     "+",        "Table",      "card",        "Card",     "for",
            "Table",      "tables",   "ROU-",       "ND",          "EW",       "AT",
            "AT 2",       "AT 3",     "FROM",       "TABLE",       "TO",       "free",
            "Stand",      "1 BOARD",  "2 BOARDS",   "3 BOARDS",    "4 BOARDS", "5 BOARDS",
            "6 BOARDS",   "7 BOARDS", "8 BOARDS",   "9 BOARDS"};
}

// Runs texcards on the sweep case's movement with arguments, compiles its
// single file stem.tex with pdflatex, and renders every page of the PDF
// twice at 300 dpi by Ghostscript, with its texts alone and with its rules
// alone, measured with the words and boxes that pdftotext finds: card_places
// cards, words the texts besides numbers.
void expect_latex_pages_measured(const sweep_case& c, const std::vector<std::string>& arguments,
                                 const std::string& stem, int card_places,
                                 const std::vector<std::string>& words) {
    std::string missing = missing_tools();
    if (!have_command("gs")) {
        missing += std::string(missing.empty() ? "" : ", ") + "gs";
    }
    if (!missing.empty()) {
        if (real_clients_required()) {
            FAIL() << "REQUIRE_REAL_CLIENTS=1, but these tools are missing: " << missing;
        }
        GTEST_SKIP() << "cannot compile and render LaTeX here, missing: " << missing;
    }
    scratch_directory work;
    write_file(work.file(sweep_input_name(c)), sweep_movement_file(c));
    program_result cards = run_program(texcards_path(), arguments, work.path());
    ASSERT_EQ(cards.status, 0) << cards.err;
    program_result compiled =
        run_shell("pdflatex -interaction=nonstopmode -halt-on-error " + stem + ".tex", work.path());
    ASSERT_EQ(compiled.status, 0) << compiled.out;
    EXPECT_EQ(pages_written(compiled.out), (card_places + places_per_page - 1) / places_per_page);
    expect_pdf_card_pages_measured(work, stem + ".pdf", card_places, words, with_headings_whole);
}

// The counts of the case as the file names give them.
std::string stem_of(const sweep_case& c) {
    char stem[32];
    std::snprintf(stem, sizeof stem, "%02d%02d", (c.pairs + 1) / 2, c.rounds);
    return stem;
}

class texcards_rendered : public testing::TestWithParam<sweep_case> {};

TEST_P(texcards_rendered, keeps_every_text_clear_within_its_card_and_tall_enough) {
    const sweep_case& c = GetParam();
    expect_latex_pages_measured(c, sweep_arguments(c), "brip" + stem_of(c), sweep_card_places(c),
                                latex_words());
}

// The table cards of the same runs, one a table played at.
TEST_P(texcards_rendered, keeps_every_text_of_the_table_cards_clear_within_its_card) {
    const sweep_case& c = GetParam();
    std::vector<std::string> arguments = sweep_arguments(c);
    arguments.push_back("-t");
    expect_latex_pages_measured(c, arguments, "brtp" + stem_of(c), sweep_table_card_places(c),
                                latex_table_words());
}

INSTANTIATE_TEST_SUITE_P(sweep, texcards_rendered, testing::ValuesIn(card_sweep()),
                         [](const testing::TestParamInfo<sweep_case>& info) {
                             return std::string(info.param.name);
                         });

// The same in English.
INSTANTIATE_TEST_SUITE_P(english, texcards_rendered, testing::ValuesIn(english_card_sweep()),
                         [](const testing::TestParamInfo<sweep_case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
