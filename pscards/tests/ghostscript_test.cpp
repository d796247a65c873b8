// The card files read by a real PostScript interpreter: Ghostscript runs
// every file of a run, must report no error and the right number of pages,
// and the text it extracts from each page must hold the cards' words and
// pair numbers. At the sizes of the sweep the pages are rendered and every
// text of every card measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "card_sweep.h"
#include "hand_written_movements.h"
#include "movement_records.h"
#include "program_run.h"
#include "rendered_layout.h"

namespace {

// One text that the interpreter shows in one go, with its font and size.
struct shown_text {
    std::string font;
    std::string size;
    std::string text;  // UTF-8
    std::string bbox;  // "x0 y0 x1 y1": from the first origin to the last advance, on the baseline
};

using page_texts = std::vector<shown_text>;

// The value of attribute name in an XML element line.
std::string attribute(const std::string& line, const std::string& name) {
    std::string head = " " + name + "=\"";
    std::size_t start = line.find(head);
    if (start == std::string::npos) {
        return "";
    }
    start += head.size();
    return line.substr(start, line.find('"', start) - start);
}

// A character as txtwrite writes it, an XML character reference or a plain
// one, as UTF-8.
std::string utf8_of(const std::string& c) {
    if (c == "&amp;") {
        return "&";
    }
    if (c == "&lt;") {
        return "<";
    }
    if (c == "&gt;") {
        return ">";
    }
    if (c == "&quot;") {
        return "\"";
    }
    if (!c.starts_with("&#x")) {
        return c;
    }
    unsigned long code = std::stoul(c.substr(3), nullptr, 16);
    std::string bytes;
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        bytes += static_cast<char>(0xc0 | (code >> 6));
        bytes += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        bytes += static_cast<char>(0xe0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        bytes += static_cast<char>(0x80 | (code & 0x3f));
    }
    return bytes;
}

// The pages of txtwrite's span output (TextFormat 0), each with its texts.
std::vector<page_texts> pages_of(const std::string& spans) {
    std::vector<page_texts> pages;
    std::size_t start = 0;
    while (start < spans.size()) {
        std::size_t end = spans.find('\n', start);
        if (end == std::string::npos) {
            end = spans.size();
        }
        std::string line = spans.substr(start, end - start);
        start = end + 1;
        if (line.starts_with("<page")) {
            pages.emplace_back();
        } else if (line.starts_with("<span") && !pages.empty()) {
            pages.back().push_back(
                {attribute(line, "font"), attribute(line, "size"), "", attribute(line, "bbox")});
        } else if (line.starts_with("<char") && !pages.empty() && !pages.back().empty()) {
            pages.back().back().text += utf8_of(attribute(line, "c"));
        }
    }
    return pages;
}

int count_texts(const page_texts& page, const std::string& text) {
    int count = 0;
    for (const shown_text& shown : page) {
        count += shown.text == text;
    }
    return count;
}

// The pair numbers: the only texts of digits alone in Helvetica-Bold, all
// in the size of the big font, or with three digits in the smaller size
// that LaTeX's "-2488" gives them (12 x 2488 / 3583 = 8.33 units, 23.6122
// points).
std::vector<std::string> pair_numbers_of(const page_texts& page, const std::string& size,
                                         const std::string& three_digit_size = "23.6122") {
    std::vector<std::string> numbers;
    for (const shown_text& shown : page) {
        if (shown.font == "Helvetica-Bold" && !shown.text.empty() &&
            shown.size == (shown.text.size() < 3 ? size : three_digit_size) &&
            shown.text.find_first_not_of("0123456789") == std::string::npos) {
            numbers.push_back(shown.text);
        }
    }
    return numbers;
}

struct interpreted_file {
    program_result result;
    std::vector<page_texts> pages;
};

// Runs Ghostscript on a file of the directory and extracts its text.
interpreted_file interpret(const scratch_directory& work, const std::string& name) {
    interpreted_file file;
    std::string command =
        "exec gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -dTextFormat=0 "
        "-sOutputFile=text.out " +
        name;
    file.result = run_program("/bin/sh", {"-c", command}, work.path());
    file.pages = pages_of(read_file(work.file("text.out")));
    std::remove(work.file("text.out").c_str());
    return file;
}

struct run_case {
    const char* row;
    int pairs;
    int rounds;
    std::vector<std::string> arguments;
    std::vector<std::string> files;  // in page order; a file holds all pages when it is one
    int director;                    // 0: none
};

// The files of a run of 29 pages: every tag has two letters, aa for page 1.
std::string page_name(const char* head, int page) {
    std::string tag = {static_cast<char>('a' + (page - 1) / 26),
                       static_cast<char>('a' + (page - 1) % 26)};
    return head + tag + ".ps";
}

TEST(pscards_ghostscript, renders_every_file_with_its_pages_words_and_pair_numbers) {
    if (!have_command("gs")) {
        if (real_clients_required()) {
            FAIL() << "Ghostscript (gs) is required here but not installed";
        }
        GTEST_SKIP() << "Ghostscript (gs) is not installed, so the cards cannot be rendered";
    }
    std::vector<std::string> files_of_254;
    for (int page = 1; page <= 29; ++page) {
        files_of_254.push_back(page_name("bri12713", page));
    }
    const run_case cases[] = {
        {"default", 14, 13, {}, {"bri0713a.ps", "bri0713b.ps"}, 14},
        {"single file", 14, 13, {"-s", "+3"}, {"brip0713.ps"}, 14},
        {"15 rounds", 14, 15, {"-r15"}, {"bri0715a.ps", "bri0715b.ps"}, 14},
        {"254 pairs", 254, 13, {"-p254", "-r13"}, files_of_254, 254},
    };
    const std::string fuer_paar = "f\xc3\xbcr Paar";
    const std::string big_font_size = "34.0152";
    const std::string section_sign = "\xc2\xa7";
    for (const run_case& c : cases) {
        SCOPED_TRACE(c.row);
        scratch_directory work;
        char input[32];
        std::snprintf(input, sizeof input, "brip%02d%02d.tue", (c.pairs + 1) / 2, c.rounds);
        write_file(work.file(input), round_robin_sets_by_table(c.pairs, c.rounds));
        program_result cards = run_program(pscards_path(), c.arguments, work.path());
        ASSERT_EQ(cards.status, 0) << cards.err;

        int page_count = (c.pairs + 8) / 9;
        std::vector<page_texts> pages;
        for (const std::string& name : c.files) {
            SCOPED_TRACE(name);
            interpreted_file file = interpret(work, name);
            EXPECT_EQ(file.result.status, 0) << file.result.out << file.result.err;
            EXPECT_EQ(file.result.out.find("Error"), std::string::npos) << file.result.out;
            EXPECT_EQ(file.result.err.find("Error"), std::string::npos) << file.result.err;
            EXPECT_EQ(file.pages.size(), c.files.size() == 1 ? page_count : 1);
            pages.insert(pages.end(), file.pages.begin(), file.pages.end());
        }
        ASSERT_EQ(pages.size(), static_cast<std::size_t>(page_count));
        for (int k = 1; k <= page_count; ++k) {
            SCOPED_TRACE("page " + std::to_string(k));
            const page_texts& page = pages[k - 1];
            std::vector<std::string> numbers;
            for (int p = 9 * (k - 1) + 1; p <= std::min(9 * k, c.pairs); ++p) {
                numbers.push_back(std::to_string(p));
            }
            int cards_on_page = static_cast<int>(numbers.size());
            // The big font is 12 units of 2.8346 points on every page; the
            // later pages of the single file get the scale again.
            EXPECT_EQ(pair_numbers_of(page, big_font_size), numbers);
            EXPECT_EQ(count_texts(page, "Laufkarte"), cards_on_page);
            EXPECT_EQ(count_texts(page, fuer_paar), cards_on_page);
            EXPECT_EQ(count_texts(page, "Tische"), cards_on_page);
            EXPECT_EQ(count_texts(page, "RUNDE"), cards_on_page);
            bool director_here = c.director > 9 * (k - 1) && c.director <= 9 * k;
            EXPECT_EQ(count_texts(page, section_sign), director_here ? 1 : 0);
        }
    }
}

// Movements written by hand in the text format of other programs, made into
// movement files by movetext, print as cards: one page for every nine pairs,
// the Director's section sign and an S for every other pair that stays, and
// each pair's seats as the movement gives them.
struct hand_written_case {
    const char* file;
    std::vector<std::string> counts;  // -p and -r
    std::string movement_file;
    std::vector<std::string> pages;
    std::vector<int> pairs_per_page;
    int director;
    std::vector<int> stays;        // on each page: the S marks
    std::vector<int> north_south;  // on each page: the rows that say NS
    std::vector<int> east_west;    // and OW
    std::vector<int> pauses;       // and Pause
};

TEST(pscards_ghostscript, renders_the_cards_of_hand_written_movements) {
    if (!have_command("gs")) {
        ASSERT_FALSE(real_clients_required()) << "Ghostscript (gs) is required but not installed";
        GTEST_SKIP() << "Ghostscript (gs) is not installed, so the cards cannot be rendered";
    }
    const hand_written_case cases[] = {
        // Every game gives one card row NS and one OW: 28 of each at 4 tables
        // in 7 rounds. Pair 8, the Director, is the only pair that stays.
        {"balanced-8-pairs.asc",
         {"-p8", "-r7"},
         "brip0407.fr",
         {"bri0407a.ps"},
         {8},
         8,
         {0},
         {28},
         {28},
         {0}},
        // Pairs 1 to 7 stay North-South for 7 rounds each, pairs 8 to 14 East-West.
        {"mitchell-14-pairs.asc",
         {"-p14", "-r7"},
         "brip0707.fr",
         {"bri0707a.ps", "bri0707b.ps"},
         {9, 5},
         1,
         {6, 0},
         {49, 0},
         {14, 35},
         {0, 0}},
        // Without pair 14 each of pairs 1 to 7 sits out one round and plays 6.
        {"mitchell-13-pairs.asc",
         {"-p13", "-r7"},
         "brip0707.fr",
         {"bri0707a.ps", "bri0707b.ps"},
         {9, 4},
         1,
         {6, 0},
         {42, 0},
         {14, 28},
         {7, 0}},
    };
    for (const hand_written_case& c : cases) {
        SCOPED_TRACE(c.file);
        scratch_directory work;
        convert_hand_written_movement(work, c.file);
        std::vector<std::string> arguments = c.counts;
        arguments.push_back(c.movement_file);
        program_result cards = run_program(pscards_path(), arguments, work.path());
        ASSERT_EQ(cards.status, 0) << cards.err;
        EXPECT_NE(cards.out.find("Director = " + std::to_string(c.director) + "\n"),
                  std::string::npos);

        int first_pair = 1;
        for (std::size_t k = 0; k < c.pages.size(); ++k) {
            SCOPED_TRACE(c.pages[k]);
            interpreted_file file = interpret(work, c.pages[k]);
            EXPECT_EQ(file.result.status, 0) << file.result.out << file.result.err;
            EXPECT_EQ(file.result.out.find("Error"), std::string::npos) << file.result.out;
            ASSERT_EQ(file.pages.size(), 1u);
            const page_texts& page = file.pages[0];
            std::vector<std::string> numbers;
            for (int p = first_pair; p < first_pair + c.pairs_per_page[k]; ++p) {
                numbers.push_back(std::to_string(p));
            }
            EXPECT_EQ(pair_numbers_of(page, "34.0152"), numbers);
            EXPECT_EQ(count_texts(page, "Laufkarte"), c.pairs_per_page[k]);
            bool director_here =
                c.director >= first_pair && c.director < first_pair + c.pairs_per_page[k];
            EXPECT_EQ(count_texts(page, "\xc2\xa7"), director_here ? 1 : 0);
            EXPECT_EQ(count_texts(page, "S"), c.stays[k]);
            EXPECT_EQ(count_texts(page, "NS"), c.north_south[k]);
            EXPECT_EQ(count_texts(page, "OW"), c.east_west[k]);
            EXPECT_EQ(count_texts(page, "Pause"), c.pauses[k]);
            first_pair += c.pairs_per_page[k];
        }
    }
}

// Renders with Ghostscript, to files of the directory.
program_result ghostscript(const scratch_directory& work, const std::string& options,
                           const std::string& name) {
    return run_program("/bin/sh",
                       {"-c", "exec gs -q -dSAFER -dBATCH -dNOPAUSE -sPAPERSIZE=a4 -dFIXEDMEDIA " +
                                  options + " " + name},
                       work.path());
}

// The boxes of the bbox device, one "%%HiResBoundingBox" a page, in points.
std::vector<std::vector<double>> bounding_boxes(const std::string& report) {
    std::vector<std::vector<double>> boxes;
    for (const std::string& line : lines_of(report)) {
        double box[4];
        if (std::sscanf(line.c_str(), "%%%%HiResBoundingBox: %lf %lf %lf %lf", &box[0], &box[1],
                        &box[2], &box[3]) == 4) {
            boxes.push_back({box[0], box[1], box[2], box[3]});
        }
    }
    return boxes;
}

// The texts of a page as txtwrite gives them at 720 dpi, placed on bitmaps of
// 300 dpi: from a little left of the first origin to a little right of the
// last advance, from the height of a capital above the baseline to a
// descender below it.
std::vector<placed_text> placed_texts(const page_texts& page) {
    std::vector<placed_text> texts;
    const double to_pixels = 300.0 / 720;
    for (const shown_text& shown : page) {
        double x0 = 0;
        double y0 = 0;
        double x1 = 0;
        double y1 = 0;
        if (std::sscanf(shown.bbox.c_str(), "%lf %lf %lf %lf", &x0, &y0, &x1, &y1) != 4) {
            ADD_FAILURE() << "no box for '" << shown.text << "'";
            continue;
        }
        double size = std::stod(shown.size) * 300 / 72;
        pixel_box slot;
        slot.left = static_cast<int>(x0 * to_pixels - 0.1 * size);
        slot.right = static_cast<int>(x1 * to_pixels + 0.1 * size);
        slot.top = static_cast<int>(y1 * to_pixels - 0.85 * size);
        slot.bottom = static_cast<int>(y1 * to_pixels + 0.25 * size);
        texts.push_back({shown.text, slot});
    }
    return texts;
}

// The words of a PostScript card besides numbers.
std::vector<std::string> postscript_words() {
    std::vector<std::string> words = {"Laufkarte",
                                      "f\xc3\xbcr Paar",
                                      "Tische",
                                      "RUNDE",
                                      "AM TISCH ALS",
                                      "GEGNER",
                                      "2 BOARDS",
                                      "3 BOARDS",
                                      "NS",
                                      "OW",
                                      "Pause",
                                      "-",
                                      "\xc2\xa7",
                                      "S",
                                      "*",
                                      "+",
                                      "Guide card",
                                      "for Pair",
                                      "tables",
                                      "ROUND",
                                      "AT TABLE AS",
                                      "VERSUS",
                                      "EW",
                                      "Sit out"};
    for (const std::string& heading : board_column_headings()) {
        words.push_back(heading);
    }
    for (int n = 2; n <= 12; ++n) {
        for (int k = 1; k <= n; ++k) {
            words.push_back("Karte " + std::to_string(k) + "/" + std::to_string(n));
            words.push_back("Card " + std::to_string(k) + "/" + std::to_string(n));
        }
    }
    return words;
}

// The words of a PostScript table card besides numbers.
std::vector<std::string> postscript_table_words() {
    std::vector<std::string> words = {
        "Tischkarte", "f\xc3\xbcr Tisch", "Tische",    "RUNDE", "NS",     "OW",
        "2 BOARDS",   "3 BOARDS",         "WEITER AN", "frei",  "Ablage", "-",
        "Table card", "for Table",        "tables",    "ROUND", "EW",     "PASS TO",
        "free",       "Stand"};
    for (int n = 2; n <= 12; ++n) {
        for (int k = 1; k <= n; ++k) {
            words.push_back("Karte " + std::to_string(k) + "/" + std::to_string(n));
            words.push_back("Card " + std::to_string(k) + "/" + std::to_string(n));
        }
    }
    return words;
}

// Runs pscards on the sweep case's movement with arguments, and renders every
// page of its single file name twice at 300 dpi, with its texts alone and with
// its rules alone, measured with the texts and places that txtwrite finds:
// card_places cards, words the texts besides numbers. The bbox device keeps
// every mark within the nine card places, 11 to 569 design units across and
// 20 to 833 up.
void expect_postscript_pages_measured(const sweep_case& c,
                                      const std::vector<std::string>& arguments,
                                      const std::string& name, int card_places,
                                      const std::vector<std::string>& words) {
    if (!have_command("gs")) {
        if (real_clients_required()) {
            FAIL() << "Ghostscript (gs) is required here but not installed";
        }
        GTEST_SKIP() << "Ghostscript (gs) is not installed, so the cards cannot be rendered";
    }
    scratch_directory work;
    write_file(work.file(sweep_input_name(c)), sweep_movement_file(c));
    program_result cards = run_program(pscards_path(), arguments, work.path());
    ASSERT_EQ(cards.status, 0) << cards.err;
    const int pages = (card_places + places_per_page - 1) / places_per_page;
    EXPECT_NE(read_file(work.file(name)).find("\n%%Pages: " + std::to_string(pages) + "\n"),
              std::string::npos);

    program_result text =
        ghostscript(work, "-r720 -sDEVICE=txtwrite -dTextFormat=0 -sOutputFile=text.xml", name);
    ASSERT_EQ(text.status, 0) << text.out << text.err;
    program_result bbox = ghostscript(work, "-sDEVICE=bbox", name);
    ASSERT_EQ(bbox.status, 0) << bbox.err;
    for (const char* only :
         {"-dFILTERVECTOR -sOutputFile=texts%03d.pgm", "-dFILTERTEXT -sOutputFile=rules%03d.pgm"}) {
        program_result drawn =
            ghostscript(work, std::string("-r300 -sDEVICE=pgmraw ") + only, name);
        ASSERT_EQ(drawn.status, 0) << drawn.out << drawn.err;
    }
    std::vector<page_texts> page_list = pages_of(read_file(work.file("text.xml")));
    std::vector<std::vector<double>> boxes = bounding_boxes(bbox.err + bbox.out);
    ASSERT_EQ(page_list.size(), static_cast<std::size_t>(pages));
    ASSERT_EQ(boxes.size(), static_cast<std::size_t>(pages));

    const double point = 72 / 25.4;
    page_expectation expected;
    expected.known_texts = words;
    for (int k = 1; k <= pages; ++k) {
        SCOPED_TRACE("page " + std::to_string(k));
        EXPECT_GE(boxes[k - 1][0], 11 * 0.3444 * point - 0.5);
        EXPECT_GE(boxes[k - 1][1], 20 * 0.3170 * point - 0.5);
        EXPECT_LE(boxes[k - 1][2], 569 * 0.3445 * point + 0.5);
        EXPECT_LE(boxes[k - 1][3], 833 * 0.3171 * point + 0.5);
        expected.cards = std::min(places_per_page, card_places - places_per_page * (k - 1));
        std::vector<std::string> faults =
            page_faults(work.path(), k, placed_texts(page_list[k - 1]), expected);
        EXPECT_TRUE(faults.empty()) << first_faults(faults);
    }
}

std::string two_digits(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

// The counts of the case as the file names give them.
std::string stem_of(const sweep_case& c) {
    return two_digits((c.pairs + 1) / 2) + two_digits(c.rounds);
}

class pscards_rendered : public testing::TestWithParam<sweep_case> {};

TEST_P(pscards_rendered, keeps_every_text_clear_within_its_card_and_tall_enough) {
    const sweep_case& c = GetParam();
    expect_postscript_pages_measured(c, sweep_arguments(c), "brip" + stem_of(c) + ".ps",
                                     sweep_card_places(c), postscript_words());
}

// The table cards of the same runs, one a table played at.
TEST_P(pscards_rendered, keeps_every_text_of_the_table_cards_clear_within_its_card) {
    const sweep_case& c = GetParam();
    std::vector<std::string> arguments = sweep_arguments(c);
    arguments.push_back("-t");
    expect_postscript_pages_measured(c, arguments, "brtp" + stem_of(c) + ".ps",
                                     sweep_table_card_places(c), postscript_table_words());
}

INSTANTIATE_TEST_SUITE_P(sweep, pscards_rendered, testing::ValuesIn(card_sweep()),
                         [](const testing::TestParamInfo<sweep_case>& info) {
                             return std::string(info.param.name);
                         });

// The same in English.
INSTANTIATE_TEST_SUITE_P(english, pscards_rendered, testing::ValuesIn(english_card_sweep()),
                         [](const testing::TestParamInfo<sweep_case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
