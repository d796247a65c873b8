/*
 * Checks the reading of 16-bit settings from text and the writing of ints to text. Reading runs
 * through a table that pairs each text with the expected result and the value left behind. Writing
 * goes through one helper that makes a string of the range written, which two tests compare with
 * printf's own text.
 */
#include "number.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "printf_reference.h"

namespace {

struct number_case {
    const char* text;
    bool read;
    std::int16_t value;  // the value after reading into a setting that held 77
};

TEST(read_number, reads_like_the_d_conversion_and_saturates) {
    const number_case cases[] = {
        {"14", true, 14},
        {"0", true, 0},
        {"12x", true, 12},
        {"12ab", true, 12},
        {"+3", true, 3},
        {"-3", true, -3},
        {"   8", true, 8},
        {"\t\r5", true, 5},
        {"5\r", true, 5},
        {"007", true, 7},
        {"32767", true, 32767},
        {"32768", true, 32767},
        {"99999999999999999999", true, 32767},
        {"-32768", true, -32768},
        {"-32769", true, -32768},
        {"-99999999999999999999", true, -32768},
        {"65537", true, 32767},  // would wrap to 1 in 16 bits
        {"", false, 77},
        {"x", false, 77},
        {"+", false, 77},
        {"-", false, 77},
        {"- 5", false, 77},
        {"+-5", false, 77},
        {"#", false, 77},
        {"\x1a", false, 77},
    };
    for (const number_case& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        // Set anew for each row, so that a refused text shows whether the old value was left
        // alone; no row that reads expects 77.
        std::int16_t value = 77;
        EXPECT_EQ(read_number(c.text, &value), c.read);
        EXPECT_EQ(value, c.value);
    }
}

TEST(read_number, stops_at_the_end_of_a_field_that_is_not_terminated) {
    std::string line = "12 34";
    std::int16_t value = 0;
    // The view holds only "1" while the digits run on behind it, so reading past its end would
    // give 12.
    EXPECT_TRUE(read_number(std::string_view(line).substr(0, 1), &value));
    EXPECT_EQ(value, 1);
}

std::string written_number(int value, int width, bool zero_padded) {
    // The longest text asked for here is 16 characters, and the returned end gives the length, so
    // no terminator is needed.
    char text[32];
    char* end = write_number(text, value, width, zero_padded);
    return std::string(text, static_cast<std::size_t>(end - text));
}

TEST(write_number, writes_every_16_bit_value_as_printf_does) {
    // An int counter, since a 16-bit one could never pass INT16_MAX and end the loop.
    for (int value = INT16_MIN; value <= INT16_MAX; ++value) {
        for (int width = 0; width <= 4; ++width) {
            ASSERT_EQ(written_number(value, width, false), printed("%*d", width, value))
                << value << " width " << width;
            ASSERT_EQ(written_number(value, width, true), printed("%0*d", width, value))
                << value << " zero-padded width " << width;
        }
    }
}

TEST(write_number, writes_the_widest_ints_and_widths_as_printf_does) {
    // INT_MIN has no positive counterpart in an int, and its 11 characters fill width 11 exactly
    // and leave one to pad at 12.
    const int values[] = {INT_MIN, INT_MIN + 1, -100000, -1, 0, 7, 65025, 100000, INT_MAX};
    for (int value : values) {
        for (int width : {0, 1, 2, 5, 11, 12, 16}) {
            EXPECT_EQ(written_number(value, width, false), printed("%*d", width, value));
            EXPECT_EQ(written_number(value, width, true), printed("%0*d", width, value));
        }
    }
}
}  // namespace
