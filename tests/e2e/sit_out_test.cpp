// Thirteen pairs from the ready example through all three programs, as a
// director runs them: movegen -p13, then pscards -p13 and texcards -p13 on
// its movement file. Pair 14 is the sit-out pair; the file must be that of 14
// pairs, the reports must know 13 pairs only, and there must be 13 cards,
// each with one pause row. The last test has Ghostscript and LaTeX render
// the cards and looks for the word Pause on every card of every page.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

const std::string example_name = "fair07-13-pairs.txt";

std::string example_description() {
    return read_file(std::string(SOURCE_DIR) + "/examples/" + example_name);
}

// The three programs run in one directory on the example, the card programs
// on the copy of movegen's file under the name they read.
struct thirteen_pair_run {
    scratch_directory work;
    program_result movegen;
    program_result pscards;
    program_result texcards;
    std::string movement;  // brip0713.fr

    explicit thirteen_pair_run(const std::vector<std::string>& card_switches = {}) {
        write_file(work.file(example_name), example_description());
        movegen = run_program(movegen_path(), {"-p13", "-b13", example_name}, work.path());
        movement = read_file(work.file("brip0713.fr"));
        write_file(work.file("brip0713.tue"), movement);
        std::vector<std::string> switches = {"-p13"};
        switches.insert(switches.end(), card_switches.begin(), card_switches.end());
        pscards = run_program(pscards_path(), switches, work.path());
        texcards = run_program(texcards_path(), switches, work.path());
    }
};

// The round in which each real pair meets pair 14, from the movement file:
// 10 bytes a table and round, table by table, the North-South pair in byte 2
// and the East-West pair in byte 4.
std::map<int, std::vector<int>> sit_out_rounds(const std::string& movement) {
    std::map<int, std::vector<int>> rounds;
    for (int t = 1; t <= 7; ++t) {
        for (int r = 1; r <= 13; ++r) {
            std::size_t at = static_cast<std::size_t>(10 * ((t - 1) * 13 + (r - 1)));
            int north = static_cast<unsigned char>(movement[at + 2]);
            int east = static_cast<unsigned char>(movement[at + 4]);
            if (north == 14) {
                rounds[east].push_back(r);
            } else if (east == 14) {
                rounds[north].push_back(r);
            }
        }
    }
    return rounds;
}

// The rows of a report's meeting matrix: from the "P." line to the empty line
// after it.
std::vector<std::string> matrix_lines(const std::string& out) {
    std::size_t start = out.find("\nP.");
    if (start == std::string::npos) {
        return {};
    }
    return lines_of(out.substr(start + 1, out.find("\n\n", start + 1) - start));
}

TEST(sit_out, gives_the_movement_file_of_14_pairs) {
    thirteen_pair_run run;
    ASSERT_EQ(run.movegen.status, 0);
    EXPECT_EQ(run.movegen.err, "");
    EXPECT_TRUE(run.movegen.out.starts_with("movegen: 13 pairs with 13 rounds 7 tables\n\n"));

    scratch_directory fourteen;
    write_file(fourteen.file(example_name), example_description());
    program_result even =
        run_program(movegen_path(), {"-p14", "-b13", example_name}, fourteen.path());
    ASSERT_EQ(even.status, 0);
    EXPECT_EQ(run.movement.size(), 910u);
    EXPECT_TRUE(run.movement == read_file(fourteen.file("brip0713.fr")))
        << "the file of -p13 differs from the file of -p14";

    // Pair 14 stays at table 1, and every real pair meets it once.
    std::map<int, std::vector<int>> rounds = sit_out_rounds(run.movement);
    ASSERT_EQ(rounds.size(), 13u);
    for (const auto& [p, met] : rounds) {
        EXPECT_EQ(met.size(), 1u) << "pair " << p;
    }
}

