// pdfcards' files in the hands of the PDF readers: qpdf finds nothing wrong,
// Ghostscript and poppler open and render every page without a word of
// warning, pdffonts lists the two standard fonts, not embedded; pdftotext
// reads every card row back as movetext gives the movement; rendered at 150
// dpi the pages look as pscards' pages do; and at the sizes of the sweep
// every text of every card is measured. Needs qpdf, poppler's tools and
// Ghostscript.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "card_sweep.h"
#include "pdf_reading.h"
#include "pdf_words.h"
#include "program_run.h"
#include "rendered_layout.h"

namespace {

// The tools this test needs that are not on PATH, or an empty text.
std::string missing_tools() {
    std::string missing;
    for (const char* tool : {"qpdf", "pdftotext", "pdftoppm", "pdffonts", "pdfinfo", "gs"}) {
        if (!have_command(tool)) {
            missing += std::string(missing.empty() ? "" : ", ") + tool;
        }
    }
    return missing;
}

// Skips the test, with the reason, where a tool is missing; fails it instead
// where REQUIRE_REAL_CLIENTS=1.
#define REQUIRE_PDF_TOOLS()                                                                   \
    do {                                                                                      \
        std::string missing = missing_tools();                                                \
        if (!missing.empty()) {                                                               \
            if (real_clients_required()) {                                                    \
                FAIL() << "REQUIRE_REAL_CLIENTS=1, but these tools are missing: " << missing; \
            }                                                                                 \
            GTEST_SKIP() << "cannot read PDF files here, missing: " << missing;               \
        }                                                                                     \
    } while (false)

program_result run_shell(const std::string& command, const std::string& directory) {
    return run_program("/bin/sh", {"-c", command}, directory);
}

std::string two_digits(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

// A movement and the arguments that print it: its counts, the movement
// file's name and the file itself, made in the scratch directory.
struct movement_run {
    const char* row;
    int pairs;
    int rounds;
    std::vector<std::string> extra_arguments;  // besides -p, -r and the file
    int highest_board_set;
};

std::string movement_name(const movement_run& m) {
    return "brip" + two_digits((m.pairs + 1) / 2) + two_digits(m.rounds) + ".tue";
}

std::vector<std::string> counts_of(const movement_run& m) {
    return {"-p" + std::to_string(m.pairs), "-r" + std::to_string(m.rounds)};
}

// movegen makes the movement of an example description under the name the
// card programs read.
void make_example_movement(const scratch_directory& work, const movement_run& m,
                           const std::string& description, int board_sets) {
    write_file(work.file("description.txt"),
               read_file(std::string(SOURCE_DIR) + "/examples/" + description));
    std::vector<std::string> arguments = counts_of(m);
    arguments.push_back("-b" + std::to_string(board_sets));
    arguments.push_back("description.txt");
    program_result made = run_program(movegen_path(), arguments, work.path());
    ASSERT_EQ(made.status, 0) << made.err;
    std::string made_name = movement_name(m);
    made_name.replace(made_name.size() - 4, 4, ".fr");
    write_file(work.file(movement_name(m)), read_file(work.file(made_name)));
}

// The movements the readers see: the 14 and 13 pairs of the examples, whose
// 13 board sets leave the three-board column empty, 5 pairs and their
// sit-out pair over 40 rounds, each card over two places of 20 smaller rows,
// with 11 board sets, and 254 pairs whose numbers have three digits.
enum class source { fair07, fair07_13_pairs, sweep };

struct reader_case {
    movement_run movement;
    source from;
};

std::vector<reader_case> reader_cases() {
    return {
        {{"14 pairs", 14, 13, {}, 13}, source::fair07},
        {{"13 pairs", 13, 13, {}, 13}, source::fair07_13_pairs},
        {{"5 pairs in 40 rounds", 5, 40, {}, 11}, source::sweep},
        {{"254 pairs, an extra table", 254, 13, {"+7"}, 255}, source::sweep},
    };
}

void make_movement(const scratch_directory& work, const reader_case& c) {
    switch (c.from) {
        case source::fair07:
            make_example_movement(work, c.movement, "fair07.txt", 13);
            break;
        case source::fair07_13_pairs:
            make_example_movement(work, c.movement, "fair07-13-pairs.txt", 13);
            break;
        case source::sweep: {
            sweep_case sweep = {
                "reader", c.movement.pairs, c.movement.rounds, c.movement.highest_board_set, {}};
            write_file(work.file(movement_name(c.movement)), sweep_movement_file(sweep));
            break;
        }
    }
}

// Runs a card program on the case's movement file; the name of its file.
std::string write_cards(const scratch_directory& work, const reader_case& c,
                        const std::string& program, const std::vector<std::string>& more = {}) {
    std::vector<std::string> arguments = counts_of(c.movement);
    arguments.insert(arguments.end(), c.movement.extra_arguments.begin(),
                     c.movement.extra_arguments.end());
    arguments.insert(arguments.end(), more.begin(), more.end());
    arguments.push_back(movement_name(c.movement));
    program_result cards = run_program(program, arguments, work.path());
    EXPECT_EQ(cards.status, 0) << cards.err;
    std::string stem = two_digits((c.movement.pairs + 1) / 2) + two_digits(c.movement.rounds);
    return program == pdfcards_path() ? "bri" + stem + ".pdf" : "brip" + stem + ".ps";
}

int page_count_of(const movement_run& m) {
    return (m.pairs * ((m.rounds + 29) / 30) + 8) / 9;
}

TEST(pdfcards_readers, open_every_file_without_a_warning_and_list_the_standard_fonts) {
    REQUIRE_PDF_TOOLS();
    for (const reader_case& c : reader_cases()) {
        SCOPED_TRACE(c.movement.row);
        scratch_directory work;
        make_movement(work, c);
        std::string name = write_cards(work, c, pdfcards_path());
        expect_qpdf_accepts(work, name);

        program_result fonts = run_shell("pdffonts " + name, work.path());
        EXPECT_EQ(fonts.status, 0);
        EXPECT_EQ(fonts.err, "");
        std::vector<std::string> listed = lines_of(fonts.out);
        ASSERT_EQ(listed.size(), 4u) << fonts.out;
        // Name, type, encoding, embedded, subset, unicode map, object.
        std::vector<std::string> rows;
        for (std::size_t i = 2; i < listed.size(); ++i) {
            char font[64], type[16], number[16], encoding[32], embedded[8], subset[8];
            ASSERT_EQ(std::sscanf(listed[i].c_str(), "%63s %15s %15s %31s %7s %7s", font, type,
                                  number, encoding, embedded, subset),
                      6)
                << listed[i];
            rows.push_back(std::string(font) + " " + type + " " + number + " " + encoding + " " +
                           embedded + " " + subset);
        }
        EXPECT_EQ(rows, (std::vector<std::string>{"Helvetica Type 1 WinAnsi no no",
                                                  "Helvetica-Bold Type 1 WinAnsi no no"}));

        program_result info = run_shell("pdfinfo " + name, work.path());
        EXPECT_EQ(info.status, 0);
        EXPECT_EQ(info.err, "");
        std::size_t pages = info.out.find("\nPages:");
        ASSERT_NE(pages, std::string::npos) << info.out;
        EXPECT_EQ(std::stoi(info.out.substr(pages + 7)), page_count_of(c.movement));
        EXPECT_NE(info.out.find("\nPage size:       595 x 842 pts (A4)\n"), std::string::npos)
            << info.out;

        // Ghostscript stops at the first warning with these switches, and
        // poppler says nothing while it renders and reads every page.
        program_result ghostscript = run_shell(
            "exec gs -q -dSAFER -dBATCH -dNOPAUSE -dPDFSTOPONERROR -dPDFSTOPONWARNING "
            "-sDEVICE=nullpage " +
                name,
            work.path());
        EXPECT_EQ(ghostscript.status, 0);
        EXPECT_EQ(ghostscript.out + ghostscript.err, "");
        program_result rendered = run_shell("pdftoppm -r 20 -gray " + name + " low", work.path());
        EXPECT_EQ(rendered.status, 0);
        EXPECT_EQ(rendered.out + rendered.err, "");
        program_result text = run_shell("pdftotext " + name + " -", work.path());
        EXPECT_EQ(text.status, 0);
        EXPECT_EQ(text.err, "");
        EXPECT_NE(text.out.find("f\xc3\xbcr Paar"), std::string::npos);
    }
}

// The shift of the cards on an A4 page of pdfcards against the PostScript
// page, in millimetres: 30 pixels of 1/150 inch right and 78 up, which
// centres the places on the page.
constexpr double frame_shift_x = 30 * 25.4 / 150;
constexpr double frame_shift_y = 78 * 25.4 / 150;

// The cards' design units of a word: the card place it stands in and its
// middle within that card, or a place outside the page's nine (the notes
// below them). A page unit is 2.8346 points; the scales are those of the
// cards.
struct card_word {
    int w;
    int c;
    double x;
    double y;
    std::string text;
};

card_word on_card(const pdf_word& word) {
    const double unit = 2.8346;
    double x = ((word.x_min + word.x_max) / 2 / unit - frame_shift_x) / 0.3444306074443061;
    double y = ((842 - (word.y_min + word.y_max) / 2) / unit - frame_shift_y) / 0.3170518887505189;
    card_word placed;
    placed.c = static_cast<int>(std::floor((x - 11) / 187));
    placed.w = 2 - static_cast<int>(std::floor((y - 20) / 272));
    placed.x = x - (187 * placed.c + 11);
    placed.y = y - (272 * (2 - placed.w) + 20);
    placed.text = word.text;
    return placed;
}

// A row as the test writes it: its words from left to right, one blank
// between, none around the dash of a range.
std::string row_text(std::vector<card_word> words) {
    std::sort(words.begin(), words.end(),
              [](const card_word& a, const card_word& b) { return a.x < b.x; });
    std::string text;
    for (const card_word& word : words) {
        text += (text.empty() ? "" : " ") + word.text;
    }
    for (std::size_t dash = text.find('-'); dash != std::string::npos;
         dash = text.find('-', dash + 1)) {
        if (dash + 1 < text.size() && text[dash + 1] == ' ') {
            text.erase(dash + 1, 1);
        }
        if (dash > 0 && text[dash - 1] == ' ') {
            text.erase(dash - 1, 1);
            --dash;
        }
    }
    return text;
}

// The rows of every card of the pages, by pair and round: the pair number
// is the header's number left of the rule at 136, a row's round the number
// in its first column. rows is the number of bands of a card.
std::map<int, std::map<int, std::string>> card_rows(const std::vector<std::vector<pdf_word>>& pages,
                                                    int rows) {
    std::map<int, std::map<int, std::string>> cards;
    const double band = 215.0 / rows;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        // By place, w x 3 + c: the pair and the words of each band.
        std::map<int, int> pairs;
        std::map<int, std::map<int, std::vector<card_word>>> bands;
        for (const pdf_word& word : pages[k]) {
            card_word placed = on_card(word);
            if (placed.w < 0 || placed.w > 2 || placed.c < 0 || placed.c > 2) {
                continue;
            }
            int place = 3 * placed.w + placed.c;
            if (placed.y > 232 && placed.x > 60 && placed.x < 136 &&
                placed.text.find_first_not_of("0123456789") == std::string::npos) {
                pairs[place] = std::stoi(placed.text);
            } else if (placed.y < 215) {
                bands[place][static_cast<int>((215 - placed.y) / band)].push_back(placed);
            }
        }
        for (const auto& [place, by_band] : bands) {
            if (pairs.count(place) == 0) {
                ADD_FAILURE() << "page " << k + 1 << " place " << place << ": rows, no pair";
                continue;
            }
            for (const auto& [index, words] : by_band) {
                std::string text = row_text(words);
                int round = std::stoi(text);
                if (cards[pairs[place]].count(round) != 0) {
                    ADD_FAILURE() << "pair " << pairs[place] << " shows round " << round
                                  << " twice";
                }
                cards[pairs[place]][round] = text;
            }
        }
    }
    return cards;
}

// The rows that every pair's card must show, from movetext's CSV of the
// same movement file: "round table NS|OW opponent first-last", and the
// three-board range after it when the card shows that column; "round
// Pause" where the opponent is the sit-out pair, 0 in the CSV.
std::map<int, std::map<int, std::string>> rows_from_csv(const std::string& two_boards,
                                                        const std::string& three_boards,
                                                        bool three_board_column,
                                                        const char* east_west = "OW",
                                                        const char* sits_out = "Pause") {
    std::map<int, std::map<int, std::string>> cards;
    std::vector<std::string> two = lines_of(two_boards);
    std::vector<std::string> three = lines_of(three_boards);
    EXPECT_EQ(two.size(), three.size());
    for (std::size_t i = 1; i < two.size() && i < three.size(); ++i) {
        int round, table, ns, ew, set, first, last;
        int first_3 = 0, last_3 = 0, unused[4];
        EXPECT_EQ(std::sscanf(two[i].c_str(), "%d,%d,%d,%d,%d,%d,%d", &round, &table, &ns, &ew,
                              &set, &first, &last),
                  7)
            << two[i];
        EXPECT_EQ(std::sscanf(three[i].c_str(), "%d,%d,%d,%d,%d,%d,%d", &unused[0], &unused[1],
                              &unused[2], &unused[3], &set, &first_3, &last_3),
                  7)
            << three[i];
        // A set of one board ("-a1") shows its board alone.
        std::string boards = std::to_string(first);
        if (last != first) {
            boards += "-" + std::to_string(last);
        }
        if (three_board_column) {
            boards += " " + std::to_string(first_3) + "-" + std::to_string(last_3);
        }
        std::string r = std::to_string(round) + " ";
        for (auto [pair, opponent, direction] :
             {std::tuple{ns, ew, "NS"}, std::tuple{ew, ns, east_west}}) {
            if (pair == 0) {
                continue;
            }
            cards[pair][round] = opponent == 0 ? r + sits_out
                                               : r + std::to_string(table) + " " + direction + " " +
                                                     std::to_string(opponent) + " " + boards;
        }
    }
    return cards;
}

// Reads every card row of the case's cards back, in English with "-e", with
// one board column of boards_a_round boards with it (0: none), and compares
// it with movetext's CSV of the same movement file, of as many boards a
// round.
void expect_card_rows_as_movetext_gives_them(const reader_case& c, bool english,
                                             int boards_a_round) {
    scratch_directory work;
    make_movement(work, c);
    std::vector<std::string> switches;
    if (english) {
        switches.push_back("-e");
    }
    if (boards_a_round != 0) {
        switches.push_back("-a" + std::to_string(boards_a_round));
    }
    std::string name = write_cards(work, c, pdfcards_path(), switches);
    expect_qpdf_accepts(work, name);
    program_result words = run_shell("pdftotext -bbox " + name + " words.html", work.path());
    ASSERT_EQ(words.status, 0) << words.err;

    std::vector<std::string> csv_arguments = counts_of(c.movement);
    csv_arguments.push_back(movement_name(c.movement));
    csv_arguments.push_back(boards_a_round != 0 ? "-c" + std::to_string(boards_a_round) : "-c");
    program_result two = run_program(movetext_path(), csv_arguments, work.path());
    ASSERT_EQ(two.status, 0) << two.err;
    csv_arguments.back() = "-c3";
    program_result three = run_program(movetext_path(), csv_arguments, work.path());
    ASSERT_EQ(three.status, 0) << three.err;

    std::map<int, std::map<int, std::string>> expected = rows_from_csv(
        two.out, three.out, boards_a_round == 0 && c.movement.highest_board_set <= 11,
        english ? "EW" : "OW", english ? "Sit out" : "Pause");
    // The sit-out pair has no card.
    expected.erase(c.movement.pairs + 1);
    int rows = std::max(13, (c.movement.rounds + ((c.movement.rounds + 29) / 30) - 1) /
                                ((c.movement.rounds + 29) / 30));
    std::map<int, std::map<int, std::string>> read =
        card_rows(pdf_words_of_pages(read_file(work.file("words.html"))), rows);
    ASSERT_EQ(read.size(), static_cast<std::size_t>(c.movement.pairs));
    int pauses = 0;
    for (const auto& [pair, rounds] : expected) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        EXPECT_EQ(read[pair], rounds);
        for (const auto& [round, text] : rounds) {
            pauses += text.ends_with(english ? " Sit out" : " Pause");
        }
    }
    // Every real pair of an odd count sits out once a round robin.
    if (c.movement.pairs % 2 == 1) {
        EXPECT_GE(pauses, c.movement.pairs);
    }
}

