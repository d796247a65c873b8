// Every program with its standard output and its error stream going to one
// pipe, as "2>&1" sends them: the lines stand in the order the program
// writes them, however the two streams are buffered. Each case names the
// standard output that comes before the first line of the error stream; the
// merged log must be that, then the whole error stream, then the rest of
// standard output, as the same run gives them apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fourteen_pairs.h"
#include "program_run.h"

namespace {

// Table 3 takes the pairs of table 2, leaving pairs 3 and 6 on no table line:
// generation reports the empty table ("bad p") and the holes that travel
// round the ring ("bad oldv"), then the checks find the holes.
const std::string holes = "1 8 1 1\n2 2 7 2\n3 2 7 3\n4 4 5 4\n8 NS 3 5 7\n";

// Every pair stays at its table.
const std::string all_stationary =
    "1 8 1 1\n2 2 7 2\n3 3 6 3\n4 4 5 4\n"
    "1 NS\n2 NS\n3 NS\n4 NS\n5 NS\n6 NS\n7 NS\n8 NS\n";

const std::string eight_pairs_head =
    "movegen: 8 pairs with 7 rounds 4 tables\n\n"
    "movegen: Reading from file 'given.txt'\n\n";

const std::string fourteen_pairs_head =
    "movegen: 14 pairs with 13 rounds 7 tables\n\n"
    "movegen: Reading from file 'fair07.txt'\n\n";

// Where the error stream starts: after this text of standard output, or
// after all of it.
const std::string after_everything = "(after everything)";

struct merged_case {
    const char* row;
    std::string program;
    std::vector<std::string> arguments;
    std::function<void(const scratch_directory&)> prepare;
    std::string before_errors;
    // Text the error stream must hold, to show that the case has what it is
    // about.
    std::vector<std::string> errors_hold;
    // The least size of the error stream: more than one block of findings.
    std::size_t error_bytes_at_least = 1;
};

std::function<void(const scratch_directory&)> with_file(const std::string& name,
                                                        const std::string& content) {
    return [name, content](const scratch_directory& work) { write_file(work.file(name), content); };
}

std::vector<merged_case> merged_cases() {
    auto card_movement = with_file("brip0713.tue", fourteen_pairs_91_sets_movement());
    return {
        {"generation's diagnostics and the checks' findings between the first lines and the report",
         movegen_path(),
         {"-p8", "-b7", "given.txt"},
         with_file("given.txt", holes),
         eight_pairs_head,
         {"movegen: bad oldv= 0\n", "movegen: bad p= 9\n",
          "movegen: missing versus for pair 03 round 01\n"}},
        {"findings in several blocks",
         movegen_path(),
         {},
         with_file("fair07.txt", fourteen_pairs_91_sets_description),
         fourteen_pairs_head,
         {"movegen: pair 01/02, playing again board set 01 i= 3\n"},
         3 * 65536},
        {"a fatal error after the first lines",
         movegen_path(),
         {"-p8", "-b7", "given.txt"},
         with_file("given.txt", all_stationary),
         eight_pairs_head,
         {"movegen: Bad newp search\n"}},
        {"a fatal error in two lines, the first without name",
         movegen_path(),
         {"-p8", "-b7", "given.txt"},
         with_file("given.txt", "1 8 1 1\n2 2 7 2\n3 3 6 3\n4 4 5 4\n8 NS 3 x\n"),
         eight_pairs_head,
         {"reading 'x'\nmovegen: bad sscanf for r 'x'\n"}},
        {"movegen's movement file refused after the report",
         movegen_path(),
         {"-b91"},
         [](const scratch_directory& work) {
             write_file(work.file("fair07.txt"), fourteen_pairs_91_sets_description);
             std::filesystem::create_directory(work.file("brip0713.fr"));
         },
         after_everything,
         {"brip0713.fr"}},
        {"a card file refused after the report",
         pscards_path(),
         {},
         [card_movement](const scratch_directory& work) {
             card_movement(work);
             std::filesystem::create_directory(work.file("bri0713b.ps"));
         },
         after_everything,
         {"Unable to write to file 'bri0713b.ps'\n"}},
        {"pdfcards' file refused after the report",
         pdfcards_path(),
         {},
         [card_movement](const scratch_directory& work) {
             card_movement(work);
             std::filesystem::create_directory(work.file("bri0713.pdf"));
         },
         after_everything,
         {"Unable to write to file 'bri0713.pdf'\n"}},
        {"a short movement file after the count line",
         texcards_path(),
         {},
         with_file("brip0713.tue", fourteen_pairs_91_sets_movement().substr(0, 95)),
         after_everything,
         {"texcards: Unable to read correctly from file 'brip0713.tue'\n"}},
    };
}

TEST(merged_log, keeps_every_line_of_both_streams_in_the_order_written) {
    for (const merged_case& c : merged_cases()) {
        SCOPED_TRACE(c.row);
        scratch_directory apart_work;
        c.prepare(apart_work);
        program_result apart = run_program(c.program, c.arguments, apart_work.path());
        for (const std::string& text : c.errors_hold) {
            EXPECT_NE(apart.err.find(text), std::string::npos) << text;
        }
        EXPECT_GE(apart.err.size(), c.error_bytes_at_least);

        scratch_directory merged_work;
        c.prepare(merged_work);
        run_options merged_streams;
        merged_streams.error_stream_merged = true;
        program_result merged =
            run_program(c.program, c.arguments, merged_work.path(), merged_streams);
        EXPECT_EQ(merged.status, apart.status);
        EXPECT_EQ(merged.err, "");

        std::size_t split = apart.out.size();
        if (c.before_errors != after_everything) {
            ASSERT_TRUE(apart.out.starts_with(c.before_errors)) << apart.out.substr(0, 200);
            split = c.before_errors.size();
            // What follows the error stream is the report, or nothing when the
            // error ended the program.
            if (apart.status == 0) {
                EXPECT_TRUE(apart.out.substr(split).starts_with("P.    01    02"));
            } else {
                EXPECT_EQ(apart.out.substr(split), "");
            }
        }
        std::string expected = apart.out.substr(0, split) + apart.err + apart.out.substr(split);
        EXPECT_TRUE(merged.out == expected)
            << "merged log of " << merged.out.size() << " bytes differs from the "
            << expected.size() << " expected; it starts\n"
            << merged.out.substr(0, 300);
    }
}

}  // namespace
