// The travellers and the set-up (both -z) of every card program as a reader
// sees them: each format's file made into PDF by its own tool (Ghostscript's
// ps2pdf for PostScript, pdflatex for LaTeX, none for pdfcards), its words
// found with their places by pdftotext, every traveller's games read back in
// the order they stand, board by board, and every table's first board set and
// the sets on the stand read back from the set-up, each compared with what
// movetext's CSV of the same movement file gives with the same boards a
// round. The dealer and the vulnerability of every board are checked against
// the standard cycle of 16 boards, written out here. The rendered pages are
// measured too: no text on another or on a rule, every text on the page,
// every digit at least 2 mm tall. All of it in German on A4, in English
// ("-E") and on US Letter ("-l"). Needs Ghostscript, pdflatex and pdftotext.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "card_sweep.h"
#include "movement_cases.h"
#include "movement_csv.h"
#include "pdf_words.h"
#include "program_run.h"

namespace {

constexpr double mm_per_point = 25.4 / 72;

std::string missing_tools() {
    std::string missing;
    for (const char* tool : {"gs", "ps2pdf", "pdflatex", "pdftotext"}) {
        if (!have_command(tool)) {
            missing += std::string(missing.empty() ? "" : ", ") + tool;
        }
    }
    return missing;
}

#define REQUIRE_TOOLS()                                                                \
    do {                                                                               \
        std::string missing = missing_tools();                                         \
        if (!missing.empty()) {                                                        \
            ASSERT_FALSE(real_clients_required())                                      \
                << "REQUIRE_REAL_CLIENTS=1, but these tools are missing: " << missing; \
            GTEST_SKIP() << "cannot read the prints here, missing: " << missing;       \
        }                                                                              \
    } while (false)

struct print_format {
    const char* name;
    std::string program;
    const char* extension;
    // Makes "print.pdf" of the program's file, named by its stem.
    std::string to_pdf;
};

std::vector<print_format> print_formats() {
    return {
        {"postscript", pscards_path(), ".ps", "exec ps2pdf STEM.ps print.pdf"},
        {"latex", texcards_path(), ".tex",
         "pdflatex -interaction=nonstopmode -halt-on-error STEM.tex > latex.log && "
         "mv STEM.pdf print.pdf"},
        {"pdf", pdfcards_path(), ".pdf", "exec cp STEM.pdf print.pdf"},
    };
}

// Makes print.pdf in work of the format's file of the stem.
void make_print_pdf(const scratch_directory& work, const print_format& format,
                    const std::string& stem) {
    std::string command = format.to_pdf;
    for (std::size_t at = command.find("STEM"); at != std::string::npos;
         at = command.find("STEM")) {
        command.replace(at, 4, stem);
    }
    program_result made = run_program("/bin/sh", {"-c", command}, work.path());
    ASSERT_EQ(made.status, 0) << made.out << made.err;
}

// A word where it stands on its page: the middle of its box in millimetres
// from the page's top left.
struct placed_word {
    std::string text;
    double x;
    double y;
    double left;
};

// A word as the prints spell it: Ghostscript's minus sign, which the
// ISO Latin 1 encoding of the PostScript fonts puts at the hyphen's code, as
// the hyphen, and LaTeX's u and a with a combining diaeresis as the one
// letter.
std::string as_printed(std::string text) {
    const std::pair<const char*, const char*> undone[] = {
        {"\xe2\x88\x92", "-"}, {"u\xcc\x88", "\xc3\xbc"}, {"a\xcc\x88", "\xc3\xa4"}};
    for (const auto& [from, to] : undone) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from)) {
            text.replace(at, std::string(from).size(), to);
        }
    }
    return text;
}

