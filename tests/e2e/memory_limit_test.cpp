// Every program under an address-space limit (ulimit -v): whatever the
// limit, it either does its work or ends with one line and status 1, never
// aborts with the runtime's own lines, and leaves no temporary file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

// A round robin of 254 pairs: pair 254 stays at table 1 against pair 1, and
// table t seats t against 255 - t, starting with board set 2t - 1. Unused
// where the test is skipped for AddressSanitizer.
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

// The limits run from below what a program needs to start to above what the
// largest run needs, so that every one fails somewhere on the way.
TEST(memory_limit, every_program_ends_with_one_line_or_does_its_work) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit here allows";
#else
    scratch_directory source;
    write_file(source.file("fair127.txt"), round_robin_of_254_pairs());
    program_result made =
        run_program(movegen_path(), {"-p254", "-b253", "fair127.txt"}, source.path());
    ASSERT_EQ(made.status, 0);
    const std::string movement = read_file(source.file("brip127253.fr"));
    ASSERT_EQ(movement.size(), 127u * 253u * 10u);

    const limited_run runs[] = {
        {"movegen", movegen_path(), {"-p254", "-b253", "fair127.txt"}},
        {"pscards", pscards_path(), {"-p254", "brip127253.fr"}},
        {"texcards", texcards_path(), {"-p254", "brip127253.fr"}},
        {"movetext", movetext_path(), {"-p254", "brip127253.fr"}},
    };
    for (const limited_run& run : runs) {
        SCOPED_TRACE(run.what);
        int refused = 0;
        for (long kib = 4096; kib <= 12288; kib += 256) {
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
            EXPECT_TRUE(result.status == 0 || result.status == 1) << "status " << result.status;
            EXPECT_EQ(result.err.find("terminate called"), std::string::npos);
            if (result.status == 1) {
                ++refused;
                std::vector<std::string> lines = lines_of(result.err);
                ASSERT_FALSE(lines.empty());
                EXPECT_TRUE(
                    lines.back().starts_with(std::string(run.what) + ": Unable to allocate"))
                    << lines.back();
            }
            EXPECT_EQ(hidden_files(work.path()), std::vector<std::string>{});
            EXPECT_EQ(read_file(work.file("brip127253.fr")), movement);
        }
        EXPECT_GT(refused, 0) << "no limit made the program run out of memory";
    }
#endif
}

}  // namespace