TEST(sit_out, reports_on_the_13_real_pairs_in_all_three_programs) {
    thirteen_pair_run run;
    ASSERT_EQ(run.movegen.status, 0);
    const program_result* reports[] = {&run.movegen, &run.pscards, &run.texcards};
    for (const program_result* result : reports) {
        EXPECT_EQ(result->status, 0) << result->err;
        EXPECT_EQ(result->err, "");
    }
    EXPECT_TRUE(run.pscards.out.starts_with("pscards: 13 pairs with 13 rounds\n\n"));
    EXPECT_TRUE(run.texcards.out.starts_with("texcards: 13 pairs with 13 rounds\n\n"));

    // 13 columns and 13 rows, the same in all three reports.
    std::vector<std::string> matrix = matrix_lines(run.movegen.out);
    ASSERT_EQ(matrix.size(), 14u);
    std::string head = "P.";
    for (int k = 1; k <= 13; ++k) {
        char column[8];
        std::snprintf(column, sizeof column, "    %02d", k);
        head += column;
    }
    EXPECT_EQ(matrix[0], head);
    EXPECT_EQ(matrix_lines(run.pscards.out), matrix);
    EXPECT_EQ(matrix_lines(run.texcards.out), matrix);

    // The badness from those cells, over 13 x 12 of them.
    double sum = 0;
    for (int u = 1; u <= 13; ++u) {
        const std::string& row = matrix[u];
        SCOPED_TRACE(row);
        ASSERT_EQ(row.size(), 3u + 13u * 6u);
        char number[4];
        std::snprintf(number, sizeof number, "%02d ", u);
        EXPECT_EQ(row.substr(0, 3), number);
        for (int f = 1; f <= 13; ++f) {
            std::string cell = row.substr(3 + 6 * (f - 1), 6);
            if (f == u) {
                EXPECT_EQ(cell, "      ");
                continue;
            }
            int a = 0;
            int b = 0;
            ASSERT_EQ(std::sscanf(cell.c_str(), " %d/%d", &a, &b), 2) << cell;
            sum += (a - b) * (a - b);
        }
    }
    char line[96];
    std::snprintf(line, sizeof line,
                  "\nFor 13 pairs and 13 rounds the averaged badness is %9.2f\n\n", sum / 156);
    EXPECT_NE(run.movegen.out.find(line), std::string::npos) << line;
    EXPECT_NE(run.texcards.out.find(line), std::string::npos) << line;
    std::snprintf(line, sizeof line, "\n\nAveraged badness=%12.4f\n\n", sum / 156);
    EXPECT_NE(run.pscards.out.find(line), std::string::npos) << line;

    // Each set is played at every table once, but at table 1 only against
    // the sit-out pair: 6 tables of two real pairs each.
    std::string usage = "B.";
    std::string counts = "  ";
    for (int k = 1; k <= 13; ++k) {
        char set[8];
        std::snprintf(set, sizeof set, " %2d", k);
        usage += set;
        counts += " 12";
    }
    EXPECT_NE(run.movegen.out.find("\n" + usage + "\n" + counts + "\n\n"), std::string::npos);
    // No real pair stays at one table.
    EXPECT_TRUE(run.pscards.out.ends_with(usage + "\n" + counts + "\n\nDirector = 0\n"));
    EXPECT_TRUE(run.texcards.out.ends_with(usage + "\n" + counts + "\n\nDirector = 0\n"));
}

// One card of a card file: its pair and its lines.
struct card {
    int pair = 0;
    std::vector<std::string> lines;
};

// The PostScript cards, each from its "gsave" to its "grestore"; the pair
// number is shown right after the big font is chosen.
std::vector<card> postscript_cards(const std::string& file) {
    std::vector<card> cards;
    std::vector<std::string> lines = lines_of(file);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "gsave") {
            cards.emplace_back();
        } else if (!cards.empty() && lines[i - 1] == "bigfont") {
            cards.back().pair = std::stoi(lines[i].substr(1));
        }
        if (!cards.empty()) {
            cards.back().lines.push_back(lines[i]);
        }
    }
    return cards;
}

// The LaTeX cards, each up to its closing "\end{picture}}}"; the pair number
// is the one set in the \riesig font.
std::vector<card> latex_cards(const std::string& file) {
    std::vector<card> cards;
    card current;
    const std::string number = "{{\\riesig ";
    for (const std::string& line : lines_of(file)) {
        if (line.starts_with("\\begin{picture}(195.29") || line.starts_with("\\end{picture}") ||
            line.starts_with("\\end{document}")) {
            if (line == "\\end{picture}}}") {
                cards.push_back(current);
                current = card{};
            }
            continue;
        }
        std::size_t at = line.find(number);
        if (at != std::string::npos) {
            current.pair = std::stoi(line.substr(at + number.size()));
        }
        current.lines.push_back(line);
    }
    return cards;
}

std::vector<int> pairs_of(const std::vector<card>& cards) {
    std::vector<int> pairs;
    for (const card& each : cards) {
        pairs.push_back(each.pair);
    }
    return pairs;
}

// How one card format is read: its cards, the round of a pause row whose
// word Pause stands in line i (0 for any other line), and the text of the
// header's number of tables.
struct card_format_reading {
    const char* name;
    std::vector<card> (*cards_of)(const std::string& file);
    int (*pause_round)(const std::vector<std::string>& lines, std::size_t i);
    std::string six_tables;
    const char* extension;
};

// PostScript: the round's number, then the moveto of the word Pause.
int postscript_pause_round(const std::vector<std::string>& lines, std::size_t i) {
    return lines[i].starts_with("(Pause)") && i >= 2 ? std::stoi(lines[i - 2].substr(1)) : 0;
}

// LaTeX: the round's number stands in the line before the word Pause.
int latex_pause_round(const std::vector<std::string>& lines, std::size_t i) {
    if (!lines[i].ends_with("{\\Large\\sf Pause}}") || i < 1) {
        return 0;
    }
    return std::stoi(lines[i - 1].substr(lines[i - 1].rfind(' ') + 1));
}

