// Every card program run at every size of the rendered sweeps, in every
// build, the sanitizers' among them, and without the outside tools: each run
// ends with status 0 and nothing on the error stream, and leaves beside its
// movement file exactly the files it names, each of them whole as far as its
// first and last bytes and its page count show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "card_sweep.h"
#include "program_run.h"

namespace {

// What a run prints: the switch that asks for it, and the heads of the names
// of the files it writes ("brip" and "bri" the guide cards of a single file
// and of pdfcards' one file).
enum class print_kind { guide_cards, table_cards, travellers, sheet };

struct card_program {
    const char* name;
    std::string path;
    const char* extension;
};

std::vector<card_program> card_programs() {
    return {{"pscards", pscards_path(), ".ps"},
            {"texcards", texcards_path(), ".tex"},
            {"pdfcards", pdfcards_path(), ".pdf"}};
}

struct sweep_run {
    card_program program;
    print_kind print;
    sweep_case movement;
    // The pages of each file the run writes, in the order of files_written,
    // where the sweep works them out; 0 where it does not (LaTeX's pages, the
    // sheet's, and the print that a case of the prints does not count).
    std::vector<int> pages;
};

const char* print_name(print_kind print) {
    switch (print) {
        case print_kind::guide_cards:
            return "guide_cards";
        case print_kind::table_cards:
            return "table_cards";
        case print_kind::travellers:
            return "travellers";
        case print_kind::sheet:
            return "sheet";
    }
    return "";
}

std::string name_of(const sweep_run& run) {
    return std::string(run.program.name) + "_" + print_name(run.print) + "_" + run.movement.name;
}

void PrintTo(const sweep_run& run, std::ostream* out) {
    *out << name_of(run);
}

// The name head, tables and rounds in two digits each, and the extension.
std::string file_name(const char* head, const sweep_case& c, const char* extension) {
    char name[64];
    std::snprintf(name, sizeof name, "%s%02d%02d%s", head, (c.pairs + 1) / 2, c.rounds, extension);
    return name;
}

bool is_pdf(const card_program& program) {
    return std::string(program.extension) == ".pdf";
}

// The files a run writes.
std::vector<std::string> files_written(const sweep_run& run) {
    const sweep_case& c = run.movement;
    const char* extension = run.program.extension;
    switch (run.print) {
        case print_kind::guide_cards:
            return {file_name(is_pdf(run.program) ? "bri" : "brip", c, extension)};
        case print_kind::table_cards:
            return {file_name(is_pdf(run.program) ? "brt" : "brtp", c, extension)};
        case print_kind::travellers:
            return {file_name("brz", c, extension), file_name("brs", c, extension)};
        case print_kind::sheet:
            return {file_name("brm", c, extension)};
    }
    return {};
}

std::vector<std::string> arguments_of(const sweep_run& run) {
    const sweep_case& c = run.movement;
    std::vector<std::string> arguments;
    switch (run.print) {
        case print_kind::guide_cards:
            return sweep_arguments(c);
        case print_kind::table_cards:
            arguments = sweep_arguments(c);
            arguments.push_back("-t");
            return arguments;
        case print_kind::travellers:
        case print_kind::sheet:
            arguments = {"-p" + std::to_string(c.pairs), "-r" + std::to_string(c.rounds),
                         run.print == print_kind::sheet ? "-m" : "-z"};
            arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
            return arguments;
    }
    return arguments;
}

// pdfcards' table cards: two frames to a page, a frame of at most 14 rounds
// for every table of the guide cards' count.
int pdf_table_pages(const sweep_case& c) {
    const int tables =
        sweep_table_card_places(c) / ((c.rounds + most_rows_per_card - 1) / most_rows_per_card);
    const int frames = tables * ((c.rounds + 13) / 14);
    return (frames + 1) / 2;
}

// A file as its program's format begins and ends it, of pages pages where
// that is not 0: PostScript with its page count in the header comments, a
// LaTeX document, a PDF with as many page objects as its page tree counts.
void expect_whole(const card_program& program, const std::string& content, int pages) {
    ASSERT_FALSE(content.empty());
    const std::string extension = program.extension;
    if (extension == ".ps") {
        EXPECT_TRUE(content.starts_with("%!")) << content.substr(0, 40);
        if (pages > 0) {
            EXPECT_NE(content.find("\n%%Pages: " + std::to_string(pages) + "\n"),
                      std::string::npos);
        }
    } else if (extension == ".tex") {
        // The prints name their file in a comment line first.
        std::size_t begin = 0;
        while (content.compare(begin, 1, "%") == 0 &&
               content.find('\n', begin) != std::string::npos) {
            begin = content.find('\n', begin) + 1;
        }
        EXPECT_EQ(content.compare(begin, 9, "\\document"), 0) << content.substr(0, 80);
        EXPECT_TRUE(content.ends_with("\\end{document}\n"));
    } else {
        EXPECT_TRUE(content.starts_with("%PDF-")) << content.substr(0, 40);
        EXPECT_TRUE(content.ends_with("%%EOF\n"));
        const int page_objects = count_of(content, "/Type /Page ");
        const std::string tree = "/Type /Pages /Count ";
        const std::size_t at = content.find(tree);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(std::atoi(content.c_str() + at + tree.size()), page_objects);
        if (pages > 0) {
            EXPECT_EQ(page_objects, pages);
        }
    }
}

class sweep_runs : public testing::TestWithParam<sweep_run> {};

TEST_P(sweep_runs, end_cleanly_and_leave_their_files_whole) {
    const sweep_run& run = GetParam();
    scratch_directory work;
    const std::string input = sweep_input_name(run.movement);
    write_file(work.file(input), sweep_movement_file(run.movement));
    run_options options;
    options.time_limit = 600;
    program_result result = run_program(run.program.path, arguments_of(run), work.path(), options);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");

    const std::vector<std::string> expected = files_written(run);
    std::map<std::string, std::string> files = directory_files(work.path());
    std::vector<std::string> names;
    for (const auto& [name, content] : files) {
        names.push_back(name);
    }
    std::vector<std::string> expected_names = expected;
    expected_names.push_back(input);
    std::sort(expected_names.begin(), expected_names.end());
    EXPECT_EQ(names, expected_names);
    EXPECT_TRUE(hidden_files(work.path()).empty());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(expected[k]);
        expect_whole(run.program, files[expected[k]], k < run.pages.size() ? run.pages[k] : 0);
    }
}

