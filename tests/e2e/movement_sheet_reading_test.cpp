// The movement sheet of every card program as a reader sees it: each format's
// file made into PDF by its own tool (Ghostscript's ps2pdf for PostScript,
// pdflatex for LaTeX, none for pdfcards), its words found with their places
// by pdftotext, and every cell read back under its table and beside its round
// as the page's own headings place them. The cells must be those of
// movetext's CSV of the same movement file, pairs and boards. The rendered
// pages are measured too: no text on another or on a rule, every text on the
// page, every digit at least 2 mm tall, and as many pages as the sheet's model
// lays out. With "-aN" the boards are those of movetext's CSV of N boards a
// round. Needs Ghostscript, pdflatex and pdftotext.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "card_sweep.h"
#include "chart.h"
#include "movement_csv.h"
#include "movement_file.h"
#include "movement_sheet.h"
#include "pdf_words.h"
#include "program_run.h"
#include "rendered_layout.h"

namespace {

// The tools this test needs that are not on PATH, or an empty text.
std::string missing_tools() {
    std::string missing;
    for (const char* tool : {"gs", "ps2pdf", "pdflatex", "pdftotext"}) {
        if (!have_command(tool)) {
            missing += std::string(missing.empty() ? "" : ", ") + tool;
        }
    }
    return missing;
}

// Skips the test where a tool is missing, or fails it where every tool is
// required.
#define REQUIRE_TOOLS()                                                                \
    do {                                                                               \
        std::string missing = missing_tools();                                         \
        if (!missing.empty()) {                                                        \
            ASSERT_FALSE(real_clients_required())                                      \
                << "REQUIRE_REAL_CLIENTS=1, but these tools are missing: " << missing; \
            GTEST_SKIP() << "cannot read the sheets here, missing: " << missing;       \
        }                                                                              \
    } while (false)

program_result run_shell(const std::string& command, const std::string& directory) {
    return run_program("/bin/sh", {"-c", command}, directory);
}

struct sheet_format {
    const char* name;
    std::string program;
    const char* extension;
    // Makes "sheet.pdf" of the program's file, named by its stem.
    std::string to_pdf;
};

std::vector<sheet_format> sheet_formats() {
    return {
        {"postscript", pscards_path(), ".ps", "exec ps2pdf STEM.ps sheet.pdf"},
        {"latex", texcards_path(), ".tex",
         "pdflatex -interaction=nonstopmode -halt-on-error STEM.tex > latex.log && "
         "mv STEM.pdf sheet.pdf"},
        {"pdf", pdfcards_path(), ".pdf", "exec mv STEM.pdf sheet.pdf"},
    };
}

// Runs the format's program with the arguments in work, on the movement file
// that stands there, and makes sheet.pdf of what it wrote, brm<stem>.
void make_sheet_pdf(const scratch_directory& work, const sheet_format& format,
                    const std::vector<std::string>& arguments, const std::string& stem) {
    program_result cards = run_program(format.program, arguments, work.path());
    ASSERT_EQ(cards.status, 0) << cards.err;
    std::string command = format.to_pdf;
    for (std::string::size_type at = command.find("STEM"); at != std::string::npos;
         at = command.find("STEM")) {
        command.replace(at, 4, stem);
    }
    program_result made = run_shell(command, work.path());
    ASSERT_EQ(made.status, 0) << made.out << made.err << read_file(work.file("latex.log"));
}

std::vector<std::vector<pdf_word>> words_of(const scratch_directory& work) {
    program_result words = run_shell("exec pdftotext -bbox sheet.pdf words.html", work.path());
    EXPECT_EQ(words.status, 0) << words.err;
    return pdf_words_of_pages(read_file(work.file("words.html")));
}

// The two texts of a cell as read, and how often it was read.
struct read_cell {
    std::string pairs;
    std::string boards;
    int reads = 0;
};

using sheet_cells = std::map<std::pair<int, int>, read_cell>;  // by round and table

bool is_number(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

double middle_x(const pdf_word& word) {
    return (word.x_min + word.x_max) / 2;
}

double middle_y(const pdf_word& word) {
    return (word.y_min + word.y_max) / 2;
}

// The heading whose middle is nearest to at, among middles by number.
int nearest(const std::map<int, double>& middles, double at) {
    int found = 0;
    double distance = 1e9;
    for (const auto& [number, middle] : middles) {
        if (std::fabs(middle - at) < distance) {
            distance = std::fabs(middle - at);
            found = number;
        }
    }
    return found;
}

// The words of a page's corner, the columns' over the rows', in either
// language: by table "Tisch" over "Runde", by pair "Runde" over "Paar".
struct corner_words {
    const char* columns;
    const char* rows;
    bool by_pair;
};

constexpr corner_words corners[] = {{"Tisch", "Runde", false}, {"Table", "Round", false},
                                    {"Runde", "Paar", true},   {"Round", "Pair", true}};

// Reads the cells of one page into cells (by table) or seats (by pair) as a
// reader would: the corner's two words mark the heading row, whose numbers
// right of the corner head the columns; the numbers below the corner head
// the rows. Every other word below the heading row belongs to the column and
// the row of the nearest headings: by table the pairs above the row's middle
// and the boards below, by pair the table (a number) above the direction or
// the word for a pause, the words of one text joined by a blank.
void read_page(const std::vector<pdf_word>& words, sheet_cells& cells, sheet_cells& seats) {
    const pdf_word* top = nullptr;
    const pdf_word* bottom = nullptr;
    bool by_pair = false;
    for (const corner_words& corner : corners) {
        for (const pdf_word& word : words) {
            if (word.text == corner.columns && top == nullptr) {
                top = &word;
            }
        }
        for (const pdf_word& word : words) {
            if (top != nullptr && word.text == corner.rows && word.y_min > top->y_min &&
                bottom == nullptr) {
                bottom = &word;
            }
        }
        if (top != nullptr && bottom != nullptr) {
            by_pair = corner.by_pair;
            break;
        }
        top = bottom = nullptr;
    }
    ASSERT_NE(bottom, nullptr) << "no corner";
    const double corner_right = top->x_max;
    std::map<int, double> columns;
    std::map<int, double> rows;
    for (const pdf_word& word : words) {
        double y = middle_y(word);
        if (is_number(word.text) && y > top->y_min && y < bottom->y_max &&
            word.x_min > corner_right) {
            columns[std::stoi(word.text)] = middle_x(word);
        } else if (is_number(word.text) && y > bottom->y_max && middle_x(word) < corner_right) {
            rows[std::stoi(word.text)] = y;
        }
    }
    ASSERT_FALSE(columns.empty());
    ASSERT_FALSE(rows.empty());
    sheet_cells& read = by_pair ? seats : cells;
    for (const pdf_word& word : words) {
        double x = middle_x(word);
        double y = middle_y(word);
        if (y <= bottom->y_max || x <= corner_right) {
            continue;
        }
        int r = nearest(rows, y);
        read_cell& cell = read[{r, nearest(columns, x)}];
        bool upper = by_pair ? is_number(word.text) : y < rows[r];
        std::string& text = upper ? cell.pairs : cell.boards;
        if (!upper && !text.empty()) {
            text += " ";
        } else {
            EXPECT_EQ(text, "") << "row " << r << ": a second text '" << word.text << "'";
        }
        text += word.text;
    }
    for (const auto& [r, middle] : rows) {
        for (const auto& [c, centre] : columns) {
            ++read[{r, c}].reads;
        }
    }
}

// The words of a language.
struct sheet_words {
    const char* title;
    const char* pause;
    const char* east_west;
};

constexpr sheet_words german = {"Bewegungsplan", "Pause", "OW"};
constexpr sheet_words english = {"Movement", "Sit out", "EW"};

// The cells of movetext's CSV, "round,table,ns,ew,board_set,first_board,
// last_board", a sit-out pair as 0: the pairs "ns-ew" over the boards
// "first-last" ("first" alone for a set of one board), or the pair that sits
// out over "Pause".
sheet_cells cells_of_csv(const std::string& csv, const sheet_words& language) {
    sheet_cells cells;
    for (const csv_row& row : csv_rows(csv)) {
        read_cell& cell = cells[{row.round, row.table}];
        cell.reads = 1;
        if (row.north_south == 0 || row.east_west == 0) {
            cell.pairs = std::to_string(row.north_south + row.east_west);
            cell.boards = language.pause;
        } else {
            cell.pairs = std::to_string(row.north_south) + "-" + std::to_string(row.east_west);
            cell.boards = std::to_string(row.first_board);
            if (row.last_board != row.first_board) {
                cell.boards += "-" + std::to_string(row.last_board);
            }
        }
    }
    return cells;
}

// The cells of the grid by pair from the same CSV, by pair and round: the
// table over "NS" or the East-West word for each of the two pairs, or the
// word for a pause alone for the pair that meets the sit-out pair (0).
sheet_cells seats_of_csv(const std::string& csv, const sheet_words& language) {
    sheet_cells seats;
    for (const csv_row& row : csv_rows(csv)) {
        if (row.north_south == 0 || row.east_west == 0) {
            seats[{row.north_south + row.east_west, row.round}] = {"", language.pause, 1};
        } else {
            seats[{row.north_south, row.round}] = {std::to_string(row.table), "NS", 1};
            seats[{row.east_west, row.round}] = {std::to_string(row.table), language.east_west, 1};
        }
    }
    return seats;
}

std::string cell_list(const sheet_cells& cells) {
    std::string list;
    for (const auto& [at, cell] : cells) {
        list += "round " + std::to_string(at.first) + " table " + std::to_string(at.second) + ": " +
                cell.pairs + " / " + cell.boards + " read " + std::to_string(cell.reads) + "\n";
    }
    return list;
}

struct generated_movement {
    const char* name;
    const char* description;          // in examples/
    std::vector<std::string> counts;  // movegen's -p, -r and -b
    std::string stem;                 // <TT><RR>
    int pages;                        // worked out by hand
    std::size_t cells;                // tables x rounds
    std::size_t seats;                // real pairs x rounds
    bool in_english;                  // read once more in English on US Letter
    int boards_a_round = 0;           // "-aN", none without
};

// The movements generated by movegen: the 14-pair and the 13-pair example
// on one portrait page a grid, and the 30-pair example made 40 rounds long,
// whose 15 tables turn the pages (13 two-digit columns across a portrait
// page, 19 across a landscape one), whose rounds take three pages of 16 by
// table, and whose grid by pair takes 2 x 2 landscape pages (29 rounds
// across, 16 pairs down). Then the 14 pairs at 3 boards a round, and the
// 13 pairs at 9, whose boards of three digits still leave one portrait page
// a grid, and at 1 in English.
std::vector<generated_movement> generated_movements() {
    return {
        {"14 pairs", "fair07.txt", {"-p14", "-b13"}, "0713", 2, 91, 182, false},
        {"13 pairs", "fair07-13-pairs.txt", {"-p13", "-b13"}, "0713", 2, 91, 169, true},
        {"40 rounds", "fair15.txt", {"-p30", "-r40", "-b40"}, "1540", 7, 600, 1200, false},
        {"14 pairs, 3 boards", "fair07.txt", {"-p14", "-b13"}, "0713", 2, 91, 182, false, 3},
        {"13 pairs, 9 boards", "fair07-13-pairs.txt", {"-p13", "-b13"}, "0713", 2, 91, 169, false,
         9},
        {"13 pairs, 1 board", "fair07-13-pairs.txt", {"-p13", "-b13"}, "0713", 2, 91, 169, true,
         1},
    };
}

// The switches of a language and a paper in each format: English is "-e"
// but in texcards, whose "-e" is the document class.
std::vector<std::string> english_letter(const sheet_format& format) {
    return {std::string(format.name) == "latex" ? "-E" : "-e", "-l"};
}

TEST(movement_sheet_reading, reads_every_cell_back_as_movetext_gives_it) {
    REQUIRE_TOOLS();
    for (const generated_movement& m : generated_movements()) {
        SCOPED_TRACE(m.name);
        scratch_directory source;
        std::vector<std::string> generate = m.counts;
        generate.push_back(std::string(SOURCE_DIR) + "/examples/" + m.description);
        program_result generated = run_program(movegen_path(), generate, source.path());
        ASSERT_EQ(generated.status, 0) << generated.err;
        const std::string movement = read_file(source.file("brip" + m.stem + ".fr"));
        ASSERT_FALSE(movement.empty());
        std::vector<std::string> counts(m.counts.begin(), m.counts.end() - 1);
        std::vector<std::string> csv_arguments = counts;
        const int boards = m.boards_a_round != 0 ? m.boards_a_round : 2;
        csv_arguments.insert(csv_arguments.end(),
                             {"-c" + std::to_string(boards), "brip" + m.stem + ".fr"});
        program_result csv = run_program(movetext_path(), csv_arguments, source.path());
        ASSERT_EQ(csv.status, 0) << csv.err;
        ASSERT_EQ(cells_of_csv(csv.out, german).size(), m.cells);
        ASSERT_EQ(seats_of_csv(csv.out, german).size(), m.seats);

        for (const sheet_format& format : sheet_formats()) {
            for (const sheet_words* language : {&german, &english}) {
                if (language == &english && !m.in_english) {
                    continue;
                }
                SCOPED_TRACE(std::string(format.name) + " " + language->title);
                scratch_directory work;
                write_file(work.file("brip" + m.stem + ".tue"), movement);
                std::vector<std::string> arguments = counts;
                arguments.push_back("-m");
                if (m.boards_a_round != 0) {
                    arguments.push_back("-a" + std::to_string(m.boards_a_round));
                }
                if (language == &english) {
                    for (const std::string& argument : english_letter(format)) {
                        arguments.push_back(argument);
                    }
                }
                make_sheet_pdf(work, format, arguments, "brm" + m.stem);
                std::vector<std::vector<pdf_word>> pages = words_of(work);
                ASSERT_EQ(pages.size(), static_cast<std::size_t>(m.pages));
                sheet_cells cells;
                sheet_cells seats;
                for (const std::vector<pdf_word>& page : pages) {
                    read_page(page, cells, seats);
                    EXPECT_EQ(page.at(0).text, language->title);
                }
                EXPECT_EQ(cell_list(cells), cell_list(cells_of_csv(csv.out, *language)));
                EXPECT_EQ(cell_list(seats), cell_list(seats_of_csv(csv.out, *language)));
            }
        }
    }
}

// The pages the sheet's model lays out for the movement file of the case.
int model_pages(const scratch_directory& work, const sweep_case& c) {
    chart movement =
        allocate_chart(static_cast<std::int16_t>(c.pairs), static_cast<std::int16_t>(c.rounds));
    read_movement_file(work.file(sweep_input_name(c)).c_str(), movement);
    card_deck deck;
    deck.movement = &movement;
    deck.tables = movement.tables;
    settings options;
    for (const std::string& argument : c.arguments) {
        if (argument.starts_with("+")) {
            deck.extra_pair = static_cast<std::int16_t>(std::stoi(argument.substr(1)));
        }
        options.english = options.english || argument == "-e" || argument == "-E";
        options.letter = options.letter || argument == "-l";
        if (argument.starts_with("-a")) {
            deck.boards_a_round = static_cast<std::int16_t>(std::stoi(argument.substr(2)));
        }
    }
    int pages = make_movement_sheet(deck, options).pages;
    release_chart(movement);
    return pages;
}

// The measuring cuts a word's box short of the font's depth, which no digit
// reaches; the commas of the counts reach into it, in cmss further than in
// Helvetica, and their words keep their whole depth.
std::vector<pdf_word> with_the_commas_depth(const std::vector<pdf_word>& words) {
    std::vector<pdf_word> adjusted = words;
    for (pdf_word& word : adjusted) {
        if (word.text.ends_with(",")) {
            word.y_max += 0.25 * (word.y_max - word.y_min);
        }
    }
    return adjusted;
}

struct rendered_case {
    sheet_format format;
    sweep_case movement;
};

void PrintTo(const rendered_case& c, std::ostream* out) {
    *out << c.format.name << "_" << c.movement.name;
}

class movement_sheet_rendered : public testing::TestWithParam<rendered_case> {};

TEST_P(movement_sheet_rendered, keeps_every_text_clear_on_the_page_and_tall_enough) {
    REQUIRE_TOOLS();
    const sweep_case& c = GetParam().movement;
    scratch_directory work;
    write_file(work.file(sweep_input_name(c)), sweep_movement_file(c));
    std::vector<std::string> arguments = {"-p" + std::to_string(c.pairs),
                                          "-r" + std::to_string(c.rounds), "-m"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    char stem[32];
    std::snprintf(stem, sizeof stem, "brm%02d%02d", (c.pairs + 1) / 2, c.rounds);
    make_sheet_pdf(work, GetParam().format, arguments, stem);
    page_expectation expected;
    expected.within_cards = false;
    expected.least_page_margin_mm = 5;
    expected.least_digit_height_mm = 2.0;
    expected.known_texts = {"Bewegungsplan", "Paare,", "Paar,",  "Tische,", "Tisch,", "Runden",
                            "Runde",         "Tisch",  "Paar",   "Pause",   "Seite",  "NS",
                            "OW",            "Movement", "pairs,", "pair,", "tables,", "table,",
                            "rounds",        "round",  "Table",  "Round",   "Pair",   "Sit",
                            "out",           "EW",     "Page"};
    expect_pdf_pages_measured(
        work, "sheet.pdf", model_pages(work, c), [&](int) { return expected; },
        with_the_commas_depth);
}

std::vector<rendered_case> rendered_cases() {
    std::vector<rendered_case> cases;
    for (const sheet_format& format : sheet_formats()) {
        for (const sweep_case& movement : sheet_sweep()) {
            cases.push_back({format, movement});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(sweep, movement_sheet_rendered, testing::ValuesIn(rendered_cases()),
                         [](const testing::TestParamInfo<rendered_case>& info) {
                             return std::string(info.param.format.name) + "_" +
                                    info.param.movement.name;
                         });

}  // namespace