std::vector<std::vector<placed_word>> words_of(const scratch_directory& work,
                                               const std::string& name) {
    program_result words = run_program(
        "/bin/sh", {"-c", "exec pdftotext -bbox " + name + " words.html"}, work.path());
    EXPECT_EQ(words.status, 0) << words.err;
    std::vector<std::vector<placed_word>> pages;
    for (const std::vector<pdf_word>& page : pdf_words_of_pages(read_file(work.file("words.html")))) {
        std::vector<placed_word> placed;
        for (const pdf_word& word : page) {
            placed.push_back({as_printed(word.text), (word.x_min + word.x_max) / 2 * mm_per_point,
                              (word.y_min + word.y_max) / 2 * mm_per_point,
                              word.x_min * mm_per_point});
        }
        pages.push_back(placed);
    }
    return pages;
}

// The words of a line, left to right, joined by blanks.
std::string joined(std::vector<placed_word> words) {
    std::sort(words.begin(), words.end(),
              [](const placed_word& a, const placed_word& b) { return a.left < b.left; });
    std::string text;
    for (const placed_word& word : words) {
        text += (text.empty() ? "" : " ") + word.text;
    }
    return text;
}

// The words of the prints in a language, as pdftotext gives them (UTF-8):
// the traveller's title, the labels of the dealer and the vulnerability, the
// dealers North, East, South and West and the vulnerabilities none,
// North-South, East-West and all; the set-up's title, sections and
// headings, and its word for a table empty in round 1.
struct print_language {
    const char* traveller;
    const char* dealer;
    const char* vulnerable;
    const char* dealers[4];
    const char* none;
    const char* north_south;
    const char* east_west;
    const char* all;
    const char* set_up;
    const char* to_the_tables;
    const char* to_the_stand;
    const char* table;
    const char* board_set;
    const char* free;
};

const print_language german = {"Laufzettel",
                               "Teiler:",
                               "Gefahr:",
                               {"Nord", "Ost", "S\xc3\xbc" "d", "West"},
                               "keine",
                               "NS",
                               "OW",
                               "alle",
                               "Aufbau vor der ersten Runde",
                               "An die Tische",
                               "Auf die Ablage",
                               "Tisch",
                               "Satz",
                               "frei"};
const print_language english = {"Traveller",
                                "Dealer:",
                                "Vulnerable:",
                                {"North", "East", "South", "West"},
                                "None",
                                "N-S",
                                "E-W",
                                "All",
                                "Set-up before the first round",
                                "To the tables",
                                "To the stand",
                                "Table",
                                "Set",
                                "free"};

// Where the prints stand on a paper: the left edge of the frames, the grid
// and the set-up's blocks, 190 mm wide and centred; the travellers' frames,
// two a page 8 mm from the paper's top with 10 mm between them, the lower
// one's foot 8 mm above the paper's foot and the note line's depth, 5.5 +
// 0.22 x 2.2 / 0.72 mm; the height of a traveller's row, 14 of them between
// the 40 mm of the frame's title, labels and two heading rows and the 2.5
// mm at its foot; and the foot of the lower frame and of the set-up's
// lowest line, below which only the note stands.
struct print_paper_case {
    double left;
    double frame_tops[2];
    double frame_height;
    double row_height;
    double foot() const { return frame_tops[1] + frame_height; }
};

constexpr double notes_depth = 5.5 + 0.22 * 2.2 / 0.72;
// A4: (297 - 26 - 6.17) / 2 = 132.41 mm frames, (132.41 - 42.5) / 14 =
// 6.42 mm rows.
constexpr double a4_frame = (297 - 26 - notes_depth) / 2;
const print_paper_case a4 = {10, {8, 18 + a4_frame}, a4_frame, (a4_frame - 42.5) / 14};
// Letter, 215.9 by 279.4 mm: (215.9 - 190) / 2 = 12.95 mm from the sides,
// (279.4 - 26 - 6.17) / 2 = 123.61 mm frames, 5.79 mm rows.
constexpr double letter_frame = (279.4 - 26 - notes_depth) / 2;
const print_paper_case letter = {
    12.95, {8, 18 + letter_frame}, letter_frame, (letter_frame - 42.5) / 14};

// A language and a paper, and the switches that ask for them.
struct print_variant {
    const char* name;
    std::vector<std::string> switches;
    const print_language* words;
    const print_paper_case* paper;
};

const print_variant german_a4 = {"German on A4", {}, &german, &a4};