// In German and in English ("-e").
TEST(pdfcards_readers, give_back_every_card_row_as_movetext_gives_the_movement) {
    REQUIRE_PDF_TOOLS();
    for (const reader_case& c : reader_cases()) {
        if (!c.movement.extra_arguments.empty()) {
            continue;  // the extra table is not the movement's
        }
        for (bool english : {false, true}) {
            SCOPED_TRACE(std::string(c.movement.row) + (english ? " in English" : ""));
            expect_card_rows_as_movetext_gives_them(c, english, 0);
        }
    }
}

// With one board column ("-aN"): 3 boards a round of 13 sets, beyond the
// three-board column's 11; 1 over cards of two parts in English; 9 of 255
// sets, whose boards reach four digits on 254 cards.
TEST(pdfcards_readers, give_back_every_card_row_of_n_boards_a_round_as_movetext_gives_it) {
    REQUIRE_PDF_TOOLS();
    const struct {
        reader_case movement;
        bool english;
        int boards_a_round;
    } cases[] = {
        {{{"14 pairs", 14, 13, {}, 13}, source::fair07}, false, 3},
        {{{"5 pairs in 40 rounds", 5, 40, {}, 11}, source::sweep}, true, 1},
        {{{"254 pairs", 254, 13, {}, 255}, source::sweep}, false, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.movement.movement.row) + ", -a" +
                     std::to_string(c.boards_a_round));
        expect_card_rows_as_movetext_gives_them(c.movement, c.english, c.boards_a_round);
    }
}

