// Every program under an address-space limit (ulimit -v): whatever the
// limit, it either does its work or ends with one line and status 1, never
// aborts with the runtime's own lines, and leaves no temporary file. The
// limits step finely, 16 KiB at a time, from below what a program needs to
// start, so that a narrow window in which one would abort before main (an
// allocation while static storage is initialised, before the allocation
// handler is in place) shows, up to where it does its work.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

// A round robin of 254 pairs: pair 254 stays at table 1 against pair 1, and
// table t seats t against 255 - t, starting with board set 2t - 1. Unused
// where the tests are skipped for AddressSanitizer.
[[maybe_unused]] std::string round_robin_of_254_pairs() {
    std::string description = "1 254 1 1\n";
    for (int t = 2; t <= 127; ++t) {
        description += std::to_string(t) + " " + std::to_string(t) + " " + std::to_string(255 - t) +
                       " " + std::to_string(2 * t - 1) + "\n";
    }
    return description + "254 NS\n";
}

struct limited_run {
    const char* what;
    std::string program;
    std::vector<std::string> arguments;
};

// movegen's movement file of the 254 pairs, which the other programs read.
[[maybe_unused]] std::string movement_of_254_pairs() {
    scratch_directory source;
    write_file(source.file("fair127.txt"), round_robin_of_254_pairs());
    program_result made =
        run_program(movegen_path(), {"-p254", "-b253", "fair127.txt"}, source.path());
    EXPECT_EQ(made.status, 0);
    std::string movement = read_file(source.file("brip127253.fr"));
    EXPECT_EQ(movement.size(), 127u * 253u * 10u);
    return movement;
}

constexpr long lowest_limit = 4096;    // KiB: below what any program needs to start
constexpr long limit_step = 16;        // KiB
constexpr long highest_limit = 65536;  // KiB: far above what any run here needs

// Steps the limit up from lowest_limit until the program has done its work
// at two limits in a row: above them it does so too, as it does the same with
// more room. Every refusal on the way is one line that names what ran out.
void step_through_limits(const limited_run& run, const std::string& movement) {
    SCOPED_TRACE(run.what);
    int refused = 0;
    int done_in_a_row = 0;
    for (long kib = lowest_limit; kib <= highest_limit && done_in_a_row < 2; kib += limit_step) {
        SCOPED_TRACE(std::to_string(kib) + " KiB");
        scratch_directory work;
        write_file(work.file("fair127.txt"), round_robin_of_254_pairs());
        write_file(work.file("brip127253.fr"), movement);
        run_options options;
        options.memory_limit = kib * 1024;
        program_result result = run_program(run.program, run.arguments, work.path(), options);
        if (result.status == 127) {
            continue;  // the loader could not map the libraries: the program never ran
        }
        done_in_a_row = result.status == 0 ? done_in_a_row + 1 : 0;
        EXPECT_TRUE(result.status == 0 || result.status == 1) << "status " << result.status;
        EXPECT_EQ(result.err.find("terminate called"), std::string::npos);
        if (result.status == 1) {
            ++refused;
            std::vector<std::string> lines = lines_of(result.err);
            ASSERT_FALSE(lines.empty());
            std::string head = run.program.substr(run.program.rfind('/') + 1) + ": ";
            if (run.program != movesearch_path()) {
                EXPECT_TRUE(lines.back().starts_with(head + "Unable to allocate")) << lines.back();
            } else if (lines.back() == head + "Unable to start a search thread") {
                // The threads start before the search tells anything.
                EXPECT_EQ(lines.size(), 1u) << result.err;
            } else {
                // A search thread that runs out ends the program while the
                // main thread may still tell one more figure: one line says
                // what ran out, whole, and it is the last.
                EXPECT_TRUE(lines.back().starts_with(head + "Unable to allocate")) << result.err;
                int ending = 0;
                for (const std::string& line : lines) {
                    ending += line.starts_with(head + "Unable to") ? 1 : 0;
                }
                EXPECT_EQ(ending, 1) << result.err;
            }
        }
        EXPECT_EQ(hidden_files(work.path()), std::vector<std::string>{});
        EXPECT_EQ(read_file(work.file("brip127253.fr")), movement);
    }
    EXPECT_GT(refused, 0) << "no limit made the program run out of memory";
    EXPECT_EQ(done_in_a_row, 2) << "the program did not do its work under any limit";
}

