/*
 * Checks the conversions that build card text against the C library's own: a number appended with
 * two decimals has to read exactly as "%.2f" prints it. One table pins chosen results; the sweeps
 * gather values in a vector, scaled the way a card's coordinates and sizes are, and hand it to
 * expect_as_printf, which converts each value twice. A last test checks that formatted text is
 * appended and leaves what the string already held.
 */
#include "card_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "guide_cards.h"

namespace {

// The values tested here need far fewer than 64 characters; snprintf would cut a longer text short
// instead of overrunning the buffer.
std::string printf_two(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string fast_two(double value) {
    std::string text;
    append_fixed_two(text, value);
    return text;
}

// Compares every value with "%.2f", converted and then remembered, and
// reports the first few that differ.
void expect_as_printf(const std::vector<double>& values) {
    // Counts every value that differs, though only the first five are shown, so the closing check
    // still gives the full number.
    int wrong = 0;
    for (double value : values) {
        std::string first = fast_two(value);
        // The increment stands behind &&, so a value that converts rightly both times is not
        // counted. The second conversion is compared with the first, so a remembered result that
        // differs from the fresh one fails as well.
        if ((first != printf_two(value) || fast_two(value) != first) && ++wrong <= 5) {
            ADD_FAILURE() << "value " << value << ": " << fast_two(value) << " against "
                          << printf_two(value);
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(append_fixed_two, rounds_exact_ties_to_even_as_printf_does) {
    // Eighths are exact, so their ties go to the even digit; 1.005, 0.015 and
    // 99.995 lie just below, below and above their tie in binary.
    struct tie_case {
        double value;
        const char* text;
    };
    // 0.125 lies midway between 0.12 and 0.13 and takes the even 2; 0.375 takes the even 8 of
    // 0.38. A negative value that rounds to zero keeps its sign, as -0.001 does.
    const tie_case cases[] = {
        {0.125, "0.12"},   {0.375, "0.38"},   {0.625, "0.62"},    {0.875, "0.88"},
        {2.125, "2.12"},   {-0.125, "-0.12"}, {1.005, "1.00"},    {0.0, "0.00"},
        {-0.001, "-0.00"}, {184.0, "184.00"}, {99.995, "100.00"}, {0.015, "0.01"},
    };
    for (const tie_case& c : cases) {
        EXPECT_EQ(fast_two(c.value), c.text) << c.value;
        // The C library has to give the table's text too, which shows whether a failure lies in
        // the conversion or in the table.
        EXPECT_EQ(printf_two(c.value), c.text) << c.value;
    }
}

// The scales of both card formats, across and up.
const double scales[] = {0.3444306074443061, 0.3170518887505189, 0.98 * 25.4 / 72.27,
                         0.93 * 25.4 / 72.27};

TEST(append_fixed_two, agrees_with_printf_on_every_design_value_the_cards_scale) {
    // Every design coordinate in steps of a twentieth, across and beyond a
    // page, in both directions and both formats.
    std::vector<double> values;
    for (double scale : scales) {
        // Twentieths from -20000 to 20000 run from -1000 to 1000 design units.
        for (int k = -20000; k <= 20000; ++k) {
            values.push_back(k / 20.0 * scale);
            values.push_back(scale * (k / 20.0));
        }
    }
    expect_as_printf(values);
}

TEST(append_fixed_two, agrees_with_printf_on_every_computed_position_and_size) {
    // The digit heights of owfont and of \Large\sf in design units.
    const double digit_heights[] = {4 * 0.72 / 0.3170518887505189,
                                    14.4 * 0.6944 * 25.4 / 72.27 / (0.93 * 25.4 / 72.27)};
    std::vector<double> values;
    for (int rows = 13; rows <= most_rows_per_card; ++rows) {
        card_deck deck;
        deck.rows_per_card = static_cast<std::int16_t>(rows);
        const double band = 215.0 / rows;
        for (double scale : scales) {
            for (int i = 0; i <= rows; ++i) {
                values.push_back(band * i * scale);
                values.push_back(scale * (band * i));
                for (int j = 0; j <= rows; ++j) {
                    values.push_back(scale * (band * i - band * j));
                    values.push_back(scale * (232 - band * j));
                }
            }
            for (double height : digit_heights) {
                for (bool three : {false, true}) {
                    double text = row_text_scale(deck, height, three);
                    values.push_back(4 * text);
                    values.push_back(14.4 * text);
                    for (double middle : {126.0, 166.0}) {
                        values.push_back(scale * (middle - 2 * text));
                        values.push_back(scale * (middle + 2 * text));
                        values.push_back(scale * (middle - 3.1 * text));
                    }
                    // r runs to 255 whatever the rows per card, so with 13 rows the positions far
                    // past the first 13 are included.
                    for (int r = 1; r <= 255; ++r) {
                        double y = row_middle(deck, r) * scale;
                        values.push_back(y);
                        values.push_back(y - 1.5);
                        values.push_back(y - 4 * text * 0.72 / 2);
                    }
                }
            }
        }
    }
    values.push_back(12 * three_digit_scale);
    values.push_back(6 * three_digit_scale);
    // Across, 187 * c + 3 gives 3, 190 and 377; up, 272 * (2 - w) + 20 gives 564, 292 and 20.
    for (int c = 0; c <= 2; ++c) {
        for (int w = 0; w <= 2; ++w) {
            for (double scale : scales) {
                values.push_back((187 * c + 3) * scale);
                values.push_back((187 * c + 11) * scale);
                values.push_back((272 * (2 - w) + 20) * scale);
            }
        }
    }
    expect_as_printf(values);
}

TEST(append_fixed_two, agrees_with_printf_on_ties_and_random_values) {
    std::vector<double> values;
    // Every exact tie of the third decimal's half up to 1000.
    for (int n = -8000; n <= 8000; ++n) {
        // An odd n gives a tie, such as 1 / 8 = 0.125; an even n gives a quarter, which two
        // decimals hold exactly.
        values.push_back(n / 8.0);
    }
    // Decimal ties that are not exact, just above or below in binary.
    for (int n = -100000; n <= 100000; ++n) {
        values.push_back((n + 0.5) / 100);
    }
    // The fixed seed repeats the same values on each run of one build, so a failure can be
    // reproduced.
    std::mt19937_64 random(20261222);
    std::uniform_real_distribution<double> spread(-1000, 1000);
    for (int n = 0; n < 200000; ++n) {
        values.push_back(spread(random));
    }
    expect_as_printf(values);
}

struct text_case {
    std::string made;
    const char* text;
};

TEST(append_formatted, converts_as_printf_and_appends) {
    std::string kept = "kept ";
    append_formatted(kept, "%d|%s|%.2f|%%|%d", -12, "(x) show", 2.005, 255);
    // 2.005 is stored slightly below its tie, so it prints as 2.00, and "%%" leaves a single
    // percent sign.
    EXPECT_EQ(kept, "kept -12|(x) show|2.00|%|255");

    std::string plain;
    append_formatted(plain, "stroke\n");
    append_formatted(plain, "%.2f %.2f  moveto\n", 0.0, 63.376);
    append_formatted(plain, "(%d) show", 0);
    EXPECT_EQ(plain, "stroke\n0.00 63.38  moveto\n(0) show");
}

}  // namespace