// A traveller as the test writes it: "board dealer vulnerability:" and a
// game after another, "round/table NS-EW".
using traveller_texts = std::map<int, std::string>;  // by board

// The dealer and the vulnerability of board b as the cycle of 16 boards
// gives them, in the travellers' words.
std::string dealt(const print_language& words, int board) {
    const char* const n = words.none;
    const char* const ns = words.north_south;
    const char* const ew = words.east_west;
    const char* const all = words.all;
    const char* const cycle[16] = {n, ns, ew, all, ns, ew, all, n, ew, all, n, ns, all, n, ns, ew};
    return std::string(words.dealers[(board - 1) % 4]) + " " + cycle[(board - 1) % 16] + ":";
}

// The travellers the CSV gives: every board of a set that a game of two real
// pairs plays, its games in the CSV's order, which is the playing order; the
// extra pair's games at the table one above the last.
traveller_texts travellers_from_csv(const std::string& csv, int tables, int pairs,
                                    int extra_pair, const print_language& words) {
    traveller_texts travellers;
    for (const csv_row& row : csv_rows(csv)) {
        if (row.north_south < 1 || row.north_south > pairs || row.east_west < 1 ||
            row.east_west > pairs || row.board_set < 1) {
            continue;
        }
        const bool extra =
            extra_pair != 0 && (row.north_south == extra_pair || row.east_west == extra_pair);
        const int table = extra ? tables + 1 : row.table;
        for (int b = row.first_board; b <= row.last_board; ++b) {
            std::string& text = travellers[b];
            if (text.empty()) {
                text = std::to_string(b) + " " + dealt(words, b);
            }
            text += ' ';
            text += std::to_string(row.round) + "/" + std::to_string(table) + " " +
                    std::to_string(row.north_south) + "-" + std::to_string(row.east_west);
        }
    }
    return travellers;
}

// The travellers of the file's pages: two frames a page, where the paper
// has them; in a frame the board after "Board", the words after the labels
// of the dealer and the vulnerability, and a row of games a row's height
// apart from 40 mm below the frame's top, round, table and the two pairs in
// the first 58 mm of the grid. A traveller in several frames goes on in the
// next one.
traveller_texts travellers_read(const std::vector<std::vector<placed_word>>& pages,
                                const print_variant& variant) {
    const print_language& words = *variant.words;
    const print_paper_case& paper = *variant.paper;
    const std::string dealer = std::string(words.dealer) + " ";
    const std::string vulnerable = std::string(" ") + words.vulnerable + " ";
    traveller_texts travellers;
    for (const std::vector<placed_word>& page : pages) {
        for (double top : paper.frame_tops) {
            std::map<int, std::vector<placed_word>> rows;
            std::vector<placed_word> title;
            std::vector<placed_word> label;
            for (const placed_word& word : page) {
                const double down = word.y - top;
                if (down < 0 || down > paper.frame_height) {
                    continue;
                }
                if (down < 14) {
                    title.push_back(word);
                } else if (down < 25) {
                    label.push_back(word);
                } else if (down > 40 && word.x < paper.left + 58) {
                    rows[static_cast<int>((down - 40) / paper.row_height)].push_back(word);
                }
            }
            if (title.empty()) {
                continue;
            }
            const std::string head = joined(title);  // "Laufzettel Board 7"
            const std::size_t at = head.find("Board ");
            if (!head.starts_with(words.traveller) || at == std::string::npos) {
                ADD_FAILURE() << "no board in the title: " << head;
                continue;
            }
            const int board = std::stoi(head.substr(at + 6));
            std::string& text = travellers[board];
            if (text.empty()) {
                // "Teiler: Nord Gefahr: keine", and "Teil 1/2" of a long one.
                const std::string line = joined(label);
                const std::size_t after = line.find(vulnerable);
                if (!line.starts_with(dealer) || after == std::string::npos) {
                    ADD_FAILURE() << "board " << board << ": labels " << line;
                    continue;
                }
                const std::string rest = line.substr(after + vulnerable.size());
                text = std::to_string(board) + " " +
                       line.substr(dealer.size(), after - dealer.size()) + " " +
                       rest.substr(0, rest.find(' ')) + ":";
            }
            for (const auto& [index, in_row] : rows) {
                std::vector<placed_word> sorted = in_row;
                std::sort(sorted.begin(), sorted.end(),
                          [](const placed_word& a, const placed_word& b) { return a.x < b.x; });
                if (sorted.size() != 4) {
                    ADD_FAILURE() << "board " << board << ": row " << joined(in_row);
                    continue;
                }
                text += " " + sorted[0].text + "/" + sorted[1].text + " " + sorted[2].text + "-" +
                        sorted[3].text;
            }
        }
    }
    return travellers;
}

