#include "number.h"

#include <cstdint>
#include <cstring>

namespace {

bool is_white_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool read_number(std::string_view text, std::int16_t* value) {
    std::size_t at = 0;
    while (at < text.size() && is_white_space(text[at])) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at >= text.size() || !is_digit(text[at])) {
        return false;
    }
    // Digits beyond the saturation point no longer change the result, so the
    // magnitude is capped just above it and cannot overflow however long the
    // run of digits is.
    std::int32_t magnitude = 0;
    for (; at < text.size() && is_digit(text[at]); ++at) {
        magnitude = magnitude * 10 + (text[at] - '0');
        if (magnitude > 32768) {
            magnitude = 32768;
        }
    }
    std::int32_t number = negative ? -magnitude : magnitude;
    if (number > 32767) {
        number = 32767;
    }
    *value = static_cast<std::int16_t>(number);
    return true;
}

std::string_view written_number(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && is_white_space(text[start])) {
        ++start;
    }
    std::size_t at = start;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    std::size_t digits = at;
    while (at < text.size() && is_digit(text[at])) {
        ++at;
    }
    return at == digits ? std::string_view{} : text.substr(start, at - start);
}

char* write_number(char* text, int value, int width, bool zero_padded) {
    // The numbers of the long outputs are pairs, rounds, tables, board sets
    // and small counts: up to three digits, at most three wide.
    if (value >= 0 && value <= 999 && width <= 3) {
        int digits = value >= 100 ? 3 : value >= 10 ? 2 : 1;
        char pad = zero_padded ? '0' : ' ';
        if (width > digits) {
            *text++ = pad;
        }
        if (width > digits + 1) {
            *text++ = pad;
        }
        if (digits == 3) {
            *text++ = static_cast<char>('0' + value / 100);
        }
        if (digits >= 2) {
            *text++ = static_cast<char>('0' + value / 10 % 10);
        }
        *text++ = static_cast<char>('0' + value % 10);
        return text;
    }
    char digits[12];
    char* end = digits + sizeof digits;
    // The magnitude in unsigned arithmetic, so that the lowest int has one.
    unsigned magnitude =
        value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    char* first = end;
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    int length = static_cast<int>(end - first) + (value < 0 ? 1 : 0);
    int padding = width > length ? width - length : 0;
    if (!zero_padded) {
        std::memset(text, ' ', static_cast<std::size_t>(padding));
        text += padding;
    }
    if (value < 0) {
        *text++ = '-';
    }
    if (zero_padded) {
        std::memset(text, '0', static_cast<std::size_t>(padding));
        text += padding;
    }
    std::memcpy(text, first, static_cast<std::size_t>(end - first));
    return text + (end - first);
}
