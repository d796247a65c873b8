#include "text_block.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "captured_output.h"

namespace {

// What printf's own conversion gives.
std::string printed(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string printed(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    char text[256];
    int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return std::string(text, static_cast<std::size_t>(length));
}

std::string written_number(int value, int width, bool zero_padded) {
    char text[32];
    char* end = write_number(text, value, width, zero_padded);
    return std::string(text, static_cast<std::size_t>(end - text));
}

TEST(write_number, writes_every_16_bit_value_as_printf_does) {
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
    const int values[] = {INT_MIN, INT_MIN + 1, -100000, -1, 0, 7, 65025, 100000, INT_MAX};
    for (int value : values) {
        for (int width : {0, 1, 2, 5, 11, 12, 16}) {
            EXPECT_EQ(written_number(value, width, false), printed("%*d", width, value));
            EXPECT_EQ(written_number(value, width, true), printed("%0*d", width, value));
        }
    }
}

// append_line with its arguments given directly.
std::size_t append_headed(text_block& block, std::string_view head, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

std::size_t append_headed(text_block& block, std::string_view head, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::size_t length = append_line(block, head, format, arguments);
    va_end(arguments);
    return length;
}

// What a block writes of one line headed "head: ".
std::string appended(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string appended(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::size_t length = 0;
    std::string text = text_written_by([&](std::FILE* stream) {
        text_block block = open_text_block(stream, false);
        length = append_line(block, "head: ", format, arguments);
        write_text_block(block);
    });
    va_end(arguments);
    EXPECT_EQ(length, text.size());
    return text;
}

TEST(append_line, writes_the_formats_of_the_report_and_the_findings_as_printf_does) {
    const int values[] = {-32768, -10, -1, 0, 5, 9, 10, 99, 100, 255, 65025, 32767};
    for (int a : values) {
        for (int b : values) {
            SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b));
            EXPECT_EQ(appended(" %02d/%02d", a, b), "head: " + printed(" %02d/%02d", a, b));
            EXPECT_EQ(appended("pair %02d/%02d, playing again board set %02d i=%2d\n", a, b, a, b),
                      "head: " + printed("pair %02d/%02d, playing again board set %02d i=%2d\n", a,
                                         b, a, b));
            EXPECT_EQ(
                appended("pair %02d/%02d, playing different boards at table %02d %2d %2d\n", a, b,
                         b, a, b),
                "head: " +
                    printed("pair %02d/%02d, playing different boards at table %02d %2d %2d\n", a,
                            b, b, a, b));
        }
    }
    EXPECT_EQ(appended("bad versus\n"), "head: bad versus\n");
    EXPECT_EQ(appended("100%% %d%%", 7), "head: 100% 7%");
}

TEST(append_line, hands_every_other_conversion_to_printf) {
    EXPECT_EQ(appended("\n\nAveraged badness=%12.4f\n\n", 4228250625.0),
              "head: \n\nAveraged badness=4228250625.0000\n\n");
    EXPECT_EQ(appended("%02d pairs %9.2f", 4, 0.5), "head: 04 pairs      0.50");
    EXPECT_EQ(appended("%-4d|%+d|% d|%ld|%s", 7, 7, 7, 7L, "text"), "head: 7   |+7| 7|7|text");
    EXPECT_EQ(appended("%17d", 3), "head: " + printed("%17d", 3));
}

TEST(text_block, writes_its_lines_in_order_in_pieces_of_64_kib) {
    std::string expected;
    written_pieces kept = pieces_written_by([&](std::FILE* stream) {
        text_block block = open_text_block(stream, true);
        for (int i = 0; i < 20000; ++i) {
            append_formatted(block, "line %05d of the block\n", i);
            expected += printed("line %05d of the block\n", i);
        }
        write_text_block(block);
    });
    EXPECT_EQ(kept.text, expected);
    // 480,000 bytes: seven pieces of 64 KiB, the lines running on from one
    // into the next, and what is left.
    EXPECT_EQ(kept.writes, (std::vector<std::size_t>{65536, 65536, 65536, 65536, 65536, 65536,
                                                     65536, 480000 - 7 * 65536}));
}

TEST(text_block, repeats_a_line_across_any_number_of_blocks) {
    for (int times : {0, 1, 2, 7, 1191, 1192, 1193, 5000}) {
        SCOPED_TRACE(times);
        std::string line = "movegen: pair 12/03, playing board set 04 same round\n";
        written_pieces kept = pieces_written_by([&](std::FILE* stream) {
            text_block block = open_text_block(stream, true);
            // A first line leaves the repeated one at an odd place in the block.
            append_text(block, "first\n");
            std::size_t length = append_headed(
                block, "movegen: ", "pair %02d/%02d, playing board set %02d same round\n", 12, 3,
                4);
            EXPECT_EQ(length, line.size());
            repeat_last(block, length, times);
            append_text(block, "last\n");
            write_text_block(block);
        });
        std::string expected = "first\n";
        for (int i = 0; i <= times; ++i) {
            expected += line;
        }
        expected += "last\n";
        EXPECT_EQ(kept.text, expected);
        for (std::size_t k = 0; k + 1 < kept.writes.size(); ++k) {
            EXPECT_EQ(kept.writes[k], 65536u);
        }
    }
}

TEST(text_block, takes_a_line_longer_than_itself_whole) {
    std::string head(100000, 'h');
    std::string text = text_written_by([&](std::FILE* stream) {
        text_block block = open_text_block(stream, true);
        append_text(block, "before\n");
        std::size_t length = append_headed(block, head, ": %d\n", 5);
        EXPECT_EQ(length, head.size() + 4);
        repeat_last(block, length, 1);
        write_text_block(block);
    });
    EXPECT_EQ(text, "before\n" + head + ": 5\n" + head + ": 5\n");
}

}  // namespace