// A rendered page: a grey bitmap of 150 dpi.
page_bitmap rendered_page(const scratch_directory& work, const std::string& pattern, int page) {
    char name[64];
    std::snprintf(name, sizeof name, pattern.c_str(), page);
    return read_pgm(work.file(name));
}

int dark_pixels(const page_bitmap& page) {
    return static_cast<int>(std::count_if(page.pixels.begin(), page.pixels.end(),
                                          [](unsigned char grey) { return grey < 128; }));
}

// The pixels whose darkness differs between two renderings, over the rows
// and columns both have.
int differing_pixels(const page_bitmap& a, const page_bitmap& b) {
    int count = 0;
    for (int y = 0; y < std::min(a.height, b.height); ++y) {
        for (int x = 0; x < std::min(a.width, b.width); ++x) {
            count += a.dark(x, y) != b.dark(x, y);
        }
    }
    return count;
}

// The dark pixels of a with no dark pixel of b at most one pixel away: what
// a shows that b does not, where b may draw a line a pixel thinner or set a
// glyph's edge a pixel over.
int pixels_without_neighbour(const page_bitmap& a, const page_bitmap& b) {
    int count = 0;
    const int width = std::min(a.width, b.width);
    const int height = std::min(a.height, b.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!a.dark(x, y)) {
                continue;
            }
            bool near = false;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1) && !near; ++ny) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx) {
                    near = near || b.dark(nx, ny);
                }
            }
            count += !near;
        }
    }
    return count;
}

