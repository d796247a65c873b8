#include "card_text.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The last conversion that fell on each slot, by the bits of its value: a
// card run prints a few thousand distinct values a million times over, and
// each conversion is slow. printf converts them, not std::to_chars, whose
// tables would add a quarter of a megabyte to the programs' memory.
struct remembered_number {
    bool used = false;
    std::uint64_t bits = 0;
    std::uint8_t length = 0;
    char text[23] = {};
};

remembered_number remembered[2048];

void convert_fixed_two(std::string& text, double value) {
    char digits[512];
    int length = std::snprintf(digits, sizeof digits, "%.2f", value);
    text.append(digits, static_cast<std::size_t>(std::min<int>(length, sizeof digits - 1)));
}

}  // namespace

void append_fixed_two(std::string& text, double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    remembered_number& slot = remembered[(bits * 0x9E3779B97F4A7C15u) >> 53];
    if (slot.used && slot.bits == bits) {
        text.append(slot.text, slot.length);
        return;
    }
    std::size_t start = text.size();
    convert_fixed_two(text, value);
    std::size_t length = text.size() - start;
    if (length <= sizeof slot.text) {
        slot.used = true;
        slot.bits = bits;
        slot.length = static_cast<std::uint8_t>(length);
        text.copy(slot.text, length, start);
    }
}

namespace {

void append_int(std::string& text, int value) {
    char digits[16];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, static_cast<std::size_t>(result.ptr - digits));
}

}  // namespace

void append_formatted(std::string& text, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const char* plain = format;
    for (const char* at = std::strchr(plain, '%'); at != nullptr; at = std::strchr(plain, '%')) {
        text.append(plain, static_cast<std::size_t>(at - plain));
        if (at[1] == 'd') {
            append_int(text, va_arg(arguments, int));
            plain = at + 2;
        } else if (at[1] == 's') {
            text.append(va_arg(arguments, const char*));
            plain = at + 2;
        } else if (at[1] == '%') {
            text.push_back('%');
            plain = at + 2;
        } else if (at[1] == '.' && at[2] == '2' && at[3] == 'f') {
            append_fixed_two(text, va_arg(arguments, double));
            plain = at + 4;
        } else {
            // A conversion outside the contract is a fault of the caller.
            std::abort();
        }
    }
    text.append(plain);
    va_end(arguments);
}

void write_card_text(std::FILE* out, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), out);
}

void write_card_text_when_full(std::FILE* out, std::string& text) {
    if (text.size() >= 8192) {
        write_card_text(out, text);
        text.clear();
    }
}
