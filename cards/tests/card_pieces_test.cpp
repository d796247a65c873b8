// The pieces the card renderers spell their cards from, held against
// printf's own conversions: digits, decimals and places, remembered or not,
// and lines longer than a card line's room.
#include "card_pieces.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "printf_reference.h"

namespace {

std::string digits_of(int number) {
    char text[longest_written_number];
    return {text, static_cast<std::size_t>(put_digits(text, number) - text)};
}

TEST(card_pieces, puts_the_digits_of_every_number_as_printf) {
    for (int number = -1100; number <= 1100; ++number) {
        ASSERT_EQ(digits_of(number), printed("%d", number)) << number;
    }
    for (int number : {INT_MIN, INT_MIN + 1, -32768, 32767, 99999, INT_MAX}) {
        EXPECT_EQ(digits_of(number), printed("%d", number)) << number;
    }
}

// Values of a card's places and more than the slots that remember them:
// ties that printf rounds to even (0.125, 12.375), values just below a tie
// in binary (1.005, 2.675), negatives and large ones.
std::vector<double> place_values() {
    std::vector<double> values = {0, -0.0, 0.125, 12.375, 1.005, 2.675, -0.004, -1.5,
                                  999.995, 123456789.125, 1e15, -1e15};
    for (int i = 0; i < 1500; ++i) {
        values.push_back(i * 0.3170518887505189 - 40);
    }
    return values;
}

TEST(card_pieces, spells_every_place_as_printf_whether_remembered_or_not) {
    const std::vector<double> values = place_values();
    const char* const formats[] = {"%.2f %.2f  moveto\n", "\\put(%.2f,%.2f)",
                                   "1 0 0 1 %.2f %.2f Tm ("};
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double x = values[i];
            const double y = values[(i * 7 + 3) % values.size()];
            for (const char* format : formats) {
                ASSERT_EQ(std::string(place_text(format, x, y)), printed(format, x, y))
                    << format << " of " << x << ", " << y << " in pass " << pass;
            }
        }
    }
}

TEST(card_pieces, converts_values_with_two_or_four_decimals_and_reads_them_back) {
    for (double value : place_values()) {
        ASSERT_EQ(std::string(fixed_text(value, 2)), printed("%.2f", value)) << value;
        // A value of more than 21 characters is a fault of the program.
        if (printed("%.4f", value).size() <= 21) {
            ASSERT_EQ(std::string(fixed_text(value, 4)), printed("%.4f", value)) << value;
        }
        ASSERT_EQ(as_written(value), std::strtod(printed("%.2f", value).c_str(), nullptr))
            << value;
    }
    // 1.005 and 2.675 stand just below their ties in binary.
    EXPECT_EQ(as_written(1.005), 1.0);
    EXPECT_EQ(as_written(2.675), 2.67);
    EXPECT_EQ(as_written(12.375), 12.38);
}

TEST(card_pieces, appends_a_line_longer_than_its_room_whole_and_in_order) {
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    ASSERT_NE(out, nullptr);
    text_block block = open_text_block(out, false);
    const std::string long_piece(300, 'x');
    std::string expected;
    {
        card_line line(block);
        for (int i = 0; i < 40; ++i) {
            line << "(" << i * 37 << ") show\n";
            // A piece at a time: g++ 12 at -O3 warns falsely of an overlapping
            // copy in "(" + std::to_string(...).
            expected += '(';
            expected += std::to_string(i * 37);
            expected += ") show\n";
        }
        line << std::string_view(long_piece) << -12345;
        expected += long_piece + "-12345";
    }
    write_text_block(block);
    std::fclose(out);
    const std::string text(buffer, size);
    std::free(buffer);
    EXPECT_EQ(text, expected);
}

}  // namespace