// The page moved right by dx and down by dy pixels, white where it came
// from beyond its edges.
page_bitmap moved(const page_bitmap& page, int dx, int dy) {
    page_bitmap shifted = page;
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            int from_x = x - dx;
            int from_y = y - dy;
            bool inside = from_x >= 0 && from_x < page.width && from_y >= 0 && from_y < page.height;
            shifted.pixels[static_cast<std::size_t>(y) * page.width + x] =
                inside ? page.pixels[static_cast<std::size_t>(from_y) * page.width + from_x] : 255;
        }
    }
    return shifted;
}

// True for a pixel row of 150 dpi on pdfcards' A4 page that crosses the
// column headings of a row of card places (design units body_top to
// heading_top up from the place's foot, moved up as the frame moves the
// cards) between the rules at its edges, which stay compared: the PDF cards
// set their headings in two lines of their own, larger than the PostScript
// cards'.
bool in_headings(int y) {
    for (int w = 0; w < places_down; ++w) {
        double foot = frame_shift_y + place_foot(w) * 0.3170518887505189;
        double from = (297 - (foot + heading_top * 0.3170518887505189)) * 150 / 25.4;
        double to = (297 - (foot + body_top * 0.3170518887505189)) * 150 / 25.4;
        if (y >= from + 2 && y <= to - 2) {
            return true;
        }
    }
    return false;
}

