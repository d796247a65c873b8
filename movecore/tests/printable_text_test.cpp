/*
 * Checks the form in which text is shown: bytes from the blank to the tilde stay as they are, and
 * others become \x and two lower-case hex digits. One table pairs each text with its expected
 * form.
 */
#include "printable_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct shown_case {
    const char* row;
    // A view keeps its length past NUL bytes: "1\0\0002"sv holds four bytes, 1, NUL, NUL and 2,
    // where a C string would end after the first.
    std::string_view text;
    const char* shown;
};

TEST(printable, writes_every_byte_outside_printable_ascii_as_x_and_two_digits) {
    using namespace std::string_view_literals;
    const shown_case cases[] = {
        {"nothing", ""sv, ""},
        {"printable ASCII from the blank to the tilde", " azAZ09!#'~"sv, " azAZ09!#'~"},
        {"a backslash stays", "C:\\fair07.txt"sv, "C:\\fair07.txt"},
        {"ESC of a title sequence and its BEL", "\x1b]0;owned\x07"sv, "\\x1b]0;owned\\x07"},
        {"a screen clear", "\x1b[2J\x1b[H"sv, "\\x1b[2J\\x1b[H"},
        {"tab, line end and carriage return", "a\tb\nc\r"sv, "a\\x09b\\x0ac\\x0d"},
        {"NUL bytes within the text", "1\0\0002"sv, "1\\x00\\x002"},
        {"DEL", "\x7f"sv, "\\x7f"},
        {"bytes from 0x80, one by one: UTF-8 and the C1 CSI", "M\xc3\xbcller\x9b"sv,
         "M\\xc3\\xbcller\\x9b"},
        {"the highest byte", "\xff"sv, "\\xff"},
        {"the byte below the blank", "\x1f "sv, "\\x1f "},
    };
    for (const shown_case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(printable(c.text), c.shown);
    }
}

}  // namespace
