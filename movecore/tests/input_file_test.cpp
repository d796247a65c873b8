/*
 * Checks that an input_file closes its stream at the end of its scope and can also hold a null
 * pointer.
 */
#include "input_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "program_run.h"

namespace {

TEST(input_file, closes_its_stream_when_it_goes_out_of_scope) {
    scratch_directory work;
    write_file(work.file("in"), "x");
    int descriptor = -1;
    {
        input_file file(std::fopen(work.file("in").c_str(), "rb"));
        ASSERT_NE(file.stream, nullptr);
        descriptor = fileno(file.stream);
        EXPECT_NE(fcntl(descriptor, F_GETFD), -1);
    }
    // fcntl fails with -1 on a closed descriptor.
    EXPECT_EQ(fcntl(descriptor, F_GETFD), -1);
    input_file none(nullptr);
}

}  // namespace