// The set-up as the test writes it: "t:k a-b" for a table with its set and
// boards, "t:frei", then "stand" and "k a-b" for every set there.
std::vector<std::string> set_up_from_csv(const std::string& csv, int tables, int pairs,
                                         int extra_pair, const print_language& words) {
    const std::vector<csv_row> rows = csv_rows(csv);
    std::map<int, std::string> first;  // by shown table: round 1's game
    std::map<int, bool> played;        // by shown table
    std::map<int, std::string> sets;   // every set's boards
    for (const csv_row& row : rows) {
        if (row.board_set >= 1) {
            sets[row.board_set] =
                row.first_board == row.last_board
                    ? std::to_string(row.first_board)
                    : std::to_string(row.first_board) + "-" + std::to_string(row.last_board);
        }
        if (row.north_south < 1 || row.north_south > pairs || row.east_west < 1 ||
            row.east_west > pairs) {
            continue;
        }
        const bool extra =
            extra_pair != 0 && (row.north_south == extra_pair || row.east_west == extra_pair);
        const int table = extra ? tables + 1 : row.table;
        played[table] = true;
        if (row.round == 1) {
            first[table] = std::to_string(row.board_set);
        }
    }
    std::vector<std::string> lines;
    std::map<std::string, bool> out;
    for (const auto& [table, yes] : played) {
        auto at = first.find(table);
        if (at == first.end()) {
            lines.push_back(std::to_string(table) + ":" + words.free);
        } else {
            lines.push_back(std::to_string(table) + ":" + at->second + " " +
                            sets[std::stoi(at->second)]);
            out[at->second] = true;
        }
    }
    lines.push_back("stand");
    int highest = 0;
    for (const csv_row& row : rows) {
        highest = std::max(highest, row.board_set);
    }
    for (int k = 1; k <= highest; ++k) {
        if (!out[std::to_string(k)]) {
            // A set no row names has no boards in the CSV; it has none to
            // show either, and the test makes none such.
            lines.push_back(std::to_string(k) + " " + sets[k]);
        }
    }
    return lines;
}