// The guide and table cards of the card sweeps, pdfcards' on Letter among
// them; the travellers and set-ups of the prints' sweep; the sheets of the
// sheet's sweep: every program's run of every rendered case.
std::vector<sweep_run> sweep_runs_of_every_case() {
    std::vector<sweep_run> runs;
    for (const card_program& program : card_programs()) {
        std::vector<sweep_case> cards = card_sweep();
        for (const sweep_case& c : english_card_sweep()) {
            cards.push_back(c);
        }
        if (is_pdf(program)) {
            for (const sweep_case& c : pdf_letter_card_sweep()) {
                cards.push_back(c);
            }
        }
        const bool latex = std::string(program.extension) == ".tex";
        for (const sweep_case& c : cards) {
            runs.push_back({program, print_kind::guide_cards, c, {latex ? 0 : sweep_pages(c)}});
            runs.push_back({program,
                            print_kind::table_cards,
                            c,
                            {latex             ? 0
                             : is_pdf(program) ? pdf_table_pages(c)
                                               : sweep_table_pages(c)}});
        }
        for (const print_sweep_case& c : print_sweep()) {
            // The case counts the pages of one print: the travellers' or
            // the set-up's.
            const int pages = latex ? 0 : c.pages;
            runs.push_back({program,
                            print_kind::travellers,
                            c.movement,
                            {c.print[0] == 'z' ? pages : 0, c.print[0] == 's' ? pages : 0}});
        }
        for (const sweep_case& c : sheet_sweep()) {
            runs.push_back({program, print_kind::sheet, c, {0}});
        }
    }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(every_case, sweep_runs, testing::ValuesIn(sweep_runs_of_every_case()),
                         [](const testing::TestParamInfo<sweep_run>& info) {
                             return name_of(info.param);
                         });

}  // namespace
