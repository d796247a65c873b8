#include "text_block.h"

#include <gtest/gtest.h>

#include <cctype>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "captured_output.h"
#include "printf_reference.h"

namespace {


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
    written_pieces kept;
    std::FILE* stream = open_piece_stream(kept);
    text_block block = open_text_block(stream, false);
    std::va_list arguments;
    va_start(arguments, format);
    std::size_t length = append_line(block, "head: ", format, arguments);
    va_end(arguments);
    write_text_block(block);
    std::fclose(stream);
    EXPECT_EQ(length, kept.text.size());
    return kept.text;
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

// A pattern that matches text exactly: every character but a letter or a
// digit stands in brackets of its own, which holds for all but a caret.
std::string literally(std::string_view text) {
    std::string pattern;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            pattern += c;
        } else {
            pattern += std::string("[") + c + "]";
        }
    }
    return pattern;
}

// A format the block does not know is a fault of the program: it stops at
// once, naming the format, rather than write anything unlike printf.
TEST(append_line, aborts_at_every_other_conversion_naming_the_format) {
    const auto refusal = [](const char* format) {
        return literally(std::string("a conversion it does not know in \"") + format + "\"");
    };
    const auto aborted = testing::KilledBySignal(SIGABRT);
    EXPECT_EXIT(appended("\n\nAveraged badness=%12.4f\n\n", 4228250625.0), aborted,
                refusal("\n\nAveraged badness=%12.4f\n\n"));
    EXPECT_EXIT(appended("%02d pairs %9.2f", 4, 0.5), aborted, refusal("%02d pairs %9.2f"));
    EXPECT_EXIT(appended("%-4d|", 7), aborted, refusal("%-4d|"));
    EXPECT_EXIT(appended("%+d|", 7), aborted, refusal("%+d|"));
    EXPECT_EXIT(appended("% d|", 7), aborted, refusal("% d|"));
    EXPECT_EXIT(appended("%ld|", 7L), aborted, refusal("%ld|"));
    EXPECT_EXIT(appended("%17d", 3), aborted, refusal("%17d"));
    EXPECT_EXIT(appended("%.3f", 0.5), aborted, refusal("%.3f"));
    EXPECT_EXIT(appended("%c", 'x'), aborted, refusal("%c"));
}

TEST(text_block, writes_its_lines_in_order_in_pieces_of_16_and_then_64_kib) {
    written_pieces kept;
    std::FILE* stream = open_piece_stream(kept);
    text_block block = open_text_block(stream, true);
    std::string expected;
    for (int i = 0; i < 20000; ++i) {
        append_formatted(block, "line %05d of the block\n", i);
        expected += printed("line %05d of the block\n", i);
    }
    write_text_block(block);
    std::fclose(stream);
    EXPECT_EQ(kept.text, expected);
    // 480,000 bytes: the first 64 KiB in four pieces of 16 KiB, then six of
    // 64 KiB, the lines running on from one into the next, and what is left.
    EXPECT_EQ(kept.writes,
              (std::vector<std::size_t>{16384, 16384, 16384, 16384, 65536, 65536, 65536, 65536,
                                        65536, 65536, 480000 - 65536 - 6 * 65536}));
}

TEST(text_block, repeats_a_line_across_any_number_of_blocks) {
    for (int times : {0, 1, 2, 7, 308, 309, 310, 1191, 1192, 1193, 5000}) {
        SCOPED_TRACE(times);
        written_pieces kept;
        std::FILE* stream = open_piece_stream(kept);
        text_block block = open_text_block(stream, true);
        // A first line leaves the repeated one at an odd place in the block.
        append_text(block, "first\n");
        std::size_t length = append_headed(
            block, "movegen: ", "pair %02d/%02d, playing board set %02d same round\n", 12, 3, 4);
        std::string line = "movegen: pair 12/03, playing board set 04 same round\n";
        EXPECT_EQ(length, line.size());
        repeat_last(block, length, times);
        append_text(block, "last\n");
        write_text_block(block);
        std::fclose(stream);
        std::string expected = "first\n";
        for (int i = 0; i <= times; ++i) {
            expected += line;
        }
        expected += "last\n";
        EXPECT_EQ(kept.text, expected);
        for (std::size_t k = 0; k + 1 < kept.writes.size(); ++k) {
            EXPECT_EQ(kept.writes[k], k < 4 ? 16384u : 65536u);
        }
    }
}