// The set-up's pages read back: the rows under "An die Tische" and under
// "Auf die Ablage", three blocks 65 mm apart from the left edge, read as a
// director reads them: on each page a section's first block top to bottom,
// then its second and its third; the heading lines and the note under the
// page left out. Every line's middle stands a whole number of 3.5 mm steps
// below 24 mm, the top of the first.
std::vector<std::string> set_up_read(const std::vector<std::vector<placed_word>>& pages,
                                     const print_variant& variant) {
    const print_language& language = *variant.words;
    std::vector<std::string> lines;
    bool stand = false;
    for (const std::vector<placed_word>& page : pages) {
        std::map<long, std::map<int, std::vector<placed_word>>> by_line;  // by step, block
        for (const placed_word& word : page) {
            if (word.y > variant.paper->foot()) {
                continue;  // the note
            }
            by_line[std::lround((word.y - 24) / 3.5)]
                   [static_cast<int>((word.x - variant.paper->left) / 65)]
                       .push_back(word);
        }
        std::map<int, std::vector<std::string>> blocks;  // a section's rows on the page
        auto read_blocks = [&] {
            for (const auto& [b, rows] : blocks) {
                lines.insert(lines.end(), rows.begin(), rows.end());
            }
            blocks.clear();
        };
        for (const auto& [y, in_line] : by_line) {
            std::vector<placed_word> all;
            for (const auto& [b, words] : in_line) {
                all.insert(all.end(), words.begin(), words.end());
            }
            const std::string line = joined(all);
            if (line.starts_with(language.set_up) || line.starts_with(language.to_the_tables) ||
                line.starts_with(language.table) || line.starts_with(language.board_set)) {
                continue;
            }
            if (line.starts_with(language.to_the_stand)) {
                read_blocks();
                stand = true;
                lines.push_back("stand");
                continue;
            }
            for (const auto& [b, words] : in_line) {
                std::vector<placed_word> sorted = words;
                std::sort(sorted.begin(), sorted.end(),
                          [](const placed_word& a, const placed_word& c) { return a.x < c.x; });
                if (stand && sorted.size() == 2) {
                    blocks[b].push_back(sorted[0].text + " " + sorted[1].text);
                } else if (!stand && sorted.size() == 3) {
                    blocks[b].push_back(sorted[0].text + ":" + sorted[1].text + " " +
                                        sorted[2].text);
                } else if (!stand && sorted.size() == 2 && sorted[1].text == language.free) {
                    blocks[b].push_back(sorted[0].text + ":" + language.free);
                } else {
                    ADD_FAILURE() << "a line of the set-up: " << joined(words);
                }
            }
        }
        read_blocks();
    }
    if (!stand) {
        lines.push_back("stand");
    }
    return lines;
}

// The note line under every page: its words below the lower frame or the
// set-up's lowest line, left to right.
std::vector<std::string> notes_read(const std::vector<std::vector<placed_word>>& pages,
                                    const print_variant& variant) {
    std::vector<std::string> notes;
    for (const std::vector<placed_word>& page : pages) {
        std::vector<placed_word> below;
        std::copy_if(page.begin(), page.end(), std::back_inserter(below),
                     [&](const placed_word& word) { return word.y > variant.paper->foot(); });
        notes.push_back(joined(below));
    }
    return notes;
}

int extra_pair_of(const movement_case& c) {
    for (const std::string& s : c.switches) {
        if (s.starts_with("+")) {
            return std::stoi(s.substr(1));
        }
    }
    return 0;
}

int boards_a_round_of(const movement_case& c) {
    for (const std::string& s : c.switches) {
        if (s.starts_with("-a")) {
            return std::stoi(s.substr(2));
        }
    }
    return 2;
}

// A movement in a language on a paper.
struct read_case {
    movement_case movement;
    print_variant variant;
};

std::vector<read_case> read_cases() {
    const print_variant english_a4 = {"English on A4", {"-E"}, &english, &a4};
    const print_variant german_letter = {"German on Letter", {"-l"}, &german, &letter};
    const print_variant english_letter = {"English on Letter", {"-E", "-l"}, &english, &letter};
    return {
        {{"14 pairs", 14, 13, source::example, "fair07.txt", 13, {}}, german_a4},
        {{"14 pairs", 14, 13, source::example, "fair07.txt", 13, {}}, english_letter},
        {{"14 pairs, three boards a round", 14, 13, source::example, "fair07.txt", 13, {"-a3"}},
         german_a4},
        {{"14 pairs, pair 5 at an extra table", 14, 13, source::example, "fair07.txt", 13, {"+5"}},
         german_a4},
        {{"13 pairs", 13, 13, source::example, "fair07-13-pairs.txt", 13, {"-a1"}}, german_a4},
        // The sit-out pair moves: each North-South table is free once.
        {{"13 pairs of a Mitchell", 13, 7, source::hand_written, "mitchell-13-pairs.asc", 0, {}},
         german_a4},
        // Every set played at 21 or 22 tables: two frames a traveller.
        {{"12 pairs in 40 rounds, 11 board sets", 12, 40, source::sweep, "", 11, {"-a9"}},
         german_a4},
        // The same in English and on Letter, whose rows are lower: the
        // extra table, the free tables of the set-up, and two frames a
        // traveller.
        {{"14 pairs, pair 5 at an extra table", 14, 13, source::example, "fair07.txt", 13, {"+5"}},
         english_a4},
        {{"13 pairs of a Mitchell", 13, 7, source::hand_written, "mitchell-13-pairs.asc", 0, {}},
         english_letter},
        {{"12 pairs in 40 rounds, 11 board sets", 12, 40, source::sweep, "", 11, {"-a9"}},
         german_letter},
    };
}

