#include "card_text.h"

#include <charconv>
#include <cstdarg>
#include <cstdlib>

void append_fixed_two(std::string& text, double value) {
    char digits[64];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value,
                                      std::chars_format::fixed, 2);
    if (error != std::errc()) {
        // Only a value beyond any card's size is this long.
        int length = std::snprintf(digits, sizeof digits, "%.2f", value);
        text.append(digits, static_cast<std::size_t>(length));
        return;
    }
    text.append(digits, end);
}

namespace {

void append_int(std::string& text, int value) {
    char digits[16];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

}  // namespace

void append_text(std::string& text, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const char* plain = format;
    for (const char* at = format; *at != '\0'; ++at) {
        if (*at != '%') {
            continue;
        }
        text.append(plain, at);
        if (at[1] == 'd') {
            append_int(text, va_arg(arguments, int));
            at += 1;
        } else if (at[1] == 's') {
            text.append(va_arg(arguments, const char*));
            at += 1;
        } else if (at[1] == '%') {
            text.push_back('%');
            at += 1;
        } else if (at[1] == '.' && at[2] == '2' && at[3] == 'f') {
            append_fixed_two(text, va_arg(arguments, double));
            at += 3;
        } else {
            // A conversion outside the contract is a fault of the caller.
            std::abort();
        }
        plain = at + 1;
    }
    text.append(plain);
    va_end(arguments);
}

void write_card_text(std::FILE* out, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), out);
}
