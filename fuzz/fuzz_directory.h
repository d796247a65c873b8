// The scratch directory a fuzzing harness works in, and the checks on what a
// run left there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Makes a fresh directory (under /dev/shm when there is one, for speed) and
// makes it the current directory. Called once, before the first input.
void enter_fuzz_directory();

// Replaces the named file in the current directory with the bytes.
void write_fuzz_file(const char* name, const std::uint8_t* data, std::size_t size);

// The size of the named file, or -1 when there is none.
long fuzz_file_size(const char* name);

// Removes every file of the current directory but keep.
void clear_fuzz_directory(const char* keep);

// Aborts, so that the fuzzer reports it, when a file whose name starts with a
// dot (a temporary) is left in the current directory.
void expect_no_temporary_file();