TEST(prints, show_every_game_of_every_traveller_and_the_set_up_as_movetext_gives_them) {
    REQUIRE_TOOLS();
    for (const read_case& read : read_cases()) {
        const movement_case& c = read.movement;
        SCOPED_TRACE(std::string(c.row) + ", " + read.variant.name);
        scratch_directory work;
        const std::string movement = make_movement(work, c);
        const std::vector<std::string> counts = {"-p" + std::to_string(c.pairs),
                                                 "-r" + std::to_string(c.rounds)};
        std::vector<std::string> csv = counts;
        csv.insert(csv.end(), {movement, "-c" + std::to_string(boards_a_round_of(c))});
        program_result text = run_program(movetext_path(), csv, work.path());
        ASSERT_EQ(text.status, 0) << text.err;
        std::vector<std::string> arguments = counts;
        arguments.insert(arguments.end(), c.switches.begin(), c.switches.end());
        arguments.insert(arguments.end(), read.variant.switches.begin(),
                         read.variant.switches.end());
        arguments.insert(arguments.end(), {"-z", movement});
        const int tables = (c.pairs + 1) / 2;
        const std::string stem = two_digits(tables) + two_digits(c.rounds);
        const print_language& words = *read.variant.words;
        const traveller_texts expected =
            travellers_from_csv(text.out, tables, c.pairs, extra_pair_of(c), words);
        ASSERT_FALSE(expected.empty());
        for (const print_format& format : print_formats()) {
            SCOPED_TRACE(format.name);
            program_result prints = run_program(format.program, arguments, work.path());
            ASSERT_EQ(prints.status, 0) << prints.err;
            const std::string note = movement_note(c, movement, &words == &english);
            make_print_pdf(work, format, "brz" + stem);
            const std::vector<std::vector<placed_word>> travellers = words_of(work, "print.pdf");
            EXPECT_EQ(travellers_read(travellers, read.variant), expected);
            make_print_pdf(work, format, "brs" + stem);
            const std::vector<std::vector<placed_word>> set_up = words_of(work, "print.pdf");
            EXPECT_EQ(set_up_read(set_up, read.variant),
                      set_up_from_csv(text.out, tables, c.pairs, extra_pair_of(c), words));
            if (!note.empty()) {
                EXPECT_EQ(notes_read(travellers, read.variant),
                          std::vector<std::string>(travellers.size(), note));
                EXPECT_EQ(notes_read(set_up, read.variant),
                          std::vector<std::string>(set_up.size(), note));
            }
        }
    }
}

// A movement file whose name holds the characters PostScript and LaTeX
// read as commands: the note under the travellers and the set-up shows the
// name as it is in every format. The notes are compared without their
// blanks, as pdftotext breaks LaTeX's line into words where a character
// comes from another font.
TEST(prints, name_a_movement_file_of_the_formats_own_command_characters_in_the_note) {
    REQUIRE_TOOLS();
    const movement_case c = {"14 pairs", 14, 13, source::example, "fair07.txt", 13, {}};
    scratch_directory work;
    const std::string name = "club#1&2%(b)$\\<>|.tue";
    write_file(work.file(name), read_file(work.file(make_movement(work, c))));
    const std::string note = movement_note(c, name, false);
    for (const print_format& format : print_formats()) {
        SCOPED_TRACE(format.name);
        program_result prints =
            run_program(format.program, {"-p14", "-r13", "-z", name}, work.path());
        ASSERT_EQ(prints.status, 0) << prints.err;
        for (const char* print : {"brz0713", "brs0713"}) {
            make_print_pdf(work, format, print);
            const std::vector<std::vector<placed_word>> pages = words_of(work, "print.pdf");
            ASSERT_FALSE(pages.empty()) << print;
            std::vector<std::string> notes = notes_read(pages, german_a4);
            notes.push_back(note);
            for (std::string& text : notes) {
                std::erase(text, ' ');
            }
            EXPECT_EQ(notes, std::vector<std::string>(pages.size() + 1, notes.back())) << print;
        }
    }
}

