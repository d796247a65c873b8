/*
 * Copies printable bytes and expands the others to four characters.
 */
#include "printable_text.h"

#include <string>
#include <string_view>

std::string printable(std::string_view text) {
    static const char digits[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        // Unsigned, so that the shift below cannot give a negative index.
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte <= 0x7e) {
            shown.push_back(c);
        } else {
            shown += "\\x";
            // Byte 0x1b gives '1', then 'b'.
            shown.push_back(digits[byte >> 4]);
            shown.push_back(digits[byte & 0xf]);
        }
    }
    return shown;
}
