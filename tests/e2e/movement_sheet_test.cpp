// The card programs with "-m": the movement sheet in one file of each
// format, its pages and their orientation, the report as without it, and no
// guide cards beside it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "movement_records.h"
#include "program_run.h"

namespace {

struct sheet_program {
    const char* name;
    std::string path;
    const char* extension;
    const char* head;        // what the file begins with
    const char* page_start;  // what begins every page
};

std::vector<sheet_program> sheet_programs() {
    return {
        {"pscards", pscards_path(), ".ps", "%!PS-Adobe-3.0\n", "\n%%Page: "},
        {"texcards", texcards_path(), ".tex", "\\documentstyle{article}\n", "\\begin{picture}"},
        {"pdfcards", pdfcards_path(), ".pdf", "%PDF-1.4\n", "/Type /Page /Parent"},
    };
}

// A run of the program in a fresh directory holding the movement file.
struct sheet_run {
    scratch_directory work;
    program_result result;
    std::map<std::string, std::string> files;  // the movement file too
};

void run_on(sheet_run& run, const sheet_program& program, const std::string& input,
            const std::string& movement, const std::vector<std::string>& arguments) {
    write_file(run.work.file(input), movement);
    run.result = run_program(program.path, arguments, run.work.path());
    run.files = directory_files(run.work.path());
}

// 14 pairs at 7 tables in 13 rounds fit one portrait page a grid, by table
// and by pair. With "-m" alone the sheet is the one file written; the report
// is the same as without it, and "-s" or "+3" change no name.
TEST(movement_sheet, writes_one_file_of_two_pages_beside_the_unchanged_report) {
    const std::string movement = round_robin_sets_by_table(14, 13);
    for (const sheet_program& program : sheet_programs()) {
        SCOPED_TRACE(program.name);
        sheet_run cards;
        run_on(cards, program, "brip0713.tue", movement, {});
        ASSERT_EQ(cards.result.status, 0) << cards.result.err;
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"-m"}, {"-m", "-s"}, {"-m", "+3"}}) {
            SCOPED_TRACE(arguments.back());
            sheet_run sheet;
            run_on(sheet, program, "brip0713.tue", movement, arguments);
            EXPECT_EQ(sheet.result.status, 0) << sheet.result.err;
            EXPECT_EQ(sheet.result.err, "");
            EXPECT_EQ(sheet.result.out, cards.result.out);
            const std::string name = std::string("brm0713") + program.extension;
            ASSERT_EQ(sheet.files.size(), 2u);
            ASSERT_EQ(sheet.files.count(name), 1u);
            const std::string& file = sheet.files[name];
            EXPECT_TRUE(file.starts_with(program.head)) << file.substr(0, 40);
            EXPECT_EQ(count_of(file, program.page_start), 2);
        }
    }
}

// 30 pairs at 15 tables: a portrait page holds (210 - 2 x 10 - 14) / 13.5 =
// 13 columns of two-digit cells, a landscape page (297 - 34) / 13.5 = 19,
// and (210 - 20 - 14 - 9) / 10 = 16 rows, so the 40 rounds by table take
// three landscape pages (portrait 2 x 2); by pair, 29 of the 8.98 mm cells
// across and 16 of the 30 pairs down, 2 x 2 more (portrait 3 x 2): 7 pages
// against 10.
TEST(movement_sheet, turns_the_pages_to_landscape_where_the_tables_do_not_fit_across) {
    const std::string movement =
        round_robin_movement_file(30, 40, [](int, int round) { return round; });
    const char* const landscape[] = {"%%BoundingBox: 0 0 842 595\n", "{297.00mm}",
                                     "/MediaBox [0 0 842 595]"};
    int i = 0;
    for (const sheet_program& program : sheet_programs()) {
        SCOPED_TRACE(program.name);
        sheet_run sheet;
        run_on(sheet, program, "brip1540.tue", movement, {"-p30", "-r40", "-m"});
        ASSERT_EQ(sheet.result.status, 0) << sheet.result.err;
        const std::string& file = sheet.files[std::string("brm1540") + program.extension];
        EXPECT_EQ(count_of(file, program.page_start), 7);
        EXPECT_NE(file.find(landscape[i++]), std::string::npos);
        if (std::string(program.name) == "pscards") {
            EXPECT_NE(file.find("\n%%Pages: 7\n"), std::string::npos);
            EXPECT_NE(file.find("<</PageSize[842 595]>>setpagedevice"), std::string::npos);
            EXPECT_TRUE(file.ends_with("showpage\n%%Trailer\n%%EOF\n"));
        }
    }
}

// "-e" heads the LaTeX sheet with \documentclass, as it heads the cards, and
// leaves its words German.
TEST(movement_sheet, takes_the_document_class_of_the_cards_in_latex) {
    sheet_run sheet;
    run_on(sheet, sheet_programs()[1], "brip0713.tue", round_robin_sets_by_table(14, 13),
           {"-m", "-e"});
    ASSERT_EQ(sheet.result.status, 0) << sheet.result.err;
    EXPECT_TRUE(sheet.files["brm0713.tex"].starts_with("\\documentclass{article}\n"));
    EXPECT_NE(sheet.files["brm0713.tex"].find(" Bewegungsplan}"), std::string::npos);
}

// "-l" puts the sheet on US Letter, 612 by 792 points (215.9 by 279.4 mm);
// "-e" in pscards and pdfcards and "-E" in all three make its words English.
TEST(movement_sheet, goes_on_letter_with_l_and_into_english_with_e) {
    const char* const letter[] = {"%%BoundingBox: 0 0 612 792\n", "{215.90mm}",
                                  "/MediaBox [0 0 612 792]"};
    const char* const english_switch[] = {"-e", "-E", "-e"};
    const char* const title[] = {"(Movement)", " Movement}", "(Movement)"};
    int i = 0;
    for (const sheet_program& program : sheet_programs()) {
        SCOPED_TRACE(program.name);
        for (const char* english : {english_switch[i], "-E"}) {
            sheet_run sheet;
            run_on(sheet, program, "brip0713.tue", round_robin_sets_by_table(14, 13),
                   {"-m", "-l", english});
            ASSERT_EQ(sheet.result.status, 0) << sheet.result.err;
            const std::string& file = sheet.files[std::string("brm0713") + program.extension];
            EXPECT_NE(file.find(letter[i]), std::string::npos);
            EXPECT_NE(file.find(title[i]), std::string::npos);
            EXPECT_NE(file.find("14 pairs, 7 tables, 13 rounds"), std::string::npos);
            EXPECT_EQ(file.find("Bewegungsplan"), std::string::npos);
        }
        ++i;
    }
}

// With "-t" as well the sheet and the table cards are written, and still no
// guide card.
TEST(movement_sheet, is_written_beside_the_table_cards) {
    const char* const guide_cards[] = {"bri0713a.ps", "bri0713a.tex", "bri0713.pdf"};
    const char* const table_cards[] = {"brt0713a.ps", "brt0713a.tex", "brt0713.pdf"};
    int i = 0;
    for (const sheet_program& program : sheet_programs()) {
        SCOPED_TRACE(program.name);
        sheet_run sheet;
        run_on(sheet, program, "brip0713.tue", round_robin_sets_by_table(14, 13), {"-t", "-m"});
        ASSERT_EQ(sheet.result.status, 0) << sheet.result.err;
        EXPECT_EQ(sheet.files.count(std::string("brm0713") + program.extension), 1u);
        EXPECT_EQ(sheet.files.count(table_cards[i]), 1u);
        EXPECT_EQ(sheet.files.count(guide_cards[i++]), 0u);
    }
}

}  // namespace