// The page with everything but the box of the card places on pdfcards' A4
// page made white: its notes and cut marks, which the PostScript page has
// not, and the headings. The box, 8.87 to 201.06 mm across and 19.69 to
// 277.45 mm down, in pixels of 150 dpi with two to spare.
page_bitmap cards_only(const page_bitmap& page) {
    page_bitmap cards = page;
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            if (x < 50 || x > 1190 || y < 114 || y > 1641 || in_headings(y)) {
                cards.pixels[static_cast<std::size_t>(y) * page.width + x] = 255;
            }
        }
    }
    return cards;
}

// Every page of the PDF rendered at 150 dpi beside pscards' page of the same
// cards, moved as the PDF's frame moves them. Every dark pixel of either rendering must have a dark
// pixel of the other at most one pixel away, but for at most 1 in 2000 of the PostScript page's
// dark pixels with Ghostscript and 1 in 200 with poppler, which draws the rules a pixel thinner and
// shapes glyphs its own way. Ghostscript's own pixels may differ in at most 1 in 100: a text that
// PostScript places by its width, which Ghostscript works out for the device at hand, may stand a
// pixel over where it falls on a pixel's edge. When this was written Ghostscript left no pixel
// without a neighbour and differed in at most 1 in 200, and poppler left at most 1 in 700 without
// one.
TEST(pdfcards_readers, render_the_pages_as_ghostscript_renders_pscards_pages) {
    REQUIRE_PDF_TOOLS();
    for (const reader_case& c : reader_cases()) {
        SCOPED_TRACE(c.movement.row);
        scratch_directory work;
        make_movement(work, c);
        std::string pdf = write_cards(work, c, pdfcards_path());
        std::string postscript = write_cards(work, c, pscards_path(), {"-s"});
        const std::string gs = "exec gs -q -dSAFER -dBATCH -dNOPAUSE -r150 -sDEVICE=pgmraw ";
        for (const std::string& command :
             {gs + "-sPAPERSIZE=a4 -dFIXEDMEDIA -sOutputFile=ps%03d.pgm " + postscript,
              gs + "-sOutputFile=gs%03d.pgm " + pdf, "pdftoppm -r 150 -gray " + pdf + " poppler"}) {
            program_result rendered = run_shell(command, work.path());
            ASSERT_EQ(rendered.status, 0) << command << "\n" << rendered.out << rendered.err;
            EXPECT_EQ(rendered.out + rendered.err, "") << command;
        }
        const int pages = page_count_of(c.movement);
        // pdftoppm numbers its pages with as many digits as the last one has.
        const std::string poppler_pattern =
            "poppler-%0" + std::to_string(std::to_string(pages).size()) + "d.pgm";
        for (int k = 1; k <= pages; ++k) {
            SCOPED_TRACE("page " + std::to_string(k));
            page_bitmap from_postscript = rendered_page(work, "ps%03d.pgm", k);
            page_bitmap from_ghostscript = rendered_page(work, "gs%03d.pgm", k);
            page_bitmap from_poppler = rendered_page(work, poppler_pattern, k);
            ASSERT_GT(dark_pixels(from_ghostscript), dark_pixels(cards_only(from_ghostscript)))
                << "no notes or cut marks outside the cards";
            from_postscript = cards_only(moved(from_postscript, 30, -78));
            from_ghostscript = cards_only(from_ghostscript);
            from_poppler = cards_only(from_poppler);
            ASSERT_EQ(from_postscript.width, 1240);
            ASSERT_EQ(from_postscript.height, 1754);
            ASSERT_EQ(from_ghostscript.width, 1240);
            ASSERT_EQ(from_ghostscript.height, 1754);
            ASSERT_EQ(from_poppler.width, 1240);
            int ink = dark_pixels(from_postscript);
            ASSERT_GT(ink, 10000);
            EXPECT_LE(differing_pixels(from_postscript, from_ghostscript), ink / 100);
            EXPECT_LE(pixels_without_neighbour(from_postscript, from_ghostscript), ink / 2000);
            EXPECT_LE(pixels_without_neighbour(from_ghostscript, from_postscript), ink / 2000);
            EXPECT_LE(pixels_without_neighbour(from_postscript, from_poppler), ink / 200);
            EXPECT_LE(pixels_without_neighbour(from_poppler, from_postscript), ink / 200);
        }
    }
}