struct rendered_case {
    print_format format;
    print_sweep_case measured;
};

std::string name_of(const rendered_case& c) {
    return std::string(c.format.name) + "_" + c.measured.movement.name +
           (c.measured.print[0] == 'z' ? "_travellers" : "_set_up");
}

void PrintTo(const rendered_case& c, std::ostream* out) {
    *out << name_of(c);
}

class prints_rendered : public testing::TestWithParam<rendered_case> {};

TEST_P(prints_rendered, keep_every_text_clear_on_the_page_and_tall_enough) {
    REQUIRE_TOOLS();
    const print_sweep_case& c = GetParam().measured;
    scratch_directory work;
    write_file(work.file(sweep_input_name(c.movement)), sweep_movement_file(c.movement));
    std::vector<std::string> arguments = {"-p" + std::to_string(c.movement.pairs),
                                          "-r" + std::to_string(c.movement.rounds), "-z"};
    arguments.insert(arguments.end(), c.movement.arguments.begin(), c.movement.arguments.end());
    program_result prints = run_program(GetParam().format.program, arguments, work.path());
    ASSERT_EQ(prints.status, 0) << prints.err;
    make_print_pdf(work, GetParam().format,
                   std::string("br") + c.print +
                       two_digits((c.movement.pairs + 1) / 2) + two_digits(c.movement.rounds));
    // A traveller's texts stand inside its frame, two frames to each page of
    // these cases, but for the note below them; the set-up's on the page.
    page_expectation expected;
    expected.within_cards = c.print[0] == 'z';
    expected.notes_below_cards = true;
    expected.cards = 2;
    expected.least_page_margin_mm = 8;
    expected.least_digit_height_mm = 2.0;
    expected.known_texts = {
        "Laufzettel", "Board", "Teiler:", "Gefahr:", "Nord", "Ost",
        "S\xc3\xbc"
        "d",
        "West", "keine", "NS", "OW", "alle", "Runde", "Tisch", "Paare", "Ergebnis", "Punkte",
        "Matchpunkte", "Kontrakt", "von", "Stiche", "Teil", "Aufbau", "vor", "der", "ersten", "An",
        "die", "Tische", "Auf", "Ablage", "Satz", "Boards", "frei", "Seite", "Traveller",
        "Dealer:", "Vulnerable:", "North", "East", "South", "None", "N-S", "E-W", "All", "EW",
        "Round", "Table", "Pairs", "Result", "Score", "Match", "points", "Contract", "By", "Tricks",
        "Part", "Set-up", "before", "the", "first", "round", "To", "tables", "stand", "Set", "free",
        "Page",
        // The note: "Bewegung: 254 Paare, ..., aus" the file, and its
        // English, with the pair at the extra table.
        "Bewegung:", "Paare,", "Tische,", "Runden,", "Boards\xc3\xa4tze,", "Paar", "am",
        "Zusatztisch,", "aus", "Movement:", "pairs,", "tables,", "rounds,", "board", "sets,",
        "pair", "at", "extra", "table,", "from", sweep_input_name(c.movement)};
    expect_pdf_pages_measured(
        work, "print.pdf", c.pages, [&](int) { return expected; },
        [](const std::vector<pdf_word>& words) {
            std::vector<pdf_word> printed = words;
            for (pdf_word& word : printed) {
                word.text = as_printed(word.text);
            }
            return printed;
        });
}

std::vector<rendered_case> rendered_cases() {
    std::vector<rendered_case> cases;
    for (const print_format& format : print_formats()) {
        for (const print_sweep_case& measured : print_sweep()) {
            cases.push_back({format, measured});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(sweep, prints_rendered, testing::ValuesIn(rendered_cases()),
                         [](const testing::TestParamInfo<rendered_case>& info) {
                             return name_of(info.param);
                         });

}  // namespace