// Each card program with every switch that changes what it writes.
void step_card_program(const char* name, const std::string& path,
                       const std::vector<std::vector<std::string>>& own_switches) {
    const std::string movement = movement_of_254_pairs();
    std::vector<std::vector<std::string>> switches = {{}, {"-s"}, {"-t"}, {"-m"}, {"+3"}};
    switches.insert(switches.end(), own_switches.begin(), own_switches.end());
    for (const std::vector<std::string>& each : switches) {
        std::vector<std::string> arguments = {"-p254"};
        arguments.insert(arguments.end(), each.begin(), each.end());
        arguments.push_back("brip127253.fr");
        std::string what = name;
        for (const std::string& word : each) {
            what += " " + word;
        }
        step_through_limits({what.c_str(), path, arguments}, movement);
    }
}

#if defined(__SANITIZE_ADDRESS__)
#define SKIP_UNDER_ADDRESS_SANITIZER() \
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit here allows"
#else
#define SKIP_UNDER_ADDRESS_SANITIZER() (void)0
#endif

TEST(memory_limit, movegen_ends_with_one_line_or_does_its_work) {
    SKIP_UNDER_ADDRESS_SANITIZER();
    step_through_limits({"movegen", movegen_path(), {"-p254", "-b253", "fair127.txt"}},
                        movement_of_254_pairs());
}

TEST(memory_limit, movetext_ends_with_one_line_or_does_its_work) {
    SKIP_UNDER_ADDRESS_SANITIZER();
    const std::string movement = movement_of_254_pairs();
    step_through_limits({"movetext", movetext_path(), {"-p254", "brip127253.fr"}}, movement);
    step_through_limits({"movetext -c3", movetext_path(), {"-p254", "-c3", "brip127253.fr"}},
                        movement);
}

TEST(memory_limit, pscards_ends_with_one_line_or_does_its_work) {
    SKIP_UNDER_ADDRESS_SANITIZER();
    step_card_program("pscards", pscards_path(), {});
}

TEST(memory_limit, texcards_ends_with_one_line_or_does_its_work) {
    SKIP_UNDER_ADDRESS_SANITIZER();
    step_card_program("texcards", texcards_path(), {{"-e"}, {"-2488"}});
}

TEST(memory_limit, pdfcards_ends_with_one_line_or_does_its_work) {
    SKIP_UNDER_ADDRESS_SANITIZER();
    step_card_program("pdfcards", pdfcards_path(), {});
}

// Each search thread reserves its stack: with too little room for one the
// search ends with one line, with room for fewer than asked it runs on
// those.
TEST(memory_limit, movesearch_ends_with_one_line_or_does_its_work) {
    SKIP_UNDER_ADDRESS_SANITIZER();
    const std::string movement = movement_of_254_pairs();
    step_through_limits({"movesearch -j1", movesearch_path(), {"-p14", "-i1", "-j1"}}, movement);
    step_through_limits({"movesearch -j2", movesearch_path(), {"-p14", "-i1", "-j2"}}, movement);
}

// A thread a core, as many as 16, need more stacks than 100000 KiB hold:
// the search runs on as many as fit.
TEST(memory_limit, movesearch_runs_its_default_threads_in_100000_kib) {
    SKIP_UNDER_ADDRESS_SANITIZER();
    scratch_directory work;
    run_options options;
    options.memory_limit = 100000L * 1024;
    program_result result = run_program(movesearch_path(), {"-p14", "-i1"}, work.path(), options);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err.find("terminate called"), std::string::npos);
    EXPECT_TRUE(result.out.starts_with("14  7 13 13 0\n")) << result.out;
}

}  // namespace
