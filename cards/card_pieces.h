// The pieces that the card renderers spell a million times over: the
// digits of a number, a value with two or four decimals, and a place whose
// two coordinates a format writes with two decimals each. A deck's cards
// take some hundred values, each converted once and remembered; a renderer
// puts a text's line together from its pieces and appends it to its output
// in one.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "number.h"
#include "text_block.h"

// The two digits of 0 to 99, by twice the number.
inline constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The digits of number at at, as "%d" (write_number) writes them, at most
// longest_written_number; the end of what it wrote.
inline char* put_digits(char* at, int number) {
    if (number < 0 || number > 999) {
        return write_number(at, number, 0, false);
    }
    if (number >= 100) {
        *at++ = static_cast<char>('0' + number / 100);
        number %= 100;
        std::memcpy(at, digit_pairs + 2 * number, 2);
        return at + 2;
    }
    if (number >= 10) {
        std::memcpy(at, digit_pairs + 2 * number, 2);
        return at + 2;
    }
    *at = static_cast<char>('0' + number);
    return at + 1;
}

// The text of the format (two "%.2f" conversions and otherwise plain text
// of at most 60 characters, such as "%.2f %.2f  moveto\n") with x and y, as
// the text block writes it: the values' texts are converted by printf the
// first time and remembered, the format's pieces read once. The text stays
// until the next call. A renderer that keeps to a few formats (16 at most)
// and its values to 21 characters spells every place; another is a fault
// of the program.
std::string_view place_text(const char* format, double x, double y);

// "%.2f" (decimals 2) or "%.4f" (decimals 4) of value as printf writes it,
// remembered by the value; it ends in a NUL. The text stays until the next
// call. A value of more than 21 characters is a fault of the program.
std::string_view fixed_text(double value, int decimals);

// The value that its text with two decimals reads back, as a renderer
// computes from a value as it is written.
double as_written(double value);

// A line of a card put together piece by piece and appended to the block
// in one piece, or in several where it is long: each piece is copied at
// once, as a remembered text may give its place to the next.
struct card_line {
    explicit card_line(text_block& block) : out(block) {}
    card_line(const card_line&) = delete;
    card_line& operator=(const card_line&) = delete;
    ~card_line();

    text_block& out;
    char text[240];
    std::size_t length = 0;

    card_line& operator<<(std::string_view piece);
    card_line& operator<<(const char* piece) { return *this << std::string_view(piece); }
    card_line& operator<<(int number);
};