TEST(sit_out, writes_13_cards_with_one_pause_row_each_and_6_tables) {
    thirteen_pair_run run;
    ASSERT_EQ(run.movegen.status, 0);
    ASSERT_EQ(run.pscards.status, 0);
    ASSERT_EQ(run.texcards.status, 0);
    std::map<int, std::vector<int>> rounds = sit_out_rounds(run.movement);
    std::map<std::string, std::string> files = directory_files(run.work.path());
    std::vector<std::string> names;
    for (const auto& [name, content] : files) {
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"bri0713a.ps", "bri0713a.tex", "bri0713b.ps",
                                               "bri0713b.tex", "brip0713.fr", "brip0713.tue",
                                               example_name}));
    const std::vector<int> thirteen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    const card_format_reading formats[] = {
        {"PostScript", postscript_cards, postscript_pause_round, "\nnormbfont\n(6) show \n", ".ps"},
        {"LaTeX", latex_cards, latex_pause_round, "{{\\huge\\sf 6}}", ".tex"},
    };
    for (const card_format_reading& format : formats) {
        SCOPED_TRACE(format.name);
        std::vector<card> cards =
            format.cards_of(files[std::string("bri0713a") + format.extension]);
        std::vector<card> second =
            format.cards_of(files[std::string("bri0713b") + format.extension]);
        cards.insert(cards.end(), second.begin(), second.end());
        EXPECT_EQ(pairs_of(cards), thirteen);
        for (const card& each : cards) {
            SCOPED_TRACE("card " + std::to_string(each.pair));
            std::string text;
            std::vector<int> pause_rounds;
            for (std::size_t i = 0; i < each.lines.size(); ++i) {
                text += each.lines[i] + "\n";
                if (int r = format.pause_round(each.lines, i); r != 0) {
                    pause_rounds.push_back(r);
                }
            }
            EXPECT_EQ(pause_rounds, rounds[each.pair]);
            EXPECT_EQ(count_of(text, format.six_tables), 1);
        }
    }
}

// The text of every page of a PostScript file, as Ghostscript shows it.
std::vector<std::string> postscript_page_texts(const scratch_directory& work,
                                               const std::string& name, int pages) {
    program_result shown = run_program("/bin/sh",
                                       {"-c",
                                        "exec gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite "
                                        "-sOutputFile=page-%d.txt " +
                                            name},
                                       work.path());
    EXPECT_EQ(shown.status, 0) << shown.out << shown.err;
    EXPECT_EQ(shown.out.find("Error"), std::string::npos) << shown.out;
    std::vector<std::string> texts;
    for (int k = 1; k <= pages; ++k) {
        texts.push_back(read_file(work.file("page-" + std::to_string(k) + ".txt")));
    }
    EXPECT_TRUE(read_file(work.file("page-" + std::to_string(pages + 1) + ".txt")).empty());
    return texts;
}

// The text of every page of a LaTeX file, compiled by pdflatex and read back
// by pdftotext, which ends every page with a form feed.
std::vector<std::string> latex_page_texts(const scratch_directory& work, const std::string& stem) {
    program_result compiled = run_program(
        "/bin/sh", {"-c", "exec pdflatex -interaction=nonstopmode -halt-on-error " + stem + ".tex"},
        work.path());
    EXPECT_EQ(compiled.status, 0) << compiled.out;
    program_result text =
        run_program("/bin/sh", {"-c", "exec pdftotext -raw " + stem + ".pdf -"}, work.path());
    EXPECT_EQ(text.status, 0) << text.err;
    std::vector<std::string> pages;
    std::istringstream in(text.out);
    for (std::string page; std::getline(in, page, '\f');) {
        pages.push_back(page);
    }
    if (!pages.empty() && pages.back().find_first_not_of("\n") == std::string::npos) {
        pages.pop_back();
    }
    return pages;
}

TEST(sit_out_real_clients, shows_pause_on_every_card_in_ghostscript_and_pdflatex) {
    std::string missing;
    for (const char* tool : {"gs", "pdflatex", "pdftotext"}) {
        if (!have_command(tool)) {
            missing += std::string(missing.empty() ? "" : ", ") + tool;
        }
    }
    if (!missing.empty()) {
        if (real_clients_required()) {
            FAIL() << "REQUIRE_REAL_CLIENTS=1, but these tools are missing: " << missing;
        }
        GTEST_SKIP() << "cannot render the cards here, missing: " << missing;
    }
    thirteen_pair_run run({"-s"});
    ASSERT_EQ(run.pscards.status, 0);
    ASSERT_EQ(run.texcards.status, 0);

    // Nine cards on the first page, four on the second: as many words Pause
    // as cards, and no page more.
    const int cards_on_page[] = {9, 4};
    std::vector<std::string> shown = postscript_page_texts(run.work, "brip0713.ps", 2);
    std::vector<std::string> typeset = latex_page_texts(run.work, "brip0713");
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_EQ(typeset.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE("page " + std::to_string(k + 1));
        EXPECT_EQ(count_of(shown[k], "Laufkarte"), cards_on_page[k]);
        EXPECT_EQ(count_of(shown[k], "Pause"), cards_on_page[k]) << shown[k];
        EXPECT_EQ(count_of(typeset[k], "Laufkarte"), cards_on_page[k]);
        EXPECT_EQ(count_of(typeset[k], "Pause"), cards_on_page[k]) << typeset[k];
    }
}

}  // namespace