// The words of a card besides numbers, as pdftotext splits them, and the
// headings of the one board column.
std::vector<std::string> pdf_card_words() {
    std::vector<std::string> words = {"Laufkarte", "Karte", "f\xc3\xbcr", "Paar", "Tische",
                                      "RUNDE",     "AM",    "TISCH",      "ALS",  "GEGNER",
                                      "NS",        "OW",    "Pause",      "-",    "\xc2\xa7",
                                      "S",         "*",     "+",          "Guide", "card",
                                      "Card",      "for",   "Pair",       "tables", "ROUND",
                                      "AT",        "TABLE", "AS",         "VERSUS", "EW",
                                      "Sit",       "out",   "RUN-",       "DE",   "GEG-",
                                      "NER",       "BEI",   "BOARDS",     "ROU-", "ND",
                                      "VER-",      "SUS"};
    for (const std::string& heading : board_column_headings()) {
        words.push_back(heading);
    }
    return words;
}

// The words of a page with the headings "2 BOARDS", "3 BOARDS" and the
// others each one word again, as the card shows them: pdftotext splits them
// at the blank, and their digit alone is no number of the card.
std::vector<pdf_word> with_headings_whole(const std::vector<pdf_word>& words) {
    std::vector<pdf_word> joined;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const pdf_word& word = words[i];
        if (word.text.size() == 1 && word.text[0] >= '1' && word.text[0] <= '9' &&
            i + 1 < words.size() &&
            (words[i + 1].text == "BOARDS" || words[i + 1].text == "BOARD") &&
            words[i + 1].y_max == word.y_max) {
            pdf_word heading = word;
            heading.text = word.text + " " + words[i + 1].text;
            heading.x_max = words[i + 1].x_max;
            heading.y_min = std::min(word.y_min, words[i + 1].y_min);
            joined.push_back(heading);
            ++i;
        } else {
            joined.push_back(word);
        }
    }
    return joined;
}

