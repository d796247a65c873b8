/*
 * Checks how a program reports trouble: the name put before a message, the stream it goes to and
 * the exit status. set_program_name stores the name that fatal, warn and inform print, so the
 * tests call it before them. Calls that end the program run inside EXPECT_EXIT, in a child
 * process, so the test process goes on and compares the child's status and error stream.
 */
#include "fatal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "captured_output.h"
#include "program_run.h"

namespace {

struct name_case {
    const char* argument0;
    const char* name;
};

TEST(set_program_name, takes_the_text_after_the_last_slash) {
    // The name may come out empty: nothing follows the last slash of "./bin/". A backslash is an
    // ordinary character, so "a/b\c" is cut at the slash and keeps "b\c".
    const name_case cases[] = {
        {"/usr/local/bin/pscards", "pscards"}, {"pscards", "pscards"}, {"./bin/", ""},
        {"dir\\texcards", "dir\\texcards"},    {"a/b\\c", "b\\c"},     {"", ""},
    };
    for (const name_case& c : cases) {
        SCOPED_TRACE(c.argument0);
        set_program_name(c.argument0);
        EXPECT_STREQ(program_name, c.name);
    }
}

TEST(fatal, prints_the_program_name_and_the_message_and_ends_with_status_1) {
    set_program_name("/usr/bin/movegen");
    EXPECT_EXIT(fatal("Bad pair in file '%s' t=%d r=%d p=%d\n", "fair04.txt", 2, 1, 9),
                testing::ExitedWithCode(1),
                testing::Eq("movegen: Bad pair in file 'fair04.txt' t=2 r=1 p=9\n"));
    EXPECT_EXIT(fatal("Bad newp search\n"), testing::ExitedWithCode(1),
                testing::Eq("movegen: Bad newp search\n"));
}

TEST(fatal_without_name, prints_the_message_as_given_and_ends_with_status_1) {
    set_program_name("/usr/bin/pscards");
    EXPECT_EXIT(fatal_without_name("Unable to write to file '%s'\n", "bri0713a.ps"),
                testing::ExitedWithCode(1), testing::Eq("Unable to write to file 'bri0713a.ps'\n"));
}

// An allocation no machine can grant fails at once, without a memory limit.
// AddressSanitizer reports such a request itself instead of failing it.
TEST(set_program_name, makes_a_failed_allocation_a_fatal_error) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer ends the program at an impossible allocation itself";
#else
    set_program_name("/usr/bin/movegen");
    // 2^60 is below the largest size a vector of char accepts on a 64-bit system, so the request
    // reaches the allocator instead of ending in std::length_error. The volatile keeps the
    // compiler from working with a known size.
    volatile std::size_t impossible = std::size_t{1} << 60;
    EXPECT_EXIT(std::vector<char> too_large(impossible), testing::ExitedWithCode(1),
                testing::Eq("movegen: Unable to allocate memory\n"));
#endif
}

TEST(warn, writes_the_named_line_to_the_stream_and_goes_on) {
    set_program_name("movegen");
    EXPECT_EQ(text_written_by([](std::FILE* out) {
                  // The field %2d pads 5 to two places, while -1 already fills them. The second
                  // line can appear only if the first call returned.
                  warn(out, "bad p=%2d\n", 5);
                  warn(out, "bad v=%2d\n", -1);
              }),
              "movegen: bad p= 5\nmovegen: bad v=-1\n");
}

TEST(inform, prints_the_named_line_on_standard_output) {
    set_program_name("/usr/bin/movegen");
    EXPECT_EQ(standard_output_of([] { inform("Reading from file '%s'\n\n", "fair04.txt"); }),
              "movegen: Reading from file 'fair04.txt'\n\n");
}

// Prints a line on standard output going to path and closes it.
void print_and_close_standard_output(const char* path) {
    set_program_name("/usr/bin/pscards");
    if (std::freopen(path, "w", stdout) == nullptr) {
        // Status 2 keeps a failed reopening apart from the 0 and 1 that the test expects.
        std::exit(2);
    }
    // The short line stays in the stream's buffer, so a full device shows itself only when closing
    // flushes it.
    std::printf("Director = 0\n");
    close_standard_output();
    std::exit(0);
}

TEST(close_standard_output, ends_quietly_or_gives_up_when_a_write_failed) {
    EXPECT_EXIT(print_and_close_standard_output("/dev/null"), testing::ExitedWithCode(0),
                testing::Eq(""));
    EXPECT_EXIT(print_and_close_standard_output("/dev/full"), testing::ExitedWithCode(1),
                testing::Eq("pscards: Unable to write to standard output\n"));
}

}  // namespace