TEST(text_block, takes_a_line_longer_than_itself_whole) {
    written_pieces kept;
    std::FILE* stream = open_piece_stream(kept);
    text_block block = open_text_block(stream, true);
    append_text(block, "before\n");
    std::string head(100000, 'h');
    std::size_t length = append_headed(block, head, ": %d\n", 5);
    EXPECT_EQ(length, head.size() + 4);
    repeat_last(block, length, 1);
    write_text_block(block);
    std::fclose(stream);
    EXPECT_EQ(kept.text, "before\n" + head + ": 5\n" + head + ": 5\n");
}

// A text longer than the room beyond a piece, and a number of two decimals
// with hundreds of digits, stand whole in the line that holds them, and the
// line repeats whole.
TEST(text_block, takes_long_texts_and_numbers_within_a_line_whole) {
    written_pieces kept;
    std::FILE* stream = open_piece_stream(kept);
    text_block block = open_text_block(stream, false);
    std::string text(70000, 's');
    std::size_t length = append_headed(block, "", "<%s|%.2f>\n", text.c_str(), 1e300);
    std::string line = "<" + text + "|" + printed("%.2f", 1e300) + ">\n";
    EXPECT_EQ(length, line.size());
    repeat_last(block, length, 2);
    write_text_block(block);
    std::fclose(stream);
    EXPECT_EQ(kept.text, line + line + line);
}

TEST(append_formatted, converts_as_printf_and_appends) {
    written_pieces kept;
    std::FILE* stream = open_piece_stream(kept);
    text_block block = open_text_block(stream, false);
    append_text(block, "kept ");
    append_formatted(block, "%d|%s|%.2f|%%|%d", -12, "(x) show", 2.005, 255);
    append_formatted(block, "stroke\n");
    append_formatted(block, "%.2f %.2f  moveto\n", 0.0, 63.376);
    append_formatted(block, "(%d) show", 0);
    write_text_block(block);
    std::fclose(stream);
    EXPECT_EQ(kept.text, "kept -12|(x) show|2.00|%|255stroke\n0.00 63.38  moveto\n(0) show");
}

TEST(append_formatted, rounds_exact_ties_to_even_as_printf_does) {
    // Eighths are exact, so their ties go to the even digit; 1.005, 0.015 and
    // 99.995 lie just below, below and above their tie in binary.
    struct tie_case {
        double value;
        const char* text;
    };
    const tie_case cases[] = {
        {0.125, "0.12"},   {0.375, "0.38"},   {0.625, "0.62"},    {0.875, "0.88"},
        {2.125, "2.12"},   {-0.125, "-0.12"}, {1.005, "1.00"},    {0.0, "0.00"},
        {-0.001, "-0.00"}, {184.0, "184.00"}, {99.995, "100.00"}, {0.015, "0.01"},
    };
    for (const tie_case& c : cases) {
        SCOPED_TRACE(c.text);
        // Converted the first time, remembered the second.
        EXPECT_EQ(appended("%.2f %.2f", c.value, c.value),
                  std::string("head: ") + c.text + " " + c.text);
        EXPECT_EQ(printed("%.2f", c.value), c.text);
    }
}

TEST(append_formatted, agrees_with_printf_on_every_design_value_the_cards_scale) {
    // Every design coordinate in steps of a twentieth, across and beyond a
    // page, in both directions and both formats.
    const double scales[] = {0.3444306074443061, 0.3170518887505189, 0.98 * 25.4 / 72.27,
                             0.93 * 25.4 / 72.27};
    std::vector<double> values;
    for (double scale : scales) {
        for (int k = -20000; k <= 20000; ++k) {
            values.push_back(k / 20.0 * scale);
            values.push_back(scale * (k / 20.0));
        }
    }
    expect_fixed_two_as_printf(values);
}

TEST(append_formatted, agrees_with_printf_on_ties_and_random_values) {
    std::vector<double> values;
    // Every exact tie of the third decimal's half up to 1000.
    for (int n = -8000; n <= 8000; ++n) {
        values.push_back(n / 8.0);
    }
    // Decimal ties that are not exact, just above or below in binary.
    for (int n = -100000; n <= 100000; ++n) {
        values.push_back((n + 0.5) / 100);
    }
    std::mt19937_64 random(20261222);
    std::uniform_real_distribution<double> spread(-1000, 1000);
    for (int n = 0; n < 200000; ++n) {
        values.push_back(spread(random));
    }
    expect_fixed_two_as_printf(values);
}

}  // namespace