// The words of the notes under the cards of a run of the case in either
// language, as pdftotext splits them, the name of its movement file among
// them.
std::vector<std::string> with_note_words(std::vector<std::string> words, const sweep_case& c) {
    for (const char* word :
         {"Bewegung:",   "Paare,",    "Tische,", "Runden,",      "Boards\xc3\xa4tze,",
          "aus",         "Paar",      "am",      "Zusatztisch,", "Director",
          "(bleibt",     "Tisch)",    "bleibt",  "Tisch",        "spielt",
          "die",         "letzte",    "Runde",   "gegen",        "den",
          "Zusatztisch", "Movement:", "pairs,",  "tables,",      "rounds,",
          "board",       "sets,",     "from",    "pair",         "at",
          "the",         "extra",     "table,",  "(stays",       "table)",
          "stays",       "table",     "plays",   "in",           "last",
          "round",       "Paar,",     "Tisch,",  "Runde,",       "Boardsatz,",
          "pair,",       "table,",    "round,",  "set,"}) {
        words.push_back(word);
    }
    words.push_back(sweep_input_name(c));
    return words;
}

// The notes under pdfcards' cards stand 6 mm clear of the paper's edges (8
// on A4, which the frame's own test shows).
constexpr double notes_margin_mm = 6;

class pdfcards_rendered : public testing::TestWithParam<sweep_case> {};

