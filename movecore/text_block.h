// A block of text gathered in memory and written out in large pieces: a long
// output, such as movegen's findings or a file of guide cards, goes to its
// stream in a few writes of 64 KiB each instead of a call or a system write a
// line; a line may end in the next piece. The first 64 KiB go in pieces of
// 16 KiB, so that a short output holds no more memory than it needs.
//
// Lines are formatted with printf's formats as the outputs' descriptions give
// them, but the block knows only the conversions those lines use: %d with an
// optional 0 flag and a width up to 16, %.2f, %s and %%. It writes them as
// printf does, byte for byte. A number with two decimals is converted by
// printf's own "%.2f" the first time and its text remembered for the next
// time the same value is printed: a card run prints a few thousand distinct
// values a million times over. Any other conversion is a fault of the
// program, not of its input: the block names the format on the error stream
// and aborts.
//
// A block for the error stream hands on standard output before each write,
// so that the two streams keep their order where they meet in one log.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string_view>
#include <vector>

struct text_block {
    std::FILE* out = nullptr;            // may change between writes, as from one file to the next
    bool after_standard_output = false;  // flush_standard_output before each write
    std::vector<char> text;
    std::size_t used = 0;
    std::size_t piece = 16384;  // the size of the pieces it writes out: 16 KiB, then 64 KiB
    std::size_t written = 0;    // the bytes written out so far
    std::vector<char> line;     // the line that repeat_last copies
};

// A block for out, empty; after_standard_output for a stream other than
// standard output.
text_block open_text_block(std::FILE* out, bool after_standard_output);

// Appends text as it is.
void append_text(text_block& block, std::string_view text);

// Appends head and then the printf-style format with its arguments, the two
// together in the block (which grows for a line longer than itself), and
// returns their length. Aborts at a conversion the block does not know.
std::size_t append_line(text_block& block, std::string_view head, const char* format,
                        std::va_list arguments) __attribute__((format(printf, 3, 0)));

// append_line without a head, its arguments given directly.
void append_formatted(text_block& block, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Appends the last length bytes appended, times times more: length is what
// the last append_line returned.
void repeat_last(text_block& block, std::size_t length, int times);

// Writes out all that the block holds, which leaves it empty; write errors
// are left to the stream.
void write_text_block(text_block& block);