// The file of every size of the sweep, its pages rendered twice at 300 dpi
// by Ghostscript, with its texts alone and with its rules alone, and
// measured with the words and boxes that pdftotext finds.
TEST_P(pdfcards_rendered, keeps_every_text_clear_within_its_card_and_tall_enough) {
    REQUIRE_PDF_TOOLS();
    const sweep_case& c = GetParam();
    scratch_directory work;
    write_file(work.file(sweep_input_name(c)), sweep_movement_file(c));
    program_result cards = run_program(pdfcards_path(), sweep_arguments(c), work.path());
    ASSERT_EQ(cards.status, 0) << cards.err;
    std::string name = "bri" + two_digits((c.pairs + 1) / 2) + two_digits(c.rounds) + ".pdf";
    expect_qpdf_accepts(work, name);
    expect_pdf_card_pages_measured(work, name, sweep_card_places(c),
                                   with_note_words(pdf_card_words(), c), with_headings_whole,
                                   notes_margin_mm);
}

// The words of a table card besides numbers, as pdftotext splits them.
std::vector<std::string> pdf_table_card_words() {
    std::vector<std::string> words = {"Tischkarte", "Tisch",  "Runde", "NS",     "OW",
                                      "von",        "an",     "frei",  "Ablage", "Teil",
                                      "Table",      "card",   "Round", "EW",     "from",
                                      "to",         "table",  "free",  "Stand",  "Part"};
    for (const std::string& heading : board_column_headings()) {
        words.push_back(heading);
    }
    return words;
}

// The table cards of the same runs, one a table played at, in their own
// file: two frames to a page, each of at most 14 rounds, every text inside
// its frame or in the note line below the frames, clear of the others, the
// rules and the cut marks, 8 mm from the paper's edges (A4 and Letter),
// every digit at least 4 mm.
// Runs of more than 70 pages (100 tables and more of more than 14 rounds)
// are left to the others: their frames are those of smaller runs, three-
// and four-digit numbers and long cards are in p254_r13_b255 (64 pages),
// p254_r13_b255_nine_boards and p12_r255_b11, and their pages would take
// 10 to 50 seconds each.
TEST_P(pdfcards_rendered, keeps_every_text_of_the_table_cards_clear_and_4_mm_tall) {
    REQUIRE_PDF_TOOLS();
    const sweep_case& c = GetParam();
    const int tables = sweep_table_card_places(c) / ((c.rounds + 22) / 23);
    const int frames = tables * ((c.rounds + 13) / 14);
    if ((frames + 1) / 2 > 70) {
        GTEST_SKIP() << (frames + 1) / 2 << " pages of table cards: measured in smaller runs";
    }
    scratch_directory work;
    write_file(work.file(sweep_input_name(c)), sweep_movement_file(c));
    std::vector<std::string> arguments = sweep_arguments(c);
    arguments.push_back("-t");
    program_result cards = run_program(pdfcards_path(), arguments, work.path());
    ASSERT_EQ(cards.status, 0) << cards.err;
    std::string name = "brt" + two_digits((c.pairs + 1) / 2) + two_digits(c.rounds) + ".pdf";
    expect_qpdf_accepts(work, name);
    page_expectation expected;
    expected.notes_below_cards = true;
    expected.least_page_margin_mm = 8;
    expected.least_digit_height_mm = 4.0;
    expected.known_texts = with_note_words(pdf_table_card_words(), c);
    expect_pdf_pages_measured(
        work, name, (frames + 1) / 2,
        [&](int k) {
            page_expectation page = expected;
            page.cards = std::min(2, frames - 2 * (k - 1));
            return page;
        },
        with_headings_whole);
}

INSTANTIATE_TEST_SUITE_P(sweep, pdfcards_rendered, testing::ValuesIn(card_sweep()),
                         [](const testing::TestParamInfo<sweep_case>& info) {
                             return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(english, pdfcards_rendered, testing::ValuesIn(english_card_sweep()),
                         [](const testing::TestParamInfo<sweep_case>& info) {
                             return std::string(info.param.name);
                         });

// The same on US Letter and in English.
INSTANTIATE_TEST_SUITE_P(letter, pdfcards_rendered, testing::ValuesIn(pdf_letter_card_sweep()),
                         [](const testing::TestParamInfo<sweep_case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
